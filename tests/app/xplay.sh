#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# xplay.sh PLAN OUTDIR
# Plays a plan of real input against the program's window ($ORMIC_WINDOW, set
# by ormic_xdrive) with xdotool, one step a line:
#   click X Y        left click at (X, Y) of the window
#   key NAME         one key (xdotool names: ctrl+a, BackSpace, Return, ...)
#   type TEXT        types TEXT
#   sleep SECONDS
#   shot NAME        saves the window as OUTDIR/NAME.png once it is still
#   box TITLE NAME   waits for a window titled TITLE, prints "box <title>",
#                    saves it as OUTDIR/NAME.png and answers it with Return
#   clip TEXT        puts TEXT (the rest of the line, blanks kept) on the clipboard
#   copy NAME        saves the clipboard's text as OUTDIR/NAME.txt
#   size W H         makes the window W x H
# Lines starting with # are skipped. Every step prints "step <line>" first.
set -uo pipefail
plan=$1
out=$2
win=${ORMIC_WINDOW:?ORMIC_WINDOW is not set}
while IFS= read -r line || [ -n "$line" ]; do
  case "$line" in ''|'#'*) continue ;; esac
  echo "step $line"
  read -r verb a b <<<"$line"
  case "$verb" in
    click) xdotool mousemove --window "$win" "$a" "$b" click 1; sleep 0.12 ;;
    key) xdotool key "$a"; sleep 0.08 ;;
    type) xdotool type --delay 60 "$a"; sleep 0.1 ;;
    sleep) sleep "$a" ;;
    shot)
      # Taken again until two pictures in a row agree, so that a busy
      # machine's late repaint is not photographed half done.
      f=$out/$a.png
      import -window "$win" "$f"
      for _ in $(seq 20); do
        sleep 0.15
        import -window "$win" "$f.next.png"
        if [ "$(compare -metric AE "$f" "$f.next.png" null: 2>&1)" = "0" ]; then break; fi
        mv "$f.next.png" "$f"
      done
      rm -f "$f.next.png"
      ;;
    box)
      id=""
      for _ in $(seq 50); do
        id=$(xdotool search --name "^$a\$" 2>/dev/null | head -1)
        [ -n "$id" ] && break
        sleep 0.1
      done
      if [ -z "$id" ]; then echo "box-missing $a"; continue; fi
      sleep 0.3
      echo "box $(xdotool getwindowname "$id")"
      import -window "$id" "$out/$b.png"
      xdotool windowfocus --sync "$id" 2>/dev/null || true
      xdotool key Return
      sleep 0.3
      if xdotool search --name "^$a\$" >/dev/null 2>&1; then echo "box-still-open $a"; else echo "box-closed $a"; fi
      ;;
    clip) printf '%s' "${line#clip }" | xclip -selection clipboard -i; sleep 0.1 ;;
    copy) sleep 0.1; xclip -selection clipboard -o >"$out/$a.txt" 2>/dev/null || true ;;
    size) xdotool windowsize "$win" "$a" "$b"; sleep 0.4 ;;
    *) echo "unknown step: $line"; exit 2 ;;
  esac
done <"$plan"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# wine_window.sh WINE_RUN EXE CHECK [BOXTEXT]
# Drives ormic.exe under Wine on the current X display (Wine's windows are
# X windows) with xdotool, and prints what it reads back; exits non-zero when
# the check fails.
#   roundtrip: clicks Edit1's icon button, clicks the keys 1 2 + 3 = of the
#              keypad that drops down, and reads the three fields back
#              through the clipboard: "15" in Edit1, nothing in the others.
#   infobox:   starts "ormic.exe /ih" and expects a box captioned
#              "Vexa Info" saying "Сделано в Vexa." (read by BOXTEXT, a
#              Windows program that prints a box's texts); answers it with
#              Return and expects the program to end.
set -uo pipefail
wine_run=$1
exe=$2
check=$3
boxtext=${4:-}
for tool in xdotool xclip; do
  command -v "$tool" >/dev/null || { echo "$tool is needed (scripts/build-windows.sh installs it)"; exit 2; }
done

wait_window() {  # NAME: prints the id of the first window titled NAME
  local id=""
  for _ in $(seq 480); do
    id=$(xdotool search --name "^$1\$" 2>/dev/null | head -1)
    [ -n "$id" ] && break
    sleep 0.25
  done
  echo "$id"
}

pid=""
main=$BASHPID
finish() {
  # Only the script itself ends the program, never a command substitution.
  [ "$BASHPID" = "$main" ] || return 0
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; fi
}
trap finish EXIT

case "$check" in
  roundtrip)
    "$wine_run" "$exe" >/dev/null 2>&1 &
    pid=$!
    win=$(wait_window "Ormic v1.0 demo")
    [ -n "$win" ] || { echo "no main window"; exit 1; }
    sleep 1
    click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.25; }
    # The geometry of the assembly (tests/editfield/assembly_geometry.h):
    # Edit1's panel at (30, 10), its icon at +96,+25; its keypad 140 wide
    # under the panel, keys (140 - 16) / 6 = 20 wide in rows 21 apart.
    click 126 35
    sleep 0.5
    key() {  # ROW COLUMN of the keypad's keys
      click $((30 + 4 + $2 * 22 + 10)) $((10 + 37 + 29 + $1 * 21 + 7))
    }
    key 2 1  # 1
    key 2 2  # 2
    key 0 2  # +
    key 2 3  # 3
    key 2 5  # =
    sleep 0.5
    [ -n "${ORMIC_SHOT:-}" ] && import -window root "$ORMIC_SHOT"
    read_field() {  # LEFT TOP of a field's panel: its text via the clipboard
      printf '' | xclip -selection clipboard -i >/dev/null 2>&1
      click $(($1 + 40)) $(($2 + 25))
      xdotool key ctrl+a; sleep 0.1
      xdotool key ctrl+c; sleep 0.4
      xclip -selection clipboard -o 2>/dev/null
    }
    f1=$(read_field 30 10)
    f2=$(read_field 285 15)
    f3=$(read_field 130 170)
    echo "Edit1='$f1' Edit2='$f2' Edit3='$f3'"
    [ "$f1" = "15" ] && [ -z "$f2" ] && [ -z "$f3" ]
    ;;
  infobox)
    "$wine_run" "$exe" /ih >/dev/null 2>&1 &
    pid=$!
    box=$(wait_window "Vexa Info")
    [ -n "$box" ] || { echo "no Vexa Info box"; exit 1; }
    sleep 0.5
    echo "box '$(xdotool getwindowname "$box")'"
    text=$("$wine_run" "$boxtext" "Vexa Info" 2>/dev/null | tr -d '\r')
    echo "text '$text'"
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key Return
    for _ in $(seq 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.25; done
    if kill -0 "$pid" 2>/dev/null; then echo "still running after the box closed"; exit 1; fi
    pid=""
    case "$text" in *"Сделано в Vexa."*) exit 0 ;; *) exit 1 ;; esac
    ;;
  *) echo "unknown check $check"; exit 2 ;;
esac

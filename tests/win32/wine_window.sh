#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# wine_window.sh WINE_RUN EXE CHECK [BOXTEXT]
# Drives ormic.exe under Wine on the current X display (Wine's windows are
# X windows) with xdotool, and prints what it reads back; exits non-zero when
# the check fails.
#   roundtrip: clicks Edit1's icon button, clicks the keys 1 2 + 3 = of the
#              keypad that drops down, and reads the three fields back
#              through the clipboard: "15" in Edit1, nothing in the others.
#   look:      clicks Edit1's icon button and the keys 1 + 2 (as the
#              screenshots do), saves the window's picture (to $ORMIC_SHOT
#              when set) and checks that every drawn text and picture shows:
#              the fields' captions and icon buttons, the display's text,
#              and the caption of every key and of the C key. With
#              ORMIC_DPI set (the DPI the Wine prefix gives, 96 otherwise)
#              every point and box is scaled from 96 DPI to it.
#   paste:     pastes texts into Edit1 with Ctrl+V over its whole text and
#              reads the field back through the clipboard: amounts written
#              the way people write them arrive in the field's own form
#              ("1 234,50" -> "1234.50", "1,234.50 $" -> "1234.50",
#              "−5" -> "-5"), and a text that is no number (a lone blank
#              included) leaves the field as it was.
#   firstuse:  the keyboard alone from the start: "75" typed at once lands
#              in Edit1; BackSpace over it leaves "0", which "5" replaces;
#              F4, "7+*2" and Return bring the "String-Debug" box, and once
#              it is answered Delete and Return put "9" into the field (the
#              keypad stayed open, the caret before the "*"); F4 and "6*7="
#              typed over the display put "42" there.
#   infobox:   starts "ormic.exe /ih" and expects a box captioned
#              "Vexa Info" saying "Сделано в Vexa." (read by BOXTEXT, a
#              Windows program that prints a box's texts); answers it with
#              Return and expects the program to end.
#   msaa:      reads the program as a screen reader does, from another
#              process through MSAA (MSAATREE): presses an icon button
#              "Калькулятор" and the keys 7 + 2 through their default
#              actions, expects every key named by its caption ("C" as
#              "Очистить"), the display "Выражение" showing "7+2", three
#              edits "Сумма платежа", three icon buttons and three keypad
#              groups "Калькулятор"; then presses "=" and expects "9" in a field.
set -uo pipefail
wine_run=$1
exe=$2
check=$3
boxtext=${4:-}
msaatree=${5:-}
for tool in xdotool xclip; do
  command -v "$tool" >/dev/null || { echo "$tool is needed (scripts/build-windows.sh installs it)"; exit 2; }
done

source "$(dirname "$0")/wait_window.sh"

pid=""
main=$BASHPID
finish() {
  # Only the script itself ends the program, never a command substitution.
  [ "$BASHPID" = "$main" ] || return 0
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; fi
}
trap finish EXIT

# Starts the calculator and sets pid and win, its main window.
start_main_window() {
  "$wine_run" "$exe" >/dev/null 2>&1 &
  pid=$!
  win=$(wait_window "Ormic v1.0 demo")
  [ -n "$win" ] || { echo "no main window"; exit 1; }
  sleep 1
  # The keyboard to the window: on a display without a window manager the
  # first program of a session does not always get it by itself.
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  sleep 0.3
}

# px N: a length of the 96-DPI layout at the prefix's DPI, rounded as the
# program rounds (half away from zero).
dpi=${ORMIC_DPI:-96}
px() { echo $((($1 * dpi + 48) / 96)); }

# click X Y: a left click at a point of the main window (96-DPI pixels).
click() { xdotool mousemove --window "$win" "$(px "$1")" "$(px "$2")" click 1; sleep 0.25; }

# count PNG LEFT TOP WIDTH HEIGHT CONDITION: the pixels of the box for
# which the awk CONDITION on r, g, b (0..255) holds.
count() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage txt:- |
    awk -F'[(),]' "NR > 1 { r = \$3; g = \$4; b = \$5; if ($6) n++ } END { print n + 0 }"
}

case "$check" in
  look)
    command -v convert >/dev/null || { echo "convert is needed (scripts/build-windows.sh installs it)"; exit 2; }
    start_main_window
    # The geometry of the assembly (tests/editfield/assembly_geometry.h):
    # Edit1's icon, then the keys 1, + and 2 of the keypad under it, whose
    # rows lie 21 apart from 29 below its top, keys 22 apart from 4 in.
    click 126 35
    sleep 0.5
    click 66 125
    click 88 83
    click 88 125
    sleep 0.5
    shot=${ORMIC_SHOT:-$(mktemp --suffix=.png)}
    import -window "$win" "$shot"
    failed=0
    expect() {  # WHAT MINIMUM LEFT TOP WIDTH HEIGHT CONDITION (a box of 96-DPI pixels)
      local n
      n=$(count "$shot" "$(px "$3")" "$(px "$4")" "$(px "$5")" "$(px "$6")" "$7")
      if [ "$n" -lt "$2" ]; then echo "$1: $n pixels, expected $2 or more"; failed=1; fi
    }
    dark='r < 100 && g < 100 && b < 100'
    colourful='(r > g ? (r > b ? r : b) : (g > b ? g : b)) - (r < g ? (r < b ? r : b) : (g < b ? g : b)) > 40'
    for field in "30 10" "285 15" "130 170"; do
      set -- $field
      expect "caption of the field at $1,$2" 20 "$1" "$2" 110 12 "$dark"
      expect "icon button of the field at $1,$2" 10 $(($1 + 84)) $(($2 + 15)) 24 20 "$colourful"
    done
    # Edit1's keypad writes in its font colour (dark blue): the display (22
    # high, 2 in) shows "1+2" left of C, and the key captions stand on
    # faces from white to light blue (or the hot yellow), the outline left out.
    ink='r < 130 && g < 150'
    expect "text of the display" 10 34 51 60 18 "$ink"
    expect "caption of C" 1 150 53 12 14 "$ink"
    rows=("89+-/)" "4567*(" "0123.=")
    for r in 0 1 2; do
      for c in 0 1 2 3 4 5; do
        expect "caption of ${rows[$r]:$c:1}" 1 $((30 + 4 + c * 22 + 4)) $((47 + 29 + r * 21 + 2)) 12 11 "$ink"
      done
    done
    [ -n "${ORMIC_SHOT:-}" ] || rm -f "$shot"
    [ "$failed" = 0 ] && echo "every caption, icon and text shows"
    exit "$failed"
    ;;
  paste)
    start_main_window
    # Edit1's text, left of its icon button (tests/editfield/assembly_geometry.h).
    click 70 35
    failed=0
    # PASTED|EXPECTED: the field after a paste of PASTED over its whole text
    # (one case groups with a thin and a no-break space).
    while IFS='|' read -r pasted expected; do
      printf '%s' "$pasted" | xclip -selection clipboard -i >/dev/null 2>&1
      xdotool key ctrl+a; sleep 0.1
      xdotool key ctrl+v; sleep 0.4
      printf '' | xclip -selection clipboard -i >/dev/null 2>&1
      xdotool key ctrl+a; sleep 0.1
      xdotool key ctrl+c; sleep 0.4
      got=$(xclip -selection clipboard -o 2>/dev/null)
      echo "pasted '$pasted': '$got'"
      [ "$got" = "$expected" ] || { echo "  expected '$expected'"; failed=1; }
    done <<'CASES'
1 234,50|1234.50
12,5|12.5
1 234 567,5|1234567.5
 7 500 |7500
abc|7500
1,234.50 $|1234.50
1.234,50 €|1234.50
−5|-5
1 234,50 ₽|1234.50
12.50 RUB|12.50
123|123
 |123
CASES
    exit "$failed"
    ;;
  firstuse)
    start_main_window
    read_edit1() {  # the focused field's text via the clipboard
      printf '' | xclip -selection clipboard -i >/dev/null 2>&1
      xdotool key ctrl+a; sleep 0.1
      xdotool key ctrl+c; sleep 0.4
      xclip -selection clipboard -o 2>/dev/null
    }
    failed=0
    expect_text() {  # WHAT GOT EXPECTED
      echo "$1: '$2'"
      [ "$2" = "$3" ] || { echo "  expected '$3'"; failed=1; }
    }
    xdotool type --delay 80 75; sleep 0.3
    expect_text "typed at start" "$(read_edit1)" 75
    xdotool key BackSpace; sleep 0.2
    xdotool type --delay 80 5; sleep 0.3
    expect_text "typed over the 0" "$(read_edit1)" 5
    xdotool key F4; sleep 0.5
    xdotool type --delay 80 '7+*2'; sleep 0.2
    xdotool key Return
    box=$(wait_window "String-Debug")
    if [ -z "$box" ]; then echo "no String-Debug box"; exit 1; fi
    sleep 0.5
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key Return; sleep 0.8
    xdotool key Delete; sleep 0.2
    xdotool key Return; sleep 0.5
    expect_text "corrected after the box" "$(read_edit1)" 9
    xdotool key F4; sleep 0.5
    xdotool key ctrl+a; sleep 0.1
    xdotool type --delay 80 '6*7='; sleep 0.5
    expect_text "\"=\" typed" "$(read_edit1)" 42
    exit "$failed"
    ;;
  roundtrip)
    start_main_window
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
  msaa)
    start_main_window
    failed=0
    # expect COUNT ROLE SHOWN NAME [VALUE]: lines of the tree with these fields.
    expect() {
      local n
      n=$(awk -F'\t' -v r="$2" -v s="$3" -v n="$4" -v v="${5-}" -v any="${5+x}" \
        '$1 == r && (s == "any" || $2 == s) && $3 == n && (any == "" || $4 == v) { k++ } END { print k + 0 }' <<<"$tree")
      if [ "$n" != "$1" ]; then echo "$n of $2 $3 '$4' ${5+= '$5'}, expected $1"; failed=1; fi
    }
    tree=$("$wine_run" "$msaatree" "Ormic v1.0 demo" "Калькулятор" 7 + 2 2>/dev/null | tr -d '\r')
    echo "$tree" | grep -c . | sed 's/^/objects read: /'
    for key in 0 1 2 3 4 5 6 7 8 9 . + - '*' / '(' ')' =; do expect 1 pushbutton shown "$key"; done
    expect 1 pushbutton shown "Очистить"
    expect 0 pushbutton any "C"
    expect 1 text shown "Выражение" "7+2"
    expect 3 text shown "Сумма платежа"
    expect 3 pushbutton shown "Калькулятор"
    expect 3 grouping any "Калькулятор"
    tree=$("$wine_run" "$msaatree" "Ormic v1.0 demo" = 2>/dev/null | tr -d '\r')
    expect 1 text shown "Сумма платежа" "9"
    expect 0 text shown "Выражение"
    [ "$failed" = 0 ] && echo "every name and role read, 7+2= gives 9"
    exit "$failed"
    ;;
  *) echo "unknown check $check"; exit 2 ;;
esac

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# example_dialog.sh WINE_RUN EXE MSAATREE
# Drives the example host of the Windows control (examples/win32-dialog)
# under Wine on the current X display, with xdotool for the keyboard and
# MSAATREE (msaatree.exe) to press keypad keys and to read the dialog as a
# screen reader does:
#   - "12" typed into the first field at start; Tab to the second field, F4
#     and the keypad's keys 3 and = pressed through MSAA: the sum reads 15
#     after three value changes (1, 12, 3);
#   - the open keypad is named as the program's own: every key by its
#     caption ("C" as "Очистить"), the display "Выражение", the icon buttons
#     and keypads "Калькулятор", the fields by the dialog's labels;
#   - F4, "2*3" over the display's last result and Return in it: the dialog stays, the sum
#     reads 18;
#   - F4, "7+*2" and Return: the host's handler shows "3:1 ..." (column,
#     line, message) and no "String-Debug" box opens;
#   - Escape folds the keypad, Tab moves on to the Close button and Space
#     presses it: the program ends with exit code 0.
set -uo pipefail
wine_run=$1
exe=$2
msaatree=$3
for tool in xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is needed (scripts/build-windows.sh installs it)"; exit 2; }
done
title="Ormic amounts"

source "$(dirname "$0")/wait_window.sh"

pid=""
finish() { if [ -n "$pid" ]; then kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; fi; }
trap finish EXIT
"$wine_run" "$exe" >/dev/null 2>&1 &
pid=$!
win=$(wait_window "$title")
[ -n "$win" ] || { echo "no dialog"; exit 1; }
sleep 1
# The keyboard to the dialog, whose first field has the focus.
xdotool windowfocus --sync "$win" 2>/dev/null || true
sleep 0.5

failed=0
tree=""
read_tree() { tree=$("$wine_run" "$msaatree" "$title" "$@" 2>/dev/null | tr -d '\r'); }
# expect COUNT ROLE SHOWN NAME [VALUE]: lines of the tree with these fields.
expect() {
  local n
  n=$(awk -F'\t' -v r="$2" -v s="$3" -v n="$4" -v v="${5-}" -v any="${5+x}" \
    '$1 == r && (s == "any" || $2 == s) && $3 == n && (any == "" || $4 == v) { k++ } END { print k + 0 }' <<<"$tree")
  if [ "$n" != "$1" ]; then echo "$n of $2 $3 '$4' ${5+= '$5'}, expected $1"; failed=1; fi
}
# after LABEL: the name of the static text that follows the label LABEL
# (Wine gives a static text the role of a plain client area).
after() {
  awk -F'\t' -v l="$1" '$1 != "statictext" && $1 != "client" { next }
    found { print $3; exit } $3 == l { found = 1 }' <<<"$tree"
}
expect_after() {  # LABEL EXPECTED
  local got
  got=$(after "$1")
  echo "$1: '$got'"
  [ "$got" = "$2" ] || { echo "  expected '$2'"; failed=1; }
}

xdotool type --delay 80 12; sleep 0.3
xdotool key Tab; sleep 0.3
xdotool key F4; sleep 0.6
read_tree 3
for key in 0 1 2 3 4 5 6 7 8 9 . + - '*' / '(' ')' =; do expect 1 pushbutton shown "$key"; done
expect 1 pushbutton shown "Очистить"
expect 0 pushbutton any "C"
expect 1 text shown "Выражение" "3"
expect 1 text shown "First amount" "12"
expect 1 text shown "Second amount"
expect 2 pushbutton shown "Калькулятор"
expect 2 grouping any "Калькулятор"
read_tree =
expect 1 text shown "Second amount" "3"
expect_after Sum 15
expect_after Changes 3

# keypad_enter EXPRESSION: F4 in the focused field, EXPRESSION typed over
# the display (which holds the last result, selected first) and Return.
keypad_enter() {
  xdotool key F4; sleep 0.6
  xdotool key ctrl+a; sleep 0.1
  xdotool type --delay 80 "$1"; sleep 0.2
  xdotool key Return; sleep 1
}

keypad_enter '2*3'
[ -n "$(xdotool search --name "^$title\$" 2>/dev/null)" ] || { echo "Return in the keypad closed the dialog"; exit 1; }
read_tree
expect_after Sum 18
expect_after Changes 4

keypad_enter '7+*2'
read_tree
error=$(awk -F'\t' '($1 == "statictext" || $1 == "client") && $3 ~ /^3:1 / { print $3 }' <<<"$tree")
echo "the host's error line: '$error'"
[[ "$error" == "3:1 Ошибка синтаксиса"* ]] || { echo "  expected '3:1 Ошибка синтаксиса...'"; failed=1; }
[ -z "$(xdotool search --name '^String-Debug$' 2>/dev/null)" ] || { echo "a String-Debug box opened"; failed=1; }
expect_after Sum 18

xdotool key Escape; sleep 0.5
xdotool key Tab; sleep 0.3
xdotool key space
for _ in $(seq 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.25; done
if kill -0 "$pid" 2>/dev/null; then
  echo "Tab and Space did not reach the Close button"
  failed=1
else
  wait "$pid"
  code=$?
  pid=""
  [ "$code" = 0 ] || { echo "the program ended with $code, expected 0 (Close)"; failed=1; }
fi
[ "$failed" = 0 ] && echo "typed, keyed, summed, reported and closed as expected"
exit "$failed"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# leaks_test.sh ORMIC XDRIVE XPLAY SUPPRESSIONS
# The real program, built with AddressSanitizer, in a virtual X server:
# started, driven through a round trip (the first field's keypad, 1/3 =,
# text typed into a field and into the keypad's display, some of it in
# characters outside the field's number grammar and code page) and closed
# with the window manager's close request. Passes when the program
# ends with exit code 0 and LeakSanitizer reports nothing beyond the
# third-party leaks listed in SUPPRESSIONS.
set -uo pipefail
ormic=$1 xdrive=$2 xplay=$3 supp=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/plan.txt" <<'PLAN'
sleep 0.5
click 126 35
sleep 0.5
click 66 125
click 132 83
click 110 125
click 154 125
sleep 0.5
click 60 35
type 12a
key ctrl+a
type 7
click 126 35
sleep 0.5
click 100 58
type 2+π€ж
sleep 0.5
key ctrl+a
key BackSpace
click 126 35
sleep 0.5
PLAN
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:fast_unwind_on_malloc=0
export LSAN_OPTIONS="suppressions=$supp:print_suppressions=1"
export UBSAN_OPTIONS=print_stacktrace=1
env -u QT_QPA_PLATFORM xvfb-run -a -s '-screen 0 1024x768x24 -nolisten tcp' \
  "$xdrive" --timeout 120 --run "bash '$xplay' '$work/plan.txt' '$work'" -- "$ormic" >"$work/out.txt" 2>&1
cat "$work/out.txt"
if grep -q 'Sanitizer' "$work/out.txt"; then
  echo "FAILED: a sanitizer reported (above)"
  exit 1
fi
if ! grep -q '^run-status 0$' "$work/out.txt" || ! grep -q '^exit 0$' "$work/out.txt"; then
  echo "FAILED: the round trip did not run, or the program did not end with exit code 0"
  exit 1
fi
echo "clean: no leak beyond $supp"

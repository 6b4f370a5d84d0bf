#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# screenshot.sh PROGRAM OUT.png
# Runs PROGRAM in a virtual X server (xvfb-run), waits for its window, drops
# the first field's keypad down with a real click on the field's icon
# button, clicks its keys "1", "+", "2", saves a PNG of the window to OUT.png
# and closes the program through its window's close request, as a window
# manager would. Exits with the program's code.
#
# The work inside the display is the "--steps" part below; it runs while the
# window is open, with $ORMIC_WINDOW holding the window's id. ORMIC_XDRIVE
# names the X driver (tests/app/ormic_xdrive of PROGRAM's build by default).
set -euo pipefail

if [ "${1:-}" = "--steps" ]; then
  out=$2
  win=${ORMIC_WINDOW:?}
  click() {
    xdotool mousemove --window "$win" "$1" "$2" click 1
    sleep 0.15
  }
  # Window coordinates of the assembled calculator (tests/editfield/
  # assembly_geometry.h, checked there against the live controls): the
  # first field's icon button, and the keys of the keypad that drops down
  # under that field: rows at y 83 and 125, columns 22 apart from x 44.
  sleep 0.3
  click 126 35   # the icon button: the keypad drops down
  sleep 0.3
  click 66 125   # "1"
  click 88 83    # "+"
  click 88 125   # "2"
  sleep 0.3
  import -window "$win" "$out"
  exit 0
fi

source "$(dirname "$0")/preset.sh"
ormic_take_help "$0" "$@"
if [ $# -ne 2 ] || [[ "$1" == -* ]]; then
  ormic_usage "usage: $0 [--help] PROGRAM OUT.png"
fi
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
mkdir -p "$(dirname "$2")"
out=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
self=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
# The driver is built with the tests, next to the program's build tree.
build=$(cd "$(dirname "$program")/../.." && pwd)
xdrive=${ORMIC_XDRIVE:-$build/tests/app/ormic_xdrive}
if [ ! -x "$xdrive" ]; then
  echo "screenshot.sh: $xdrive is missing; build the project (scripts/build.sh) first" >&2
  exit 2
fi

# The program must talk to the virtual X server, whatever the caller's
# QT_QPA_PLATFORM says (the test scripts set it to offscreen).
export QT_QPA_PLATFORM=xcb
rm -f "$out"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
  "$xdrive" --run "bash '$self' --steps '$out'" -- "$program" >"$log" 2>&1 || true
if [ ! -s "$out" ]; then
  echo "screenshot.sh: no screenshot was taken; what the driver saw:" >&2
  cat "$log" >&2
  exit 1
fi
code=$(sed -n 's/^exit \([0-9]*\)$/\1/p' "$log")
if [ -z "$code" ]; then
  echo "screenshot.sh: the program did not end normally:" >&2
  grep -v '^xwininfo' "$log" >&2
  exit 1
fi
exit "$code"

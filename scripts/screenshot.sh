#!/usr/bin/env bash
# screenshot.sh PROGRAM OUT.png
# Runs PROGRAM in a virtual X server (xvfb-run), waits for its window, saves
# a PNG of the screen to OUT.png and closes the program through its window's
# close request, as a window manager would. Exits with the program's code.
#
# The work inside the display is the "--steps" part below; it runs while the
# window is open, with $ORMIC_WINDOW holding the window's id.
set -euo pipefail

if [ "${1:-}" = "--steps" ]; then
  out=$2
  # Let the first paint settle, then photograph the whole screen.
  sleep 0.3
  import -window root "$out"
  exit 0
fi

if [ $# -ne 2 ]; then
  echo "usage: $0 PROGRAM OUT.png" >&2
  exit 2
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

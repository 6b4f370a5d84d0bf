#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# screenshot-windows.sh [OUT.png]
# The Windows build's counterpart of screenshot.sh: runs ormic.exe of
# build-win64/ under Wine in a virtual X server, drops the first field's
# keypad down with a real click on the field's icon button, clicks its keys
# "1", "+", "2" and saves a PNG of the window (docs/screenshot-windows.png
# by default). The steps are the "look" check of tests/win32/wine_window.sh,
# which also checks the picture: it fails when a caption, an icon button or
# the display's text is missing. Builds the 64-bit program first when it is
# not there (scripts/build-windows.sh). ORMIC_DPI=144 (or another DPI)
# takes the picture on a screen of that many dots per inch, in a copy of the
# build's Wine prefix (tests/win32/dpi_prefix.sh).
set -euo pipefail
source "$(dirname "$0")/preset.sh"
usage="usage: $0 [--help] [OUT.png]"
ormic_take_help "$0" "$@"
if [ $# -gt 1 ] || [[ "${1-}" == -* ]]; then
  ormic_usage "$usage"
fi
root=$ormic_root
out=${1:-$root/docs/screenshot-windows.png}
mkdir -p "$(dirname "$out")"
out=$(cd "$(dirname "$out")" && pwd)/$(basename "$out")
build=$root/build-win64
if [ ! -x "$build/wine-run.sh" ] || [ ! -f "$build/src/app/ormic.exe" ]; then
  ORMIC_WINDOWS_TARGETS=win64 bash "$root/scripts/build-windows.sh"
fi
rm -f "$out"
dpi=${ORMIC_DPI:-96}
run=$build/wine-run.sh
screen=1024x768x24
if [ "$dpi" != 96 ]; then
  screen=1280x1024x24  # room for the larger window
  "$run" cmd /c exit 0 >/dev/null 2>&1 || true  # the build's prefix, made once
  bash "$root/tests/win32/dpi_prefix.sh" "$build/wineprefix" "$build/wineprefix-dpi$dpi" "$dpi" "$(command -v wine)"
  run=$build/wineprefix-dpi$dpi/run.sh
fi
ORMIC_DPI=$dpi ORMIC_SHOT=$out xvfb-run -a -s "-screen 0 $screen -nolisten tcp" \
  bash "$root/tests/win32/wine_window.sh" "$run" "$build/src/app/ormic.exe" look
if [ ! -s "$out" ]; then
  echo "screenshot-windows.sh: no screenshot was taken" >&2
  exit 1
fi
echo "screenshot written to $out"

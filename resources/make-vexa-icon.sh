#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draws the application icon resources/vexa.ico (one 32 x 32 image with
# alpha): a small calculator with a display line and a 3 x 3 block of keys.
# Needs ImageMagick. The icon file is committed; run this only to change the
# picture. (An icon file, read by the program's own reader, spares the start
# of the program the imaging plugins a PNG would need.)
set -euo pipefail
out=$(cd "$(dirname "$0")" && pwd)/vexa.ico
png=$(mktemp --suffix=.png)
trap 'rm -f "$png"' EXIT
keys=()
for row in 0 1 2; do
  for col in 0 1 2; do
    x=$((7 + col * 6)); y=$((13 + row * 5))
    keys+=(-draw "roundrectangle $x,$y $((x + 4)),$((y + 3)) 1,1")
  done
done
convert -size 32x32 xc:none \
  -fill '#2b4f81' -stroke '#16304f' -draw 'roundrectangle 3,1 28,30 4,4' \
  -fill '#d8f0c8' -stroke '#16304f' -draw 'rectangle 7,5 24,10' \
  -stroke none -fill '#f4f4f4' "${keys[@]}" \
  -strip -define png:exclude-chunks=date,time "PNG32:$png"
convert "$png" -define icon:auto-resize=32 "ICO:$out"
echo "wrote $out"

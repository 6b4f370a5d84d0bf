#!/usr/bin/env bash
# Draws the application icon resources/vexa.png (32 x 32): a small calculator
# with a display line and a 3 x 3 block of keys. Needs ImageMagick. The PNG
# is committed; run this only to change the picture.
set -euo pipefail
out=$(cd "$(dirname "$0")" && pwd)/vexa.png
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
  -strip -define png:exclude-chunks=date,time "PNG32:$out"
echo "wrote $out"

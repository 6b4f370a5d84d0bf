#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds everything and starts the calculator.
# Without a display it runs the program in a virtual X server, drives one
# click-and-type round trip and writes a screenshot instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORMIC_BUILD_DIR:-$root/build}
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
program=$build/src/app/ormic
if [ ! -x "$program" ]; then
  echo "Built everything in $build. The calculator window does not exist yet;"
  echo "the command-line evaluator, where built, is $build/src/evaluator/ormic-eval."
  exit 0
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$program" "$@"
fi
shot=${ORMIC_SCREENSHOT:-$build/ormic-screenshot.png}
bash "$root/scripts/screenshot.sh" "$program" "$shot"
echo "No display here: ran the calculator in a virtual X server and saved a screenshot to $shot"

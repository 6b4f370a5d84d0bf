#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the calculator and starts it. Without a
# display it runs the program in a virtual X server, drives one
# click-and-type round trip and writes a screenshot instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORMIC_BUILD_DIR:-$root/build}

usage() {
  cat <<EOF
usage: $0 [--help] [--] [ARGUMENT ...]

Installs the Debian packages the build needs (only the missing ones, through
sudo when not root), builds the calculator (ormic) and the command-line
evaluator (ormic-eval) in $build, and starts the calculator with the
ARGUMENTs (Qt's options, /ih). Only these two programs are built, not the
tests or the benchmarks: scripts/test.sh builds and runs those.

With no display (neither DISPLAY nor WAYLAND_DISPLAY set) the calculator
runs in a virtual X server instead: its first field's keypad is opened,
"1+2" is clicked in, and a picture of the window is saved to
\$ORMIC_SCREENSHOT (by default $build/ormic-screenshot.png).

Options:
  --help    prints this and exits
  --        ends the options; what follows goes to the calculator

Environment:
  ORMIC_JOBS        parallel build jobs (default: the number of processors)
  ORMIC_BUILD_DIR   the build folder (default: build/ in the checkout)
  ORMIC_SCREENSHOT  where the picture goes when there is no display
EOF
}

case "${1:-}" in
  --help | -h)
    usage
    exit 0
    ;;
  --) shift ;;
  --*)
    echo "run.sh: unknown option '$1'" >&2
    usage >&2
    exit 2
    ;;
esac

bash "$root/scripts/setup.sh"
# A build folder made before (by this or by scripts/build.sh) is used as it
# is configured; a fresh one gets the configuration scripts/build.sh gives it.
if [ ! -f "$build/CMakeCache.txt" ]; then
  source "$root/scripts/preset.sh"
  ormic_configure default "$build"
fi
display=${DISPLAY:-}${WAYLAND_DISPLAY:-}
cache_off() { grep -q "^$1:BOOL=OFF\$" "$build/CMakeCache.txt"; }
targets=(--target ormic-eval)
if ! cache_off ORMIC_GUI; then
  targets+=(--target ormic)
  # The screenshot's X driver is built with the tests.
  if [ -z "$display" ] && ! cache_off BUILD_TESTING; then
    targets+=(--target ormic_xdrive)
  fi
fi
cmake --build "$build" --parallel "${ORMIC_JOBS:-$(nproc)}" "${targets[@]}"
program=$build/src/app/ormic
if [ ! -x "$program" ]; then
  echo "Built $build/src/evaluator/ormic-eval; this build folder is configured"
  echo "without the calculator window (ORMIC_GUI=OFF)."
  exit 0
fi
if [ -n "$display" ]; then
  exec "$program" "$@"
fi
shot=${ORMIC_SCREENSHOT:-$build/ormic-screenshot.png}
bash "$root/scripts/screenshot.sh" "$program" "$shot"
echo "No display here: ran the calculator in a virtual X server and saved a screenshot to $shot"

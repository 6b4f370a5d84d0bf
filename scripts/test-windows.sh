#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Windows programs (scripts/build-windows.sh) and runs their tests
# under Wine on a private X server: CTest in build-win64/ and build-win32/,
# then ormic-eval.exe against the host's ormic-eval on the committed
# evaluator corpus, byte for byte. The tests are the CMake test presets
# "windows-x86_64" and "windows-i686" (a failed test gets one more run).
#
#   bash scripts/test-windows.sh [-DVAR=VALUE | -UVAR ...]
#                                the settings go to every configure
#
# Environment: ORMIC_WINDOWS_TARGETS ("win64 win32" by default), ORMIC_JOBS
# (parallel build jobs and tests), ORMIC_WINE32=0 (the 32-bit build is only
# built, not run; the machine's architectures are left alone).
set -euo pipefail
source "$(dirname "$0")/preset.sh"
ormic_cmake_args "$0" "usage: $0 [--help] [-DVAR=VALUE | -UVAR ...]" "$@"
root=$ormic_root
bash "$root/scripts/build-windows.sh" "$@"
jobs=$ormic_jobs
targets=${ORMIC_WINDOWS_TARGETS:-win64 win32}
if [ "${ORMIC_WINE32:-1}" = 0 ]; then
  targets=${targets//win32/}
fi

# The host's ormic-eval, the reference for the corpus check.
host="$root/build-win64/host-eval"
cmake -S "$root" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORMIC_GUI=OFF -DORMIC_BENCH=OFF >/dev/null
cmake --build "$host" --parallel "$jobs" --target ormic-eval >/dev/null
corpus="$root/build-win64/corpus-check"
mkdir -p "$corpus"
cut -f2 "$root/bench/corpus/evaluator.txt" >"$corpus/input.lf"
sed 's/$/\r/' "$corpus/input.lf" >"$corpus/input.crlf"
for kind in lf crlf; do
  "$host/src/evaluator/ormic-eval" <"$corpus/input.$kind" >"$corpus/linux.$kind" || true
done

for target in $targets; do
  preset=$(ormic_windows_preset "$target")
  build="$root/build-$target"
  export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all
  # One Wine server for the whole run instead of one per test program. A
  # server left from the build (which made the prefix without a display)
  # ends first: its desktop process, started without an X display, would
  # stay with the persistent server and refuse every window for a while.
  wineserver -w >/dev/null 2>&1 || true
  wineserver -p >/dev/null 2>&1 || true  # already running is fine
  trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
  # A Wine program now and then fails to start at all when many start at
  # once (exit in milliseconds, no output); such a test gets one more run.
  # The first program (and with it Wine's desktop) starts on the X server.
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c \
    '"$1/wine-run.sh" cmd /c exit 0 >/dev/null 2>&1 || true
    cd "$3" && exec ctest --preset "$4" --test-dir "$1" --parallel "$2"' \
    _ "$build" "$jobs" "$root" "$preset"

  # The command-line evaluator gives the same bytes on both systems: the
  # corpus's expressions as standard input, once with LF and once with CR LF.
  for kind in lf crlf; do
    "$build/wine-run.sh" "$build/src/evaluator/ormic-eval.exe" <"$corpus/input.$kind" >"$corpus/$target.$kind" || true
    if ! cmp "$corpus/linux.$kind" "$corpus/$target.$kind"; then
      echo "$target ormic-eval.exe differs from ormic-eval on the corpus ($kind input)" >&2
      exit 1
    fi
  done
  echo "$target: ormic-eval.exe matches ormic-eval byte for byte on $(wc -l <"$corpus/input.lf") corpus lines" \
    "(LF and CR LF input)"
  wineserver -k >/dev/null 2>&1 || true
  trap - EXIT
done

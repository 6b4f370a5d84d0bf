#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Windows programs (scripts/build-windows.sh) and runs their tests
# under Wine on a private X server: CTest in build-win64/, then ormic-eval.exe
# against the host's ormic-eval on the committed evaluator corpus, byte for
# byte. The 32-bit build is only built: Debian's 32-bit Wine needs the i386
# architecture, which this script does not add to the machine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build-windows.sh" "$@"
build="$root/build-win64"
jobs=${ORMIC_JOBS:-$(nproc)}
export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all

# One Wine server for the whole run instead of one per test program.
wineserver -p >/dev/null 2>&1 || true  # already running is fine
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
"$build/wine-run.sh" cmd /c exit 0 >/dev/null 2>&1 || true
# A Wine program now and then fails to start at all when many start at
# once (exit in milliseconds, no output); such a test gets one more run.
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 600 --repeat until-pass:2

# The command-line evaluator gives the same bytes on both systems: the
# corpus's expressions as standard input, once with LF and once with CR LF.
host="$build/host-eval"
cmake -S "$root" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORMIC_GUI=OFF -DORMIC_BENCH=OFF \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build "$host" --parallel "$jobs" --target ormic-eval >/dev/null
work="$build/corpus-check"
mkdir -p "$work"
cut -f2 "$root/bench/corpus/evaluator.txt" >"$work/input.lf"
sed 's/$/\r/' "$work/input.lf" >"$work/input.crlf"
for kind in lf crlf; do
  "$host/src/evaluator/ormic-eval" <"$work/input.$kind" >"$work/linux.$kind" || true
  "$build/wine-run.sh" "$build/src/evaluator/ormic-eval.exe" <"$work/input.$kind" >"$work/windows.$kind" || true
  if ! cmp "$work/linux.$kind" "$work/windows.$kind"; then
    echo "ormic-eval.exe differs from ormic-eval on the corpus ($kind input)" >&2
    exit 1
  fi
done
echo "ormic-eval.exe matches ormic-eval byte for byte on $(wc -l <"$work/input.lf") corpus lines (LF and CR LF input)"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The whole program (Qt included) as a Release build with clang 14 and
# -Werror in build-release-clang/ (or $ORMIC_RELEASE_CLANG_DIR), with its
# tests: proves the optimised build warning-free and working with the second
# compiler, as a plain Release configure is what a packager runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORMIC_RELEASE_CLANG_DIR:-$root/build-release-clang}
jobs=${ORMIC_JOBS:-$(nproc)}
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++-14 \
  -DORMIC_WERROR=ON -DORMIC_BENCH=ON >/dev/null
cmake --build "$build" --parallel "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 600

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the layers that need no window system with clang 14 into
# build-clang/ (or $ORMIC_CLANG_BUILD_DIR) and runs their tests, so that the
# suite is checked with the second compiler too. Extra arguments go to cmake,
# e.g. -DORMIC_GUI=ON for the whole program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORMIC_CLANG_BUILD_DIR:-$root/build-clang}
bash "$root/scripts/setup.sh"
CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DORMIC_WERROR=ON -DORMIC_GUI=OFF "$@" >/dev/null
cmake --build "$build" --parallel "${ORMIC_JOBS:-$(nproc)}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --parallel "${ORMIC_JOBS:-$(nproc)}" --timeout 600

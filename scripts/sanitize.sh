#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the layers that need no window system with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs their tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-sanitize
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORMIC_WERROR=ON \
  -DORMIC_GUI=OFF -DORMIC_BENCH=OFF -DORMIC_SANITIZE=ON >/dev/null
cmake --build "$build" --parallel "${ORMIC_JOBS:-$(nproc)}"
# The conversion oracles and the function sweep check a tenth of their random
# samples in this slow build.
ORMIC_ORACLE_DIVISOR=${ORMIC_ORACLE_DIVISOR:-10} ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$build" --output-on-failure --parallel "${ORMIC_JOBS:-$(nproc)}" --timeout 600

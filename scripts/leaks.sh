#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the calculator itself with AddressSanitizer (LeakSanitizer) and
# UndefinedBehaviorSanitizer into build-leaks/ (or $ORMIC_LEAKS_BUILD_DIR)
# and runs the CTest test app_leaks: the real program in a virtual X server,
# started, driven through a round trip and closed, must end with exit code 0
# and a clean leak report. The third-party leaks that remain are listed, each
# with its reason, in tests/lsan.supp. CI runs this after the test suite; it
# is kept out of scripts/test.sh because a sanitized build of the whole GUI
# takes several minutes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORMIC_LEAKS_BUILD_DIR:-$root/build-leaks}
jobs=${ORMIC_JOBS:-$(nproc)}
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORMIC_WERROR=ON \
  -DORMIC_SANITIZE=ON -DORMIC_BENCH=OFF >/dev/null
cmake --build "$build" --target ormic ormic_xdrive --parallel "$jobs"
ctest --test-dir "$build" -R '^app_leaks$' --output-on-failure --timeout 600

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the calculator itself with AddressSanitizer (LeakSanitizer) and
# UndefinedBehaviorSanitizer into build-leaks/ and runs the CTest test
# app_leaks (CMake preset "leaks"): the real program in a virtual X server,
# started, driven through a round trip and closed, must end with exit code 0
# and a clean leak report; and api_qt_leaks, every case of the Qt widget
# library's tests in one sanitized run, likewise. The third-party leaks that remain are listed, each
# with its reason, in tests/lsan.supp. CI runs this after the test suite; it
# is kept out of scripts/test.sh because a sanitized build of the whole GUI
# takes several minutes.
#
#   bash scripts/leaks.sh
#
# Environment: ORMIC_LEAKS_BUILD_DIR (the build folder instead of
# build-leaks/), ORMIC_JOBS (parallel build jobs).
set -euo pipefail
source "$(dirname "$0")/preset.sh"
ormic_no_args "$0" "usage: $0 [--help]" "$@"
build=${ORMIC_LEAKS_BUILD_DIR:-$ormic_root/build-leaks}
bash "$ormic_root/scripts/setup.sh"
ormic_configure leaks "$build"
ormic_build leaks "$build"
ormic_test leaks "$build"

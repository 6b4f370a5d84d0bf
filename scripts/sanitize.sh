#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the layers that need no window system with AddressSanitizer and
# UndefinedBehaviorSanitizer (a Debug build) into build-sanitize/ and runs
# their tests (CMake preset "sanitize").
#
#   bash scripts/sanitize.sh
#
# Environment: ORMIC_SANITIZE_BUILD_DIR (the build folder instead of
# build-sanitize/), ORMIC_JOBS (parallel build jobs and tests),
# ORMIC_ORACLE_DIVISOR (the conversion oracles and the function sweep check
# one in this many of their random samples; 10 by default, as this build is
# slow).
set -euo pipefail
source "$(dirname "$0")/preset.sh"
ormic_no_args "$0" "usage: $0 [--help]" "$@"
build=${ORMIC_SANITIZE_BUILD_DIR:-$ormic_root/build-sanitize}
bash "$ormic_root/scripts/setup.sh"
ormic_configure sanitize "$build"
ormic_build sanitize "$build"
ORMIC_ORACLE_DIVISOR=${ORMIC_ORACLE_DIVISOR:-10} ormic_test sanitize "$build"

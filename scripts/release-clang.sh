#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The whole program (Qt included) as a Release build with clang 14 and
# -Werror in build-release-clang/, with its tests (CMake preset
# "release-clang"): proves the optimised build warning-free and working with
# the second compiler, as a plain Release configure is what a packager runs.
#
#   bash scripts/release-clang.sh
#
# Environment: ORMIC_RELEASE_CLANG_DIR (the build folder instead of
# build-release-clang/), ORMIC_JOBS (parallel build jobs and tests).
set -euo pipefail
source "$(dirname "$0")/preset.sh"
ormic_no_args "$0" "usage: $0 [--help]" "$@"
build=${ORMIC_RELEASE_CLANG_DIR:-$ormic_root/build-release-clang}
bash "$ormic_root/scripts/setup.sh"
ormic_configure release-clang "$build"
ormic_build release-clang "$build"
ormic_test release-clang "$build"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the layers that need no window system with clang 14 into
# build-clang/ and runs their tests (CMake preset "clang"), so that the
# suite is checked with the second compiler too.
#
#   bash scripts/clang.sh [-DVAR=VALUE | -UVAR ...]   the settings go to cmake,
#                                       e.g. -DORMIC_GUI=ON for the whole program
#
# Environment: ORMIC_CLANG_BUILD_DIR (the build folder instead of
# build-clang/), ORMIC_JOBS (parallel build jobs and tests).
set -euo pipefail
source "$(dirname "$0")/preset.sh"
ormic_cmake_args "$0" "usage: $0 [--help] [-DVAR=VALUE | -UVAR ...]" "$@"
build=${ORMIC_CLANG_BUILD_DIR:-$ormic_root/build-clang}
bash "$ormic_root/scripts/setup.sh"
ormic_configure clang "$build" ${ormic_args[@]+"${ormic_args[@]}"}
ormic_build clang "$build"
ormic_test clang "$build"

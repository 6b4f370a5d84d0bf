#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures and builds the whole program, its tests and benchmarks out of
# tree in build/ (CMake preset "default": g++, RelWithDebInfo, -Werror).
#
#   bash scripts/build.sh [-DVAR=VALUE | -UVAR ...]   the settings go to cmake
#
# Environment:
#   ORMIC_BUILD_DIR     the build folder instead of build/
#   ORMIC_JOBS          parallel build jobs (all processors by default)
#   ORMIC_TINYEXPR_DIR  tinyexpr's sources, a peer of the evaluator benchmark
#                       (by default ../shared/third_party/tinyexpr beside the
#                       checkout, when it is there)
set -euo pipefail
source "$(dirname "$0")/preset.sh"
ormic_cmake_args "$0" "usage: $0 [--help] [-DVAR=VALUE | -UVAR ...]" "$@"
build=${ORMIC_BUILD_DIR:-$ormic_root/build}
# tinyexpr, the benchmark peer Debian lacks, comes from $ORMIC_TINYEXPR_DIR
# or from the shared folder beside the checkout, when either is there.
tinyexpr=${ORMIC_TINYEXPR_DIR:-$ormic_root/../shared/third_party/tinyexpr}
if [ -f "$tinyexpr/tinyexpr.c" ]; then
  ormic_args=("-DORMIC_TINYEXPR_DIR=$(cd "$tinyexpr" && pwd)" ${ormic_args[@]+"${ormic_args[@]}"})
fi
ormic_configure default "$build" ${ormic_args[@]+"${ormic_args[@]}"}
ormic_build default "$build"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing (scripts/setup.sh), builds everything
# (scripts/build.sh) and runs the whole test suite with CTest (test preset
# "default", Qt on its offscreen platform).
#
#   bash scripts/test.sh
#
# Environment: ORMIC_BUILD_DIR (build/ by default), ORMIC_JOBS (parallel
# build jobs and tests; all processors by default), ORMIC_TINYEXPR_DIR (see
# scripts/build.sh --help).
set -euo pipefail
source "$(dirname "$0")/preset.sh"
ormic_no_args "$0" "usage: $0 [--help]" "$@"
bash "$ormic_root/scripts/setup.sh"
bash "$ormic_root/scripts/build.sh"
ormic_test default "${ORMIC_BUILD_DIR:-$ormic_root/build}"

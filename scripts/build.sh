#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures and builds the project out of tree in build/ (or $ORMIC_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORMIC_BUILD_DIR:-$root/build}
# tinyexpr, the benchmark peer Debian lacks, comes from $ORMIC_TINYEXPR_DIR
# or from the shared folder beside the checkout, when either is there.
tinyexpr=${ORMIC_TINYEXPR_DIR:-$root/../shared/third_party/tinyexpr}
if [ -f "$tinyexpr/tinyexpr.c" ]; then
  set -- "-DORMIC_TINYEXPR_DIR=$(cd "$tinyexpr" && pwd)" "$@"
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORMIC_WERROR=ON -DORMIC_BENCH=ON "$@" >/dev/null
cmake --build "$build" --parallel "${ORMIC_JOBS:-$(nproc)}"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures and builds the project out of tree in build/ (or $ORMIC_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORMIC_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORMIC_WERROR=ON -DORMIC_BENCH=ON "$@" >/dev/null
cmake --build "$build" --parallel "${ORMIC_JOBS:-$(nproc)}"

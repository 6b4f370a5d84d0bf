#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the project and lets the GUI monkey loose on the real calculator in
# a virtual X server: EVENTS random clicks, keys, pastes, drags and wheel
# turns from SEED, with the fields' texts checked every 200 events. A
# failure prints the seed that replays it. CTest runs 5,000 events with
# seed 15 (app_monkey); this runs longer ones or other seeds.
#
#   bash scripts/monkey.sh [EVENTS [SEED]]     (default 20000 events, seed 15)
#
# Environment: ORMIC_BUILD_DIR (build/ by default), ORMIC_JOBS (parallel
# build jobs).
set -euo pipefail
source "$(dirname "$0")/preset.sh"
usage="usage: $0 [--help] [EVENTS [SEED]]"
ormic_take_help "$0" "$@"
[ $# -le 2 ] || ormic_usage "$usage"
for number in "$@"; do
  [[ "$number" =~ ^[0-9]+$ ]] || ormic_usage "$usage"
done
root=$ormic_root
build=${ORMIC_BUILD_DIR:-$root/build}
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" >/dev/null
exec bash "$root/tests/app/monkey/run.sh" "$build/tests/app/ormic_monkey" "$build/src/app/ormic" "${1:-20000}" "${2:-15}"

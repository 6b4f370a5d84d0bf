#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# run.sh MONKEY ORMIC EVENTS SEED
# Runs the monkey against the program in a virtual X server of its own.
set -euo pipefail
monkey=$1 ormic=$2 events=$3 seed=$4
exec env -u QT_QPA_PLATFORM xvfb-run -a -n $((2000 + $$ % 500)) -s '-screen 0 1024x768x24 -nolisten tcp' \
  "$monkey" --events "$events" --seed "$seed" -- "$ormic"

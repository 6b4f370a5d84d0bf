#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the widget tests on a real X server (Xvfb) through Qt's xcb platform:
# real windows, a real keyboard focus and window activation.
#   xsession.sh <test program>
set -euo pipefail
exec env -u QT_QPA_PLATFORM xvfb-run -a -n $((2500 + $$ % 400)) -s '-screen 0 1024x768x24 -nolisten tcp' \
  env QT_QPA_PLATFORM=xcb "$1"

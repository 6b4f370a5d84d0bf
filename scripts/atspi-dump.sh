#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the calculator in a virtual X server on a private D-Bus session with
# the accessibility bus, and prints what a screen reader sees of it: the
# AT-SPI tree (tools/atspi_tree.py). Installs what it needs besides the
# project's own packages (the D-Bus session, at-spi2-core, pyatspi; the
# tree is read with the system's Python, which pyatspi is installed for).
#
#   bash scripts/atspi-dump.sh
#
# Environment: ORMIC_BUILD_DIR (build/ by default), ORMIC_JOBS (parallel
# build jobs).
set -euo pipefail
source "$(dirname "$0")/preset.sh"
ormic_no_args "$0" "usage: $0 [--help]" "$@"
root=$ormic_root
bash "$root/scripts/setup.sh" dbus-daemon dbus-bin at-spi2-core python3-pyatspi

bash "$root/scripts/build.sh"
build=${ORMIC_BUILD_DIR:-$root/build}

# Inside the session: the accessibility bus, the program with Qt's bridge
# switched on, a moment for it to register, the tree, and the program closed.
inner='
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  launcher=$!
  sleep 1
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" &
  app=$!
  for _ in $(seq 40); do
    sleep 0.25
    /usr/bin/python3 "$2" ormic >/dev/null 2>&1 && break
  done
  /usr/bin/python3 "$2" ormic
  status=$?
  kill "$app" "$launcher" 2>/dev/null
  wait "$app" 2>/dev/null
  exit $status
'
env -u QT_QPA_PLATFORM xvfb-run -a -s '-screen 0 1024x768x24 -nolisten tcp' \
  dbus-run-session -- bash -c "$inner" atspi "$build/src/app/ormic" "$root/tools/atspi_tree.py"

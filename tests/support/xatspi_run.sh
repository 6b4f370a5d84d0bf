#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# xatspi_run.sh PROGRAM CHECK [ARG ...]: runs PROGRAM in a virtual X server on
# a private D-Bus session with the accessibility bus (Qt's bridge switched
# on) and, beside it, the Python script CHECK with its ARGs, which reads the
# program over AT-SPI; exits with CHECK's status. The environment reaches
# both. Exits 77 (skipped) when xvfb-run, the D-Bus session, at-spi2-core
# or pyatspi are missing (scripts/atspi-dump.sh installs them).
set -uo pipefail
program=$1 check=$2
shift 2
launcher=/usr/libexec/at-spi-bus-launcher
for tool in xvfb-run dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "$tool is missing"; exit 77; }
done
[ -x "$launcher" ] || { echo "at-spi2-core is missing"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "python3-pyatspi is missing"; exit 77; }

inner='
  "$3" --launch-immediately &
  launcher=$!
  sleep 1
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" &
  app=$!
  check=$2
  shift 3
  /usr/bin/python3 "$check" "$@"
  status=$?
  kill "$app" "$launcher" 2>/dev/null
  wait "$app" 2>/dev/null
  exit $status
'
env -u QT_QPA_PLATFORM xvfb-run -a -s '-screen 0 1024x768x24 -nolisten tcp' \
  dbus-run-session -- bash -c "$inner" atspi "$program" "$check" "$launcher" "$@"

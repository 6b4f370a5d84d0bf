#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# xatspi_names.sh HOST LANGUAGE [VAR=VALUE ...]: runs the AmountEdit host in a
# virtual X server on a private D-Bus session with the accessibility bus,
# with the environment given, and checks with atspi_names.py that its
# names are those of LANGUAGE (en or ru). Exits 77 (skipped) when the D-Bus
# session, at-spi2-core or pyatspi are missing (scripts/atspi-dump.sh
# installs them).
set -uo pipefail
host=$1 language=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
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
  shift 4
  env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" "$host" &
  app=$!
  /usr/bin/python3 "$script" "$language"
  status=$?
  kill "$app" "$launcher" 2>/dev/null
  wait "$app" 2>/dev/null
  exit $status
'
export host language script=$here/atspi_names.py
env -u QT_QPA_PLATFORM xvfb-run -a -s '-screen 0 1024x768x24 -nolisten tcp' \
  dbus-run-session -- bash -c "$inner" atspi "$host" "$here/atspi_names.py" "$launcher" "$language" "$@"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# xatspi_test.sh ORMIC: runs the calculator in a virtual X server on a
# private D-Bus session with the accessibility bus, and checks with
# atspi_first_use.py what a screen reader hears of a first keyboard use.
# Exits 77 (skipped) when xdotool, the D-Bus session, at-spi2-core or
# pyatspi are missing (scripts/atspi-dump.sh installs them).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
command -v xdotool >/dev/null || { echo "xdotool is missing"; exit 77; }
exec bash "$here/../support/xatspi_run.sh" "$1" "$here/atspi_first_use.py"

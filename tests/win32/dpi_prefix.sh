#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# dpi_prefix.sh PREFIX COPY DPI WINE [PROGRAM.exe ...]
# Makes COPY, a Wine prefix like PREFIX (the build's) whose screen has DPI
# dots per inch, and COPY/run.sh, which runs a Windows program in it as the
# build's wine-run.sh does in PREFIX. The files are hard links to PREFIX's
# (Wine only reads them) except the registry, which is copied. The named
# programs get unmanaged windows, as the GUI test programs have in PREFIX.
# Wine 8 takes the DPI from LogPixels under HKCU\Control Panel\Desktop
# (which wins) or else under HKLM's current hardware profile; both are set.
set -euo pipefail
prefix=$1
copy=$2
dpi=$3
wine=$4
shift 4
[ -f "$prefix/system.reg" ] || { echo "no Wine prefix at $prefix"; exit 2; }
WINEPREFIX=$copy wineserver -k >/dev/null 2>&1 || true
rm -rf "$copy"
cp -al "$prefix" "$copy"
for reg in "$copy"/*.reg; do
  cp --remove-destination "$prefix/$(basename "$reg")" "$reg"
done
rm -f "$copy/.init.lock"
cat >"$copy/run.sh" <<RUN
#!/bin/sh
# Runs a Windows program in the Wine prefix of $dpi DPI beside this script.
export WINEPREFIX='$copy'
export WINEDEBUG=\${WINEDEBUG:--all}
export WINEDLLOVERRIDES=\${WINEDLLOVERRIDES:-mscoree,mshtml=}
exec '$wine' "\$@"
RUN
chmod +x "$copy/run.sh"
run=$copy/run.sh
"$run" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
"$run" reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' /v LogPixels \
  /t REG_DWORD /d "$dpi" /f >/dev/null
for program in "$@"; do
  "$run" reg add "HKCU\\Software\\Wine\\AppDefaults\\$program\\X11 Driver" /v Managed /d N /f >/dev/null
done
# The registry is on disk before the tests start their own server.
WINEPREFIX=$copy wineserver -w
echo "$copy: LogPixels $dpi"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what the Windows cross build and its Wine test runs need (only
# what is missing: scripts/setup.sh --windows), then builds ormic.exe,
# ormic-eval.exe and the tests with mingw-w64: 64-bit into build-win64/
# (CMake preset "windows-x86_64"), 32-bit (i686) into build-win32/
# ("windows-i686"), and packs each build's zip
# (build-win64/ormic-1.0-win64.zip, build-win32/ormic-1.0-win32.zip).
#
#   bash scripts/build-windows.sh [-DVAR=VALUE | -UVAR ...]
#                                 the settings go to every configure
#
# Environment:
#   ORMIC_WINDOWS_TARGETS  the builds, "win64 win32" by default
#   ORMIC_WINE32=0         leaves the machine's architectures alone: no
#                          32-bit Wine (the 32-bit build is then only built)
#   ORMIC_JOBS             parallel build jobs (all processors by default)
set -euo pipefail
source "$(dirname "$0")/preset.sh"
ormic_cmake_args "$0" "usage: $0 [--help] [-DVAR=VALUE | -UVAR ...]" "$@"
targets=${ORMIC_WINDOWS_TARGETS:-win64 win32}
presets=()
for target in $targets; do
  presets+=("$(ormic_windows_preset "$target")")
done
# The 32-bit tests need Debian's 32-bit Wine, which comes from the i386
# architecture.
setup=(--windows)
if [ "${ORMIC_WINE32:-1}" != 0 ] && [[ " $targets " == *" win32 "* ]]; then
  setup+=(--i386)
fi
bash "$ormic_root/scripts/setup.sh" "${setup[@]}"

for preset in "${presets[@]}"; do
  build=$(ormic_preset_field configurePresets "$preset" binaryDir)
  # The whole program over the Win32 backend (ORMIC_PLATFORM defaults to
  # win32 for a Windows target): ormic.exe, ormic-eval.exe, the tests and the
  # Wine side of the benchmarks (scripts/bench-windows.sh), which need no
  # libraries beyond the platform's.
  ormic_configure "$preset" "$build" ${ormic_args[@]+"${ormic_args[@]}"}
  # The build's own Wine prefix, made once (about half a minute).
  "$build/wine-run.sh" cmd /c exit 0 >/dev/null 2>&1 || true
  ormic_build "$preset" "$build"
  # The zip for Windows users (cmake/PackagingWindows.cmake); the CTest test
  # win32_package_zip unpacks one and runs its programs.
  (cd "$build" && cpack -G ZIP >/dev/null)
  echo "Made $(ls "$build"/ormic-*-"${build##*build-}".zip)"
done

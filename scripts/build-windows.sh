#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what the Windows cross build and its Wine test runs need (only
# what is missing), then builds ormic.exe, ormic-eval.exe and the tests with
# mingw-w64: 64-bit into build-win64/, 32-bit (i686) into build-win32/, and
# packs each build's zip (build-win64/ormic-1.0-win64.zip, build-win32/ormic-1.0-win32.zip).
# ORMIC_WINDOWS_TARGETS picks the builds ("win64 win32" by default); extra
# arguments go to every configure. ORMIC_WINE32=0: see below.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

packages=(
  cmake ninja-build googletest libgtest-dev libgmock-dev
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
  wine wine64 fonts-wine
  xvfb xauth xdotool xclip x11-utils imagemagick unzip
)
targets=${ORMIC_WINDOWS_TARGETS:-win64 win32}
# The 32-bit tests need Debian's 32-bit Wine, which comes from the i386
# architecture; ORMIC_WINE32=0 leaves the machine's architectures alone
# (the 32-bit build is then only built).
add_i386=0
if [ "${ORMIC_WINE32:-1}" != 0 ] && [[ " $targets " == *" win32 "* ]]; then
  packages+=(wine32:i386)
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    add_i386=1
  fi
fi
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
  fi
  if [ "$add_i386" = 1 ]; then
    "${sudo_cmd[@]}" dpkg --add-architecture i386
  fi
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y -q \
    --no-install-recommends "${missing[@]}"
fi

jobs=${ORMIC_JOBS:-$(nproc)}
for target in $targets; do
  case "$target" in
    win64) toolchain=toolchain-mingw64.cmake ;;
    win32) toolchain=toolchain-mingw32.cmake ;;
    *) echo "build-windows.sh: unknown target '$target' (win64 or win32)" >&2; exit 2 ;;
  esac
  build="$root/build-$target"
  # The whole program over the Win32 backend (ORMIC_PLATFORM defaults to
  # win32 for a Windows target): ormic.exe, ormic-eval.exe, the tests and the
  # Wine side of the benchmarks (scripts/bench-windows.sh), which need no
  # libraries beyond the platform's.
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORMIC_WERROR=ON \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$toolchain" -DORMIC_BENCH=ON -DORMIC_GUI=ON "$@" >/dev/null
  # The build's own Wine prefix, made once (about half a minute).
  "$build/wine-run.sh" cmd /c exit 0 >/dev/null 2>&1 || true
  cmake --build "$build" --parallel "$jobs"
  # The zip for Windows users (cmake/PackagingWindows.cmake); the CTest test
  # win32_package_zip unpacks one and runs its programs.
  (cd "$build" && cpack -G ZIP >/dev/null)
  echo "Made $(ls "$build"/ormic-*-"$target".zip)"
done

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages a build needs, only the ones that are missing,
# through sudo when not run as root.
#
#   bash scripts/setup.sh [--windows [--i386]] [PACKAGE ...]
#
# Without options: what the native build, the tests and the benchmarks need.
#   --windows   what the Windows cross build and its Wine test runs need
#               instead (mingw-w64, Wine, the X tools the Wine tests drive)
#   --i386      also Debian's 32-bit Wine, adding the i386 architecture to
#               dpkg first when it is not there yet
#   PACKAGE     further packages a script needs (the D-Bus session of
#               scripts/atspi-dump.sh, the checkers of scripts/package.sh)
set -euo pipefail
source "$(dirname "$0")/preset.sh"

native=(
  build-essential cmake ninja-build g++ clang-14 libclang-rt-14-dev clang-format-14
  libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev
  qt6-base-dev qt6-tools-dev qt6-l10n-tools libgl-dev libfontconfig-dev libxcb1-dev fonts-dejavu-core
  xvfb xauth xdotool xclip x11-utils imagemagick python3
)
windows=(
  cmake ninja-build googletest libgtest-dev libgmock-dev
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
  wine wine64 fonts-wine
  xvfb xauth xdotool xclip x11-utils imagemagick unzip python3
)
usage="usage: $0 [--help] [--windows [--i386]] [PACKAGE ...]"
packages=("${native[@]}")
i386=0
extra=()
ormic_take_help "$0" "$@"
for arg in "$@"; do
  case "$arg" in
    --windows) packages=("${windows[@]}") ;;
    --i386) i386=1 ;;
    -*) ormic_usage "$usage" ;;
    *) extra+=("$arg") ;;
  esac
done
if [ "$i386" = 1 ]; then
  packages+=(wine32:i386)
fi
packages+=(${extra[@]+"${extra[@]}"})

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
if [ "$i386" = 1 ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${sudo_cmd[@]}" dpkg --add-architecture i386
fi
"${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y -q --no-install-recommends "${missing[@]}"

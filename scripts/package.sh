#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the packages from a clean tree: configures build-package/ (or
# $ORMIC_PACKAGE_BUILD_DIR) afresh for /usr with Debian's build flags
# (dpkg-buildflags, all hardening on) and -Werror, builds, runs the whole test
# suite, checks the installed desktop entry and metainfo with their
# validators, makes the .deb and the .tar.gz with CPack and runs lintian on
# the .deb (an error fails; warnings are shown). --help lists the options.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORMIC_PACKAGE_BUILD_DIR:-$root/build-package}
jobs=${ORMIC_JOBS:-$(nproc)}

usage() {
  cat <<EOF
usage: $0 [--install-test | --source | --help]

Builds Ormic's Debian package from a clean build folder ($build):
configures it afresh for /usr with Debian's build flags (dpkg-buildflags,
all hardening on) and -Werror, builds, runs the whole test suite, checks the
desktop entry and the AppStream metainfo with their validators, makes the
.deb and a .tar.gz of the installed tree with CPack and runs lintian on the
.deb (an error fails; warnings are shown). Installs the Debian packages it
needs when they are missing. The build folder is emptied first, so a source
tarball made there before goes too.

Options:
  --install-test  also installs the .deb (dpkg -i; apt-get -f install pulls
                  what it lacks), runs ormic --version and ormic-eval 1+2
                  from /usr/bin and removes it again (needs root or sudo)
  --source        only makes the source tarball ormic-VERSION.tar.gz in the
                  build folder from the committed tree (git archive: what is
                  not committed is left out); it unpacks into ormic-VERSION/
  --help          prints this and exits

Environment:
  ORMIC_JOBS               parallel build and test jobs (default: nproc)
  ORMIC_PACKAGE_BUILD_DIR  the build folder (default: build-package/)
EOF
}

install_test=0
source_only=0
case "${1:-}" in
  "") ;;
  --install-test) install_test=1 ;;
  --source) source_only=1 ;;
  --help | -h)
    usage
    exit 0
    ;;
  *)
    echo "package.sh: unknown option '$1'" >&2
    usage >&2
    exit 2
    ;;
esac
if [ $# -gt 1 ]; then
  echo "package.sh: one option at most" >&2
  usage >&2
  exit 2
fi

if [ "$source_only" -eq 1 ]; then
  # The version is the project's own, from the top CMakeLists.txt.
  version=$(sed -n 's/^project(Ormic VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")
  if [ -z "$version" ]; then
    echo "package.sh: no project version in CMakeLists.txt" >&2
    exit 1
  fi
  if ! git -C "$root" rev-parse --verify -q HEAD >/dev/null; then
    echo "package.sh: --source needs a git checkout with a commit" >&2
    exit 1
  fi
  if [ -n "$(git -C "$root" status --porcelain --untracked-files=no)" ]; then
    echo "package.sh: note: changes not committed are not in the tarball" >&2
  fi
  mkdir -p "$build"
  tarball=$build/ormic-$version.tar.gz
  git -C "$root" archive --format=tar.gz --prefix="ormic-$version/" -o "$tarball" HEAD
  echo "Made $tarball ($(tar -tzf "$tarball" | grep -vc '/$') files, from commit $(git -C "$root" rev-parse --short HEAD))"
  exit 0
fi

bash "$root/scripts/setup.sh" dpkg-dev fakeroot file desktop-file-utils appstream lintian

rm -rf "$build"
cd "$root"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# CMake takes no CPPFLAGS; they go with the compiler flags (as debhelper does).
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORMIC_WERROR=ON \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" --parallel "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 600

echo "== the installed files"
stage=$build/stage
rm -rf "$stage"
DESTDIR=$stage cmake --install "$build" >/dev/null
(cd "$stage" && find . -type f | sort)
desktop-file-validate "$stage/usr/share/applications/org.ormic.ormic.desktop"
echo "desktop-file-validate: no complaints"
# Clean means no issue at all, pedantic hints included (which appstreamcli
# reports but does not fail on).
metainfo_report=$(appstreamcli validate --pedantic --strict --no-net "$stage/usr/share/metainfo/org.ormic.ormic.metainfo.xml") || {
  echo "$metainfo_report" >&2
  exit 1
}
echo "$metainfo_report"
if grep -q '^[EWIP]: ' <<<"$metainfo_report"; then
  echo "package.sh: appstreamcli has hints about the metainfo" >&2
  exit 1
fi

echo "== packages"
(cd "$build" && cpack -G DEB >/dev/null && cpack -G TGZ >/dev/null)
deb=$(ls "$build"/ormic_*.deb)
tgz=$(ls "$build"/ormic-*-linux-*.tar.gz)
dpkg-deb --field "$deb"
# Each package is named once in Depends.
repeated=$(dpkg-deb --field "$deb" Depends | tr ',' '\n' | sed -E 's/^ *//; s/[ (].*//' | sort | uniq -d)
if [ -n "$repeated" ]; then
  echo "package.sh: Depends names these packages more than once: $repeated" >&2
  exit 1
fi
echo "== lintian $(basename "$deb")"
lintian --info --fail-on error "$deb"
echo "lintian: no errors"
echo "Made $deb"
echo " and $tgz"

if [ "$install_test" -eq 0 ]; then
  exit 0
fi
echo "== install, run, remove"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
if ! "${sudo_cmd[@]}" dpkg -i "$deb"; then
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 -f install -y -q
fi
trap '"${sudo_cmd[@]}" dpkg -r ormic >/dev/null 2>&1 || true' EXIT
version=$(/usr/bin/ormic --version)
sum=$(/usr/bin/ormic-eval 1+2)
echo "ormic --version: $version"
echo "ormic-eval 1+2: $sum"
[ "$version" = "ormic 1.0" ] && [ "$sum" = "3" ] || { echo "the installed programs answered wrongly" >&2; exit 1; }
files=$(dpkg -L ormic | while read -r f; do if [ -f "$f" ]; then echo "$f"; fi; done)
"${sudo_cmd[@]}" dpkg -r ormic
trap - EXIT
left=$(for f in $files; do if [ -e "$f" ]; then echo "$f"; fi; done)
if [ -n "$left" ] || dpkg-query -W -f='${Status}' ormic 2>/dev/null | grep -q 'ok installed'; then
  echo "dpkg -r left the package or its files behind: $left" >&2
  exit 1
fi
echo "installed, ran and removed cleanly"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the packages from a clean tree: configures build-package/ (or
# $ORMIC_PACKAGE_BUILD_DIR) afresh for /usr with Debian's build flags
# (dpkg-buildflags, all hardening on) and -Werror, builds, runs the whole test
# suite, checks the installed desktop entry and metainfo with their
# validators, makes the .deb packages (libormic1, libormic-dev, ormic) and
# the .tar.gz with CPack and runs lintian on each .deb (an error fails;
# warnings are shown). --help lists the options.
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
.deb packages libormic1, libormic-dev and ormic and a .tar.gz of the
installed tree with CPack and runs lintian on each .deb (an error fails;
warnings are shown). Installs the Debian packages it
needs when they are missing. The build folder is emptied first, so a source
tarball made there before goes too.

Options:
  --install-test  also installs the three .deb packages together (apt-get
                  install, which pulls what they lack), runs ormic --version
                  and ormic-eval 1+2 from /usr/bin, builds and runs the
                  examples against the installed packages (CMake and
                  pkg-config, no prefix path), removes the packages again
                  and checks that nothing is left (needs root or sudo)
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

bash "$root/scripts/setup.sh" dpkg-dev fakeroot file desktop-file-utils appstream lintian pkg-config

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
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null && cpack -G TGZ >/dev/null)
tgz=$(ls "$build"/ormic-*-linux-*.tar.gz)
debs=()
for package in libormic1 libormic-dev ormic; do
  deb=$(ls "$build/${package}_"*.deb 2>/dev/null || true)
  if [ -z "$deb" ]; then
    echo "package.sh: CPack made no $package package" >&2
    exit 1
  fi
  debs+=("$deb")
done
version=$(dpkg-deb --field "${debs[0]}" Version)
for deb in "${debs[@]}"; do
  echo "== $(basename "$deb")"
  dpkg-deb --field "$deb"
  # Each package is named once in Depends; the two that use the library
  # depend on it at exactly their own version.
  depends=$(dpkg-deb --field "$deb" Depends)
  repeated=$(tr ',' '\n' <<<"$depends" | sed -E 's/^ *//; s/[ (].*//' | sort | uniq -d)
  if [ -n "$repeated" ]; then
    echo "package.sh: Depends of $(basename "$deb") names these packages more than once: $repeated" >&2
    exit 1
  fi
  if [ "$(dpkg-deb --field "$deb" Package)" != libormic1 ] && ! grep -qF "libormic1 (= $version)" <<<"$depends"; then
    echo "package.sh: $(basename "$deb") does not depend on libormic1 (= $version)" >&2
    exit 1
  fi
  echo "== lintian $(basename "$deb")"
  lintian --info --fail-on error "$deb"
  echo "lintian: no errors"
done
echo "Made ${debs[*]}"
echo " and $tgz"

if [ "$install_test" -eq 0 ]; then
  exit 0
fi
echo "== install, run, build the examples, remove"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
packages=(libormic1 libormic-dev ormic)
remove() {
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 remove -y -q "${packages[@]}" >/dev/null 2>&1 || true
}
# apt-get takes the three together and pulls what they lack.
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y -q "${debs[@]}"
trap remove EXIT
version_out=$(/usr/bin/ormic --version)
sum=$(/usr/bin/ormic-eval 1+2)
echo "ormic --version: $version_out"
echo "ormic-eval 1+2: $sum"
[ "$version_out" = "ormic 1.0" ] && [ "$sum" = "3" ] || { echo "the installed programs answered wrongly" >&2; exit 1; }
# The widget library's catalogues, where Qt looks for translations, come
# with the library's package.
translations=$(qtpaths6 --query QT_INSTALL_TRANSLATIONS 2>/dev/null || echo /usr/share/qt6/translations)
for language in en ru; do
  owner=$(dpkg -S "$translations/ormic_$language.qm" 2>/dev/null | cut -d: -f1)
  [ "$owner" = libormic1 ] || { echo "$translations/ormic_$language.qm is not installed by libormic1" >&2; exit 1; }
done
echo "ormic_en.qm and ormic_ru.qm: in $translations, from libormic1"
# The examples against the installed system package: no prefix path.
work=$(mktemp -d "${TMPDIR:-/tmp}/ormic-package-examples.XXXXXX")
trap 'remove; rm -rf "$work"' EXIT
for dir in "$root"/examples/*/; do
  name=$(basename "$dir")
  [ -f "$dir/CMakeLists.txt" ] || continue
  # A Windows host is built by the cross build and run under Wine there.
  case $name in win32-*) continue ;; esac
  echo "== example $name against the installed packages"
  cmake -S "$dir" -B "$work/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$work/$name" --parallel "$jobs" >/dev/null
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$work/$name" --output-on-failure --no-tests=error
done
# shellcheck disable=SC2046 # the flags are separate words
cc -std=c99 -Wall -Wextra -Werror "$root/examples/c-eval/c-eval.c" -o "$work/c-eval-pc" $(pkg-config --cflags --libs ormic-eval)
[ "$("$work/c-eval-pc" "6*7")" = "42" ] || { echo "c-eval built by pkg-config answered wrongly" >&2; exit 1; }
echo "c-eval built by pkg-config alone: 6*7 = 42"

files=()
for package in "${packages[@]}"; do
  while read -r f; do
    if [ -f "$f" ] || [ -L "$f" ]; then files+=("$f"); fi
  done < <(dpkg -L "$package")
done
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 remove -y -q "${packages[@]}" >/dev/null
trap 'rm -rf "$work"' EXIT
left=$(for f in "${files[@]}"; do if [ -e "$f" ] || [ -L "$f" ]; then echo "$f"; fi; done)
still=$(for package in "${packages[@]}"; do
  if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then echo "$package"; fi
done)
if [ -n "$left" ] || [ -n "$still" ]; then
  echo "removing left packages or files behind: $still $left" >&2
  exit 1
fi
echo "installed ${#packages[@]} packages, ran the programs and examples and removed them cleanly (${#files[@]} files)"

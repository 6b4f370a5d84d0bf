#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds every example under examples/ the way a user of the libraries
# would (the Windows ones, win32-*, are the cross build's): installs the build (scripts/build.sh makes it when missing) into a
# temporary prefix, configures each examples/NAME/ project with only
# CMAKE_PREFIX_PATH pointing there, builds it and runs its tests (ctest in
# the example's folder). c-eval is also built with nothing but
# `pkg-config --cflags --libs ormic-eval` and run. The prefix goes again at
# the end.
#
#   bash scripts/examples.sh
#
# Environment: ORMIC_BUILD_DIR (build/ by default), ORMIC_JOBS.
set -euo pipefail
source "$(dirname "$0")/preset.sh"
ormic_no_args "$0" "usage: $0 [--help]" "$@"
bash "$ormic_root/scripts/setup.sh" pkg-config
build=${ORMIC_BUILD_DIR:-$ormic_root/build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  bash "$ormic_root/scripts/build.sh"
else
  cmake --build "$build" --parallel "$ormic_jobs"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/ormic-examples.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
echo "== installed into $prefix"

count=0
for dir in "$ormic_root"/examples/*/; do
  name=$(basename "$dir")
  [ -f "$dir/CMakeLists.txt" ] || continue
  # A Windows host is built by the cross build and run under Wine there.
  case $name in win32-*) continue ;; esac
  echo "== example $name"
  cmake -S "$dir" -B "$work/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >/dev/null
  cmake --build "$work/build-$name" --parallel "$ormic_jobs"
  # A program finds the library it links by its run path; libormic-widgets
  # finds libormic-eval in the loader's folders, which a scratch prefix is
  # not one of (an installed package is), so the loader is told it.
  LD_LIBRARY_PATH="$(dirname "$(find "$prefix" -name 'libormic-eval.so.1' | head -n1)")" \
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$work/build-$name" --output-on-failure --no-tests=error
  count=$((count + 1))
done
if [ "$count" -eq 0 ]; then
  echo "examples.sh: no example projects under examples/" >&2
  exit 1
fi

echo "== the installed widget library finds its catalogues"
qm=$(find "$prefix" -name ormic_en.qm -print -quit)
if [ -z "$qm" ] || [ ! -f "$(dirname "$qm")/ormic_ru.qm" ]; then
  echo "examples.sh: the install has no ormic_en.qm and ormic_ru.qm" >&2
  exit 1
fi
echo "catalogues: ${qm#"$prefix"/} and ormic_ru.qm"
# The build's widget test, run against the installed library (the loader's
# path comes before the test's run path): the library finds the catalogues
# from its own folder in the prefix and gives English names for an English
# UI language, the Russian ones otherwise.
tests=$build/tests/api/api_qt_tests
if [ -x "$tests" ]; then
  widgets=$(dirname "$(find "$prefix" -name 'libormic-widgets.so.1' -print -quit)")
  LD_LIBRARY_PATH="$widgets" ldd "$tests" | grep -q "$widgets/libormic-widgets.so.1" || {
    echo "examples.sh: the widget test does not load the installed library" >&2
    exit 1
  }
  for language in en ru de; do
    LD_LIBRARY_PATH="$widgets" LANGUAGE=$language LANG=C.UTF-8 LC_ALL= QT_QPA_PLATFORM=offscreen \
      "$tests" --gtest_filter=AmountEditTranslations.LibraryLoadsTheUiLanguage >"$work/translations.log" 2>&1 || {
      cat "$work/translations.log" >&2
      echo "examples.sh: the installed library's names for LANGUAGE=$language are wrong" >&2
      exit 1
    }
    echo "LANGUAGE=$language: the names of its language"
  done
fi

echo "== the package refuses a component it does not have"
mkdir -p "$work/missing"
cat >"$work/missing/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(missing LANGUAGES NONE)
find_package(Ormic 1.0 CONFIG REQUIRED COMPONENTS Evaluator NoSuchPart)
CMAKE
if cmake -S "$work/missing" -B "$work/build-missing" -DCMAKE_PREFIX_PATH="$prefix" >"$work/missing.log" 2>&1; then
  echo "examples.sh: find_package(Ormic COMPONENTS NoSuchPart) succeeded" >&2
  exit 1
fi
grep -q NoSuchPart "$work/missing.log" || {
  cat "$work/missing.log" >&2
  echo "examples.sh: the failed find_package does not name the missing component" >&2
  exit 1
}
echo "find_package(Ormic COMPONENTS NoSuchPart): refused, naming it"

echo "== example c-eval with pkg-config alone"
pc=$(find "$prefix" -name ormic-eval.pc -print -quit)
if [ -z "$pc" ]; then
  echo "examples.sh: the install has no ormic-eval.pc" >&2
  exit 1
fi
pcdir=$(dirname "$pc")
# The .pc names the prefix it was configured for; the install went elsewhere.
flags=$(PKG_CONFIG_PATH="$pcdir" pkg-config --define-variable=prefix="$prefix" --cflags --libs ormic-eval)
echo "pkg-config --cflags --libs ormic-eval: $flags"
# shellcheck disable=SC2086 # the flags are separate words
cc -std=c99 -Wall -Wextra -Werror "$ormic_root/examples/c-eval/c-eval.c" -o "$work/c-eval-pc" $flags
libdir=$(PKG_CONFIG_PATH="$pcdir" pkg-config --define-variable=prefix="$prefix" --variable=libdir ormic-eval)
out=$(LD_LIBRARY_PATH="$libdir" "$work/c-eval-pc" "(1+2)*3" "7/2")
if [ "$out" != $'9\n3.5' ]; then
  echo "examples.sh: c-eval built by pkg-config printed: $out" >&2
  exit 1
fi
echo "c-eval \"(1+2)*3\" \"7/2\": $(tr '\n' ' ' <<<"$out")"
echo "examples.sh: $count example project(s) built and tested against the install"

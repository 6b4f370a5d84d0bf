#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The widget library through pkg-config, as a Makefile-built program uses
# it: installed into a scratch prefix, a one-file program compiled with the
# flags ormic-widgets.pc gives, run off-screen; it sets a value and reads
# it back through the field's text.
#   pkgconfig_test.sh <build dir> <c++ compiler>
set -euo pipefail
build=$1
cxx=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" --component lib >/dev/null
cmake --install "$build" --prefix "$work/prefix" --component dev >/dev/null
pc=$(dirname "$(find "$work/prefix" -name ormic-widgets.pc | head -n1)")
cat >"$work/main.cpp" <<'CPP'
#include <QApplication>
#include <ormic/amountedit.h>
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ormic::AmountEdit edit;
    edit.setValue(12.5);
    return edit.text() == QStringLiteral("12.5") && edit.value() == 12.5 ? 0 : 1;
}
CPP
# The library folder of a scratch prefix is none the linker and the loader
# know, so both are told it: the linker looks there for libormic-eval, which
# libormic-widgets needs, the loader for both.
libdir=$(dirname "$(find "$work/prefix" -name 'libormic-widgets.so.1' | head -n1)")
# shellcheck disable=SC2046
LD_LIBRARY_PATH="$libdir" "$cxx" -std=c++17 -fPIC "$work/main.cpp" -o "$work/probe" \
  $(PKG_CONFIG_PATH="$pc" pkg-config --cflags --libs ormic-widgets)
LD_LIBRARY_PATH="$libdir" QT_QPA_PLATFORM=offscreen "$work/probe"
echo "pkg-config build of a program against ormic-widgets: ok"

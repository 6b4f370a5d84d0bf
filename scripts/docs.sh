#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the HTML reference of the public headers (include/ormic/*.h, with
# docs/LIBRARY.md as its first page) with Doxygen into build/docs/html (or
# $ORMIC_DOCS_DIR/html). An undocumented public member, or any other
# Doxygen warning, fails the run. Installs doxygen when it is missing.
#
#   bash scripts/docs.sh
set -euo pipefail
source "$(dirname "$0")/preset.sh"
ormic_no_args "$0" "usage: $0 [--help]" "$@"
bash "$ormic_root/scripts/setup.sh" doxygen
out=${ORMIC_DOCS_DIR:-$ormic_root/build/docs}
rm -rf "$out"
mkdir -p "$out"
cd "$ormic_root"
# The settings of docs/Doxyfile, with the output folder and the version.
version=$(sed -n 's/^#define ORMIC_VERSION_STRING "\(.*\)"$/\1/p' include/ormic/version.h)
{
  cat docs/Doxyfile
  echo "OUTPUT_DIRECTORY = $out"
  echo "PROJECT_NUMBER = $version"
  echo "WARN_LOGFILE = $out/warnings.log"
} | doxygen - >"$out/doxygen.log" 2>&1 || {
  cat "$out/doxygen.log" >&2
  [ -s "$out/warnings.log" ] && cat "$out/warnings.log" >&2
  echo "docs.sh: doxygen failed (an undocumented public member fails it)" >&2
  exit 1
}
if [ -s "$out/warnings.log" ]; then
  cat "$out/warnings.log" >&2
  echo "docs.sh: doxygen warned" >&2
  exit 1
fi
headers=$(find include/ormic -name '*.h' | wc -l)
echo "docs.sh: the reference of $headers public header(s) is in $out/html/index.html"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the binary interface of every shared library in the table below
# against its record under abi/ (written by abidw from the library and the
# public headers): builds the libraries into build-abi/ (or
# $ORMIC_ABI_BUILD_DIR) with debug information, describes each with abidw
# and compares with abidiff. An incompatible change (a function or a type a
# program may rely on changed or went) fails and is printed; an added
# function is printed and passes. Installs abigail-tools when it is
# missing.
#
#   bash scripts/abi-check.sh             compare with the records
#   bash scripts/abi-check.sh --update    rewrite the records from this build
#
# Environment: ORMIC_JOBS, ORMIC_ABI_BUILD_DIR.
set -euo pipefail
source "$(dirname "$0")/preset.sh"
usage="usage: $0 [--help] [--update]"
ormic_take_help "$0" "$@"
update=0
case "${1-}" in
  "") ;;
  --update) update=1 ;;
  *) ormic_usage "$usage" ;;
esac
[ $# -le 1 ] || ormic_usage "$usage"

# The shared libraries: SONAME, CMake target, record under abi/.
libraries=(
  "libormic-eval.so.1 ormic_eval libormic-eval.abi"
  "libormic-widgets.so.1 ormic_widgets libormic-widgets.abi"
)

bash "$ormic_root/scripts/setup.sh" abigail-tools
build=${ORMIC_ABI_BUILD_DIR:-$ormic_root/build-abi}
cmake -S "$ormic_root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORMIC_WERROR=ON \
  -DBUILD_TESTING=OFF -DORMIC_BENCH=OFF >/dev/null
targets=()
for entry in "${libraries[@]}"; do
  read -r _ target _ <<<"$entry"
  targets+=("$target")
done
cmake --build "$build" --parallel "$ormic_jobs" --target "${targets[@]}"

failed=0
for entry in "${libraries[@]}"; do
  read -r soname _ record <<<"$entry"
  library=$(find "$build" -name "$soname" -print -quit)
  if [ -z "$library" ]; then
    echo "abi-check.sh: the build has no $soname" >&2
    exit 1
  fi
  # Only the types of the public headers count, less the toolkit's and the
  # C++ library's (abi/toolkit-types.suppr); no paths of this machine go
  # into the record.
  current=$build/$record
  abidw --suppressions "$ormic_root/abi/toolkit-types.suppr" --headers-dir "$ormic_root/include/ormic" --drop-private-types --no-corpus-path --no-comp-dir-path \
    --no-show-locs --out-file "$current.raw" "$library"
  sed "s|$ormic_root/||g" "$current.raw" >"$current"
  if [ "$update" -eq 1 ]; then
    cp "$current" "$ormic_root/abi/$record"
    echo "abi-check.sh: wrote abi/$record for $soname"
    continue
  fi
  if [ ! -f "$ormic_root/abi/$record" ]; then
    echo "abi-check.sh: no record abi/$record for $soname (make it with --update)" >&2
    failed=1
    continue
  fi
  # Anything but an added function is incompatible: abidiff tells a removed
  # symbol by status bit 8, but a changed type only by bit 4, which an
  # addition sets too; so the changes without the additions decide.
  status=0
  report=$(abidiff --no-added-syms "$ormic_root/abi/$record" "$current") || status=$?
  if [ "$status" -ne 0 ]; then
    echo "$report"
    echo "abi-check.sh: $soname changed incompatibly against abi/$record (abidiff status $status)" >&2
    failed=1
    continue
  fi
  status=0
  report=$(abidiff "$ormic_root/abi/$record" "$current") || status=$?
  if [ "$status" -ne 0 ]; then
    echo "$report"
    echo "abi-check.sh: $soname has additions against abi/$record; record them with --update"
  else
    echo "abi-check.sh: $soname matches abi/$record"
  fi
done
exit "$failed"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Keeps the C++ sources in the house format (.clang-format).
#   bash scripts/format.sh           rewrites every file that is off the format
#   bash scripts/format.sh --check   lists those files and fails, changing nothing
# Uses clang-format 14 (installed by scripts/setup.sh when missing).
set -euo pipefail
source "$(dirname "$0")/preset.sh"
usage="usage: $0 [--help] [--check]"
ormic_take_help "$0" "$@"
[ $# -le 1 ] || ormic_usage "$usage"
check=0
case "${1-}" in
  --check) check=1 ;;
  "") ;;
  *) ormic_usage "$usage" ;;
esac
root=$ormic_root
cd "$root"
formatter=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$formatter" ]; then
  bash "$root/scripts/setup.sh"
  formatter=$(command -v clang-format-14 || command -v clang-format)
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.c')
if [ "$check" = 1 ]; then
  bad=()
  for f in "${files[@]}"; do
    if ! "$formatter" --dry-run --Werror "$f" >/dev/null 2>&1; then bad+=("$f"); fi
  done
  if [ ${#bad[@]} -ne 0 ]; then
    echo "Off the house format (run bash scripts/format.sh):"
    printf '  %s\n' "${bad[@]}"
    exit 1
  fi
  echo "All ${#files[@]} sources are in the house format."
else
  "$formatter" -i "${files[@]}"
fi

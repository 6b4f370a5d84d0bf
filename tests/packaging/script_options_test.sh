#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The options of scripts/package.sh and scripts/run.sh: --help tells what
# the script does and its options on standard output and exits 0; an
# unknown option gives the usage on standard error and exit 2, before the
# script installs or builds anything.
#
#   script_options_test.sh SOURCE_DIR
set -uo pipefail
source=$1
failed=0

# script | arguments | exit code | text that must be on stdout | text that must be on stderr
cases=$(
  cat <<'CASES'
package.sh|--help|0|--install-test|
package.sh|-h|0|--source|
package.sh|--bogus|2||usage:
package.sh|--install-test --source|2||one option at most
run.sh|--help|0|ORMIC_SCREENSHOT|
run.sh|--bogus|2||usage:
CASES
)

while IFS='|' read -r script args want_code want_out want_err; do
  out=$(mktemp) err=$(mktemp)
  # shellcheck disable=SC2086  # the arguments are split on purpose
  bash "$source/scripts/$script" $args >"$out" 2>"$err" </dev/null
  code=$?
  what="$script $args"
  if [ "$code" != "$want_code" ]; then
    echo "FAIL $what: exit $code, not $want_code" >&2
    failed=1
  fi
  if [ -n "$want_out" ] && ! grep -qF -- "$want_out" "$out"; then
    echo "FAIL $what: standard output lacks \"$want_out\":" >&2
    cat "$out" >&2
    failed=1
  fi
  if [ -n "$want_err" ] && ! grep -qF -- "$want_err" "$err"; then
    echo "FAIL $what: standard error lacks \"$want_err\"" >&2
    failed=1
  fi
  # Help goes to standard output only; a refused option leaves it empty.
  if [ "$want_code" = 0 ] && [ -s "$err" ]; then
    echo "FAIL $what: wrote to standard error:" >&2
    cat "$err" >&2
    failed=1
  fi
  if [ "$want_code" != 0 ] && [ -s "$out" ]; then
    echo "FAIL $what: wrote to standard output" >&2
    failed=1
  fi
  rm -f "$out" "$err"
done <<<"$cases"

if [ "$failed" = 0 ]; then
  echo "script options: $(wc -l <<<"$cases") cases passed"
fi
exit "$failed"

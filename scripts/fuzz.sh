#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang 14, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ (or $ORMIC_FUZZ_BUILD_DIR), then
# runs each target for SECONDS seconds (default 60) from a temporary copy of
# its committed seed corpus (fuzz/corpus/NAME for fuzz/fuzz_NAME.cpp), so the
# committed seeds stay as they are. A crash, a hang, a leak or a sanitizer
# report fails the script; the input that caused it is kept and named.
#
#   bash scripts/fuzz.sh [SECONDS]
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORMIC_FUZZ_BUILD_DIR:-$root/build-fuzz}
jobs=$(( $(nproc) < 4 ? $(nproc) : 4 ))

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORMIC_WERROR=ON \
  -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" \
  -DORMIC_FUZZ=ON -DORMIC_SANITIZE=ON -DORMIC_GUI=OFF -DORMIC_BENCH=OFF >/dev/null

targets=()
for source in "$root"/fuzz/fuzz_*.cpp; do
  targets+=("$(basename "$source" .cpp)")
done
cmake --build "$build" --target "${targets[@]}" --parallel "$jobs"

out=$build/fuzz-runs
mkdir -p "$out"
failed=0
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  if [ -d "$root/fuzz/corpus/$name" ]; then
    cp -R "$root/fuzz/corpus/$name/." "$work/"
  fi
  log=$out/$target.log
  echo "== $target: ${seconds}s from $(find "$work" -type f | wc -l) seeds"
  status=0
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$build/fuzz/$target" "$work" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="$out/$target-" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb|Done [0-9]+ runs)' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "FAILED: $target (exit $status); see $log and the $out/$target-* input"
    tail -n 40 "$log"
    failed=1
  else
    echo "ok: $target"
  fi
  rm -rf "$work"
  trap - EXIT
done
exit "$failed"

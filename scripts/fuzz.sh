#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang 14, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ (or $ORMIC_FUZZ_BUILD_DIR), then
# runs each target (fuzz/fuzz_NAME.cpp) from a copy of its committed,
# minimised corpus (fuzz/corpus/NAME), so the committed files stay as they
# are. A crash, a hang, a leak or a sanitizer report fails the script; the
# input that caused it is kept and named. What a run grows is kept in
# build-fuzz/fuzz-runs/corpus/NAME; --update merges it, minimised, back into
# fuzz/corpus/NAME for committing.
#
#   bash scripts/fuzz.sh [--runs N] [--update] [SECONDS] [NAME[=SECONDS] ...]
#
#   SECONDS        time budget of each target (default 60; 0 is no limit)
#   NAME=SECONDS   a budget of its own for one target
#   NAME           run only the targets named (all when none is named)
#   --runs N       also stop each target after N executions
#   --update       replace fuzz/corpus/NAME by the minimised merge of the
#                  committed and the grown corpus
# Up to $ORMIC_JOBS targets (at most 4) run at the same time. Each target
# has a longest input of its own (max_len below) that holds its real inputs:
# whole icon and bitmap files, long digit strings, a double's bytes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORMIC_FUZZ_BUILD_DIR:-$root/build-fuzz}
jobs=${ORMIC_JOBS:-$(nproc)}
jobs=$((jobs < 4 ? jobs : 4))
seconds=60
runs=""
update=0
declare -A budget=()
declare -A max_len=([evaluator]=4096 [iconfile]=16384 [keypad]=256 [number_filter]=2048 [real_readback]=16)
only=()
for arg in "$@"; do
  case "$arg" in
    --runs) runs=pending ;;
    --update) update=1 ;;
    *=*) budget[${arg%%=*}]=${arg#*=}; only+=("${arg%%=*}") ;;
    *)
      if [ "$runs" = pending ]; then
        runs=$arg
      elif [[ "$arg" =~ ^[0-9]+$ ]]; then
        seconds=$arg
      else
        only+=("$arg")
      fi
      ;;
  esac
done

if [ "$runs" = pending ] || ! [[ "${runs:-0}" =~ ^[0-9]+$ ]]; then
  echo "fuzz.sh: --runs needs a number of executions" >&2
  exit 2
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORMIC_WERROR=ON \
  -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" \
  -DORMIC_FUZZ=ON -DORMIC_SANITIZE=ON -DORMIC_GUI=OFF -DORMIC_BENCH=OFF >/dev/null

targets=()
for source in "$root"/fuzz/fuzz_*.cpp; do
  name=$(basename "$source" .cpp)
  name=${name#fuzz_}
  if [ ${#only[@]} -eq 0 ] || [[ " ${only[*]} " == *" $name "* ]]; then targets+=("$name"); fi
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz.sh: no target named ${only[*]}" >&2
  exit 2
fi
cmake --build "$build" --target "${targets[@]/#/fuzz_}" --parallel "$jobs"

out=$build/fuzz-runs
mkdir -p "$out"

# Runs one target; its summary goes to $out/NAME.summary, its status is the run's.
run_one() {
  local name=$1 target=fuzz_$1 limit=${budget[$1]:-$seconds}
  local grown=$out/corpus/$name log=$out/fuzz_$1.log status=0 longest=${max_len[$1]:-4096}
  rm -rf "$grown"
  mkdir -p "$grown"
  if [ -d "$root/fuzz/corpus/$name" ]; then cp -R "$root/fuzz/corpus/$name/." "$grown/"; fi
  local extra=()
  if [ -n "$runs" ]; then extra+=(-runs="$runs"); fi
  {
    echo "== $target: ${limit}s${runs:+, at most $runs runs}, inputs up to $longest bytes, from $(find "$grown" -type f | wc -l) inputs"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
      "$build/fuzz/$target" "$grown" -max_total_time="$limit" "${extra[@]}" -timeout=10 \
      -rss_limit_mb=2048 -max_len="$longest" -print_final_stats=1 \
      -artifact_prefix="$out/$target-" >"$log" 2>&1 || status=$?
    grep -E '^(#[0-9]+[[:space:]]+(INITED|DONE)|stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb|Done [0-9]+ runs)' "$log" || true
    if [ "$status" -ne 0 ]; then
      echo "FAILED: $target (exit $status); see $log and the $out/$target-* input"
      tail -n 40 "$log"
    else
      echo "ok: $target; grown corpus: $(find "$grown" -type f | wc -l) inputs in $grown"
    fi
  } >"$out/$name.summary"
  return "$status"
}

declare -A pids=()
failed=0
for name in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_one "$name" &
  pids[$name]=$!
done
for name in "${targets[@]}"; do
  if ! wait "${pids[$name]}"; then failed=1; fi
  cat "$out/$name.summary"
done

if [ "$update" -eq 1 ] && [ "$failed" -eq 0 ]; then
  for name in "${targets[@]}"; do
    merged=$(mktemp -d)
    "$build/fuzz/fuzz_$name" -merge=1 -max_len="${max_len[$name]:-4096}" "$merged" "$root/fuzz/corpus/$name" \
      "$out/corpus/$name" >"$out/fuzz_$name.merge.log" 2>&1
    rm -rf "$root/fuzz/corpus/$name"
    mkdir -p "$root/fuzz/corpus/$name"
    cp "$merged"/* "$root/fuzz/corpus/$name/"
    rm -rf "$merged"
    echo "fuzz/corpus/$name: $(find "$root/fuzz/corpus/$name" -type f | wc -l) inputs after merging;" \
      "$(grep -Eo 'cov: [0-9]+' "$out/fuzz_$name.log" | head -1) at the start, $(grep -Eo 'cov: [0-9]+' "$out/fuzz_$name.log" | tail -1) at the end"
  done
fi
exit "$failed"

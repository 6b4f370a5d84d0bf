#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Mutation check: applies a fixed list of small faults, one at a time, to a
# scratch copy of the tracked files (never to the working tree), builds what
# each fault touches, and runs the tests and fuzzers that guard that unit.
# Every fault must be caught by at least one of its guards; the script prints
# a table of fault, what caught it and the seconds it took, and fails when a
# fault goes uncaught, when its text is no longer found where the list says
# (a refactor moved the code: re-point the fault), or when the unchanged copy
# already fails one of the guards.
#
#   bash scripts/mutants.sh [--list] [--help] [NAME ...]
#
#   NAME     check only the faults named (all when none is named)
#   --list   print the faults and their guards, change nothing
#
# The copy and its two builds (native tests with the Qt backend, libFuzzer
# targets with clang 14 and the sanitizers) live in build-mutants/ (or
# $ORMIC_MUTANTS_DIR) and are kept between faults and between runs, so that
# each fault rebuilds only what depends on the file it changes. A fuzzer runs
# for at most $ORMIC_MUTANT_FUZZ_SECONDS (default 60) seconds from the
# committed corpus and stops at its first finding. $ORMIC_JOBS (at most 4)
# jobs build and test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=${ORMIC_MUTANTS_DIR:-$root/build-mutants}
jobs=${ORMIC_JOBS:-4}
jobs=$((jobs < 4 ? jobs : 4))
fuzz_seconds=${ORMIC_MUTANT_FUZZ_SECONDS:-60}

names=() files=() finds=() replaces=() tests=() targets=() fuzzers=()
# fault NAME FILE FIND REPLACE CTEST-REGEX TEST-TARGETS FUZZ-TARGETS
#   FIND must occur exactly once in FILE; TEST-TARGETS are the test programs
#   the regex runs (built before it), FUZZ-TARGETS the fuzzers (without the
#   fuzz_ prefix). Either guard may be "-" for none.
fault() {
  names+=("$1") files+=("$2") finds+=("$3") replaces+=("$4") tests+=("$5") targets+=("$6") fuzzers+=("$7")
}

fault minus-never-matches src/evaluator/vexaMathParse_grammar.cpp \
  "(uint64_t{op == '-'} << 63)" "(uint64_t{op == '~'} << 63)" \
  '^(Operators|Precedence)/' evaluator_tests "evaluator keypad"
fault lone-point-accepted src/editfield/AcceptNumber.cpp \
  "if (i - mantissa == 1 && text[mantissa] == '.') return false;" "" \
  '^(AcceptNumber|Cases/AcceptNumberTable)' editfield_core_tests number_filter
fault error-column-off-by-one src/evaluator/vexaMathParse.cpp \
  "Position -= 1;  // the last character read" "Position -= 2;  // the last character read" \
  '^Errors/GrammarOutcome' evaluator_tests evaluator
fault exponent-check-swapped src/editfield/AcceptNumber.cpp \
  "if (i == n || !IsDigit(text[i])) return false;" "if (i != n && !IsDigit(text[i])) return false;" \
  '^(AcceptNumber|Cases/AcceptNumberTable)' editfield_core_tests number_filter
fault division-operands-swapped src/evaluator/vexaMathParse_grammar.cpp \
  "a = Div(a, b);" "a = Div(b, a);" \
  '^(Operators|Precedence)/' evaluator_tests evaluator
fault sign-after-operator-taken src/evaluator/vexaMathParse_scanner.cpp \
  "if (*p != '+' && *p != '-') {" "if (*p != '+') {" \
  '^(Errors/GrammarOutcome|Scanner)' evaluator_tests evaluator
fault zero-power-without-reciprocal src/evaluator/vexaMathParse_grammar.cpp \
  "        if (n <= 0) {" "        if (n < 0) {" \
  '^(Operators|Errors)/' evaluator_tests evaluator
# Text to real: a digit beyond the kept ones that is not 0 no longer lifts
# the number above a midpoint, so it rounds down instead of up.
fault sticky-digit-rounds-down src/frame/RealText.cpp \
  "buffer[length++] = '1';" "buffer[length++] = '0';" \
  '^(ReadDecimal|StrToReal|Cases/ReadDecimalTable|Table/StrToRealTest)' frame_tests -
# Text to real: the short exact path multiplies by a rounded 10^-k instead of
# dividing by the exact 10^k.
fault exact-path-rounds-twice src/frame/RealText.cpp \
  "const double v = scale >= 0 ? whole * kExactPowers[scale] : whole / kExactPowers[-scale];" \
  "const double v = scale >= 0 ? whole * kExactPowers[scale] : whole * (1 / kExactPowers[-scale]);" \
  '^(ReadDecimal|StrToReal|RealToStr|Cases/ReadDecimalTable|Table/StrToRealTest)' frame_tests "number_filter real_readback"
# Real to text: the largest doubles round up to a text beyond the double range.
fault top-rounds-away-from-zero src/frame/RealText_text.cpp \
  "std::memcpy(digits, kTopDigitsTowardZero, 15);" "(void)kTopDigitsTowardZero;" \
  '^(RealToStr|Table/RealToStrTest)' frame_tests real_readback
# Real to text: a half of the 15th digit goes to the odd neighbour.
fault real-text-halves-to-odd src/frame/RealText_digits.cpp \
  "const TWide bias = (TWide{1} << (s - 1)) - 1 + ((v >> s) & 1u);" \
  "const TWide bias = (TWide{1} << (s - 1)) - 1 + (~(v >> s) & 1u);" \
  '^(RealToStr|Table/RealToStrTest)' frame_tests real_readback
fault key-minus-dropped src/keypad/KeypadLogic.cpp \
  '"8", "9", "+", "-", "/", ")",' '"8", "9", "+", "", "/", ")",' \
  '^(KeypadKeys|Keys)' keypad_logic_tests keypad
fault dock-right-edges-swapped src/platform/dock.cpp \
  "c.Bounds = {r.Right - w, r.Top, r.Right, r.Top + Extent(r.Top, r.Bottom)};" \
  "c.Bounds = {r.Left, r.Top, r.Left + w, r.Top + Extent(r.Top, r.Bottom)};" \
  '^platform_tests$' platform_tests -
fault swallowed-key-inverted src/platform/keys.cpp \
  "if (d.dead || key == 0) return 0;" \
  "if (d.dead || key != 0) return 0;" \
  '^(platform_tests|platform_qt_tests)$' "platform_tests platform_qt_tests" -
fault icon-mask-bit-flipped src/platform/iconfile.cpp \
  "((maskRow[x / 8] >> (7 - x % 8)) & 1)" "((maskRow[x / 8] >> (x % 8)) & 1)" \
  '^IconReader\.' editfield_core_tests iconfile
fault icon-width-unchecked src/platform/iconfile.cpp \
  "if (!ParseHeader(dib, avail, d, rows, pos) || d.Width != width) return std::nullopt;" \
  "if (!ParseHeader(dib, avail, d, rows, pos)) return std::nullopt;" \
  '^IconReader/OversizedPicture' iconfile_limits_tests iconfile

usage() { sed -n '3,23p' "$0" | sed 's/^# \{0,1\}//'; }
only=()
list=0
for arg in "$@"; do
  case "$arg" in
    --help | -h) usage; exit 0 ;;
    --list) list=1 ;;
    -*) echo "mutants.sh: unknown option $arg (see --help)" >&2; exit 2 ;;
    *) only+=("$arg") ;;
  esac
done
chosen=()
for i in "${!names[@]}"; do
  if [ ${#only[@]} -eq 0 ] || [[ " ${only[*]} " == *" ${names[$i]} "* ]]; then chosen+=("$i"); fi
done
for name in "${only[@]}"; do
  if ! [[ " ${names[*]} " == *" $name "* ]]; then echo "mutants.sh: no fault named $name (see --list)" >&2; exit 2; fi
done
if [ "$list" -eq 1 ]; then
  for i in "${chosen[@]}"; do
    printf '%-32s %s\n    tests: %s (%s)\n    fuzz:  %s\n' "${names[$i]}" "${files[$i]}" "${tests[$i]}" "${targets[$i]}" \
      "${fuzzers[$i]}"
  done
  exit 0
fi

tree=$work/tree
native=$work/native
fuzz=$work/fuzz
mkdir -p "$tree" "$work/logs"
log=$work/logs

# Brings the copy to the working tree's tracked files; only files that
# differ are written (with a new time, so that the builds see them).
sync_tree() {
  (cd "$root" && git ls-files -z) | python3 -c '
import os, shutil, sys
root, tree = sys.argv[1], sys.argv[2]
for name in sys.stdin.buffer.read().split(b"\0"):
    if not name: continue
    name = name.decode()
    src, dst = os.path.join(root, name), os.path.join(tree, name)
    if not os.path.isfile(src) or os.path.islink(src): continue
    with open(src, "rb") as f: data = f.read()
    if os.path.isfile(dst):
        with open(dst, "rb") as f:
            if f.read() == data: continue
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    with open(dst, "wb") as f: f.write(data)
    shutil.copymode(src, dst)
' "$root" "$tree"
}

# Replaces FIND by REPLACE in the copy of FILE; fails unless FIND occurs once.
apply_fault() {
  python3 -c '
import sys
path, find, replace = sys.argv[1], sys.argv[2], sys.argv[3]
text = open(path, encoding="utf-8").read()
count = text.count(find)
if count != 1:
    sys.exit("%s: the text of the fault is found %d times, not once: %r" % (path, count, find))
open(path, "w", encoding="utf-8").write(text.replace(find, replace))
' "$tree/$1" "$2" "$3"
}

# Every text must still be where the list says, before anything is built.
missing=0
for i in "${chosen[@]}"; do
  if ! python3 -c 'import sys; sys.exit(0 if open(sys.argv[1], encoding="utf-8").read().count(sys.argv[2]) == 1 else 1)' \
    "$root/${files[$i]}" "${finds[$i]}" 2>/dev/null; then
    echo "mutants.sh: fault ${names[$i]}: its text is no longer found once in ${files[$i]}:" >&2
    echo "    ${finds[$i]}" >&2
    missing=1
  fi
done
if [ "$missing" -eq 1 ]; then exit 1; fi

all_targets=()
all_fuzzers=()
for i in "${chosen[@]}"; do
  [ "${targets[$i]}" = - ] || all_targets+=(${targets[$i]})
  [ "${fuzzers[$i]}" = - ] || all_fuzzers+=(${fuzzers[$i]})
done
mapfile -t all_targets < <(printf '%s\n' "${all_targets[@]}" | sort -u)
mapfile -t all_fuzzers < <(printf '%s\n' "${all_fuzzers[@]}" | sort -u)

declare -A max_len=([evaluator]=4096 [iconfile]=16384 [keypad]=256 [number_filter]=2048 [real_readback]=16)
started=$(date +%s)
sync_tree
cmake -S "$tree" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORMIC_BENCH=OFF >"$log/configure-native.log"
if [ ${#all_fuzzers[@]} -gt 0 ]; then
  cmake -S "$tree" -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" -DORMIC_FUZZ=ON -DORMIC_SANITIZE=ON -DORMIC_GUI=OFF \
    -DORMIC_BENCH=OFF >"$log/configure-fuzz.log"
fi

# Builds the test programs and fuzzers of the listed guards; false when the
# build fails (a fault may not compile: that is not a catch).
build() {
  local tests_to_build=$1 fuzz_to_build=$2
  if [ "$tests_to_build" != - ]; then
    cmake --build "$native" --parallel "$jobs" --target $tests_to_build >"$log/build.log" 2>&1 || return 1
  fi
  if [ "$fuzz_to_build" != - ]; then
    cmake --build "$fuzz" --parallel "$jobs" --target $(printf 'fuzz_%s ' $fuzz_to_build) >>"$log/build.log" 2>&1 ||
      return 1
  fi
}

# Runs the tests matching REGEX; true when they all pass.
run_tests() {
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$native" -R "$1" --parallel "$jobs" --timeout 300 \
    >"$log/ctest.log" 2>&1 || return 1
  grep -Eq '^100% tests passed' "$log/ctest.log" || return 1
}

# Runs one fuzzer from the committed corpus for SECONDS (0: the corpus only);
# true when it finds nothing.
run_fuzzer() {
  local name=$1 seconds=$2 scratch
  scratch=$(mktemp -d)
  local limit=(-max_total_time="$seconds")
  if [ "$seconds" -eq 0 ]; then limit=(-runs=0); fi
  local status=0
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$fuzz/fuzz/fuzz_$name" "$scratch" "$tree/fuzz/corpus/$name" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 \
    -max_len="${max_len[$name]:-4096}" -artifact_prefix="$scratch/" >"$log/fuzz_$name.log" 2>&1 || status=$?
  rm -rf "$scratch"
  return "$status"
}

# The unchanged copy must pass every guard, or a catch would mean nothing.
echo "== building the unchanged copy (${#all_targets[@]} test programs, ${#all_fuzzers[@]} fuzzers)"
if ! build "${all_targets[*]:--}" "${all_fuzzers[*]:--}"; then
  echo "mutants.sh: the unchanged copy does not build; see $log/build.log" >&2
  tail -n 30 "$log/build.log" >&2
  exit 1
fi
for i in "${chosen[@]}"; do
  if ! run_tests "${tests[$i]}"; then
    echo "mutants.sh: the unchanged copy fails the tests ${tests[$i]} of ${names[$i]}; see $log/ctest.log" >&2
    exit 1
  fi
done
for name in "${all_fuzzers[@]}"; do
  if ! run_fuzzer "$name" 0; then
    echo "mutants.sh: the unchanged copy fails fuzz_$name on its corpus; see $log/fuzz_$name.log" >&2
    exit 1
  fi
done
echo "   passes every guard ($(($(date +%s) - started)) s so far)"

rows=()
uncaught=0
for i in "${chosen[@]}"; do
  name=${names[$i]} file=${files[$i]}
  begin=$(date +%s)
  apply_fault "$file" "${finds[$i]}" "${replaces[$i]}"
  caught=()
  missed=()
  if ! build "${targets[$i]}" "${fuzzers[$i]}"; then
    cp "$log/build.log" "$log/$name.build.log"
    rows+=("$(printf '%-30s %-60s %5s' "$name" "DOES NOT BUILD (see $name.build.log)" $(($(date +%s) - begin)))")
    uncaught=1
    sync_tree
    continue
  fi
  if [ "${tests[$i]}" != - ]; then
    if run_tests "${tests[$i]}"; then
      missed+=("ctest")
    else
      # The first failing test and how many failed.
      failing=$(sed -n '/^The following tests FAILED:/,$p' "$log/ctest.log" | grep -E '^[[:space:]]+[0-9]+ - ' || true)
      count=$(printf '%s\n' "$failing" | grep -c . || true)
      first=$(printf '%s\n' "$failing" | head -n 1 | sed -E 's/^[[:space:]]+[0-9]+ - //; s/ \(.*//; s/\.[^/]*(\/.*)?$//')
      caught+=("ctest:${first:-?}${count:+($count)}")
    fi
    cp "$log/ctest.log" "$log/$name.ctest.log"
  fi
  if [ "${fuzzers[$i]}" != - ]; then
    for f in ${fuzzers[$i]}; do
      t0=$(date +%s)
      if run_fuzzer "$f" "$fuzz_seconds"; then missed+=("fuzz_$f"); else caught+=("fuzz_$f:$(($(date +%s) - t0))s"); fi
      cp "$log/fuzz_$f.log" "$log/$name.fuzz_$f.log"
    done
  fi
  sync_tree  # the file as it was, with a new time
  what=${caught[*]:-NOTHING}
  [ ${#missed[@]} -eq 0 ] || what+=" (missed: ${missed[*]})"
  [ ${#caught[@]} -gt 0 ] || uncaught=1
  rows+=("$(printf '%-30s %-60s %5s' "$name" "$what" $(($(date +%s) - begin)))")
  echo "   ${rows[-1]}"
done

echo
printf '%-30s %-60s %5s\n' fault "caught by" seconds
for row in "${rows[@]}"; do echo "$row"; done
echo "total: $(($(date +%s) - started)) s; logs in $log"
if [ "$uncaught" -eq 1 ]; then
  echo "mutants.sh: a fault went uncaught (or did not build)" >&2
  exit 1
fi
echo "${#rows[@]} passed, 0 failed"

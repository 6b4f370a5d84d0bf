#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The benchmarks of the Windows builds under Wine beside the Qt build's, in
# one session: the programs' sizes (as built and stripped), startup_bench
# against the Qt build (build/) and against each Windows build under Wine
# (startup_bench --wine build-win64, build-win32), and bench_repaint_window
# over both backends; each benchmark RUNS times (3 by default), then the
# medians of the runs. Builds what is missing first (scripts/build.sh,
# scripts/build-windows.sh). The whole output goes to build-bench-windows/.
#
#   bash scripts/bench-windows.sh [RUNS]
#
# ORMIC_WINE32=0 leaves out the 32-bit build, as in scripts/test-windows.sh.
# ORMIC_BUILD_DIR names the Qt build (build/ by default), as for
# scripts/build.sh. ORMIC_DISPLAY=N runs everything on the X display :N
# (a running X server) instead of a virtual one started for each benchmark.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-3}
case "$runs" in
  '' | *[!0-9]* | 0) echo "usage: $0 [RUNS]" >&2; exit 2 ;;
esac
targets=${ORMIC_WINDOWS_TARGETS:-win64 win32}
if [ "${ORMIC_WINE32:-1}" = 0 ]; then
  targets=${targets//win32/}
fi
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" >/dev/null
bash "$root/scripts/build-windows.sh" >/dev/null
qt=${ORMIC_BUILD_DIR:-$root/build}
display=${ORMIC_DISPLAY:-}
if [ -n "$display" ] && [[ "$display" != *:* ]]; then
  display=":$display"
fi
# on_display COMMAND...: COMMAND on the given display, or on a virtual one.
on_display() {
  if [ -n "$display" ]; then
    DISPLAY=$display "$@"
  else
    xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
  fi
}
startup_display=()
if [ -n "$display" ]; then
  startup_display=(--display "$display")
fi
logs="$root/build-bench-windows"
rm -rf "$logs"
mkdir -p "$logs"

echo "== sizes in bytes (as built, RelWithDebInfo; stripped)"
size_line() {  # LABEL FILE STRIP
  local stripped="$logs/stripped.bin"
  "$3" -o "$stripped" "$2"
  printf '  %-22s %10d  %10d\n' "$1" "$(stat -c %s "$2")" "$(stat -c %s "$stripped")"
  rm -f "$stripped"
}
size_line "$(basename "$qt")/src/app/ormic" "$qt/src/app/ormic" strip
size_line "$(basename "$qt")/src/evaluator/ormic-eval" "$qt/src/evaluator/ormic-eval" strip
for target in win64 win32; do
  triplet=x86_64-w64-mingw32
  [ "$target" = win32 ] && triplet=i686-w64-mingw32
  for exe in "$root/build-$target/src/app/ormic.exe" "$root/build-$target/src/app/ormic.dll" \
    "$root/build-$target/src/evaluator/ormic-eval.exe"; do
    if [ -f "$exe" ]; then
      size_line "build-$target $(basename "$exe")" "$exe" "$triplet-strip"
    fi
  done
done

# Medians over the runs of the figures startup_bench and
# bench_repaint_window print: "name  N ms ..., M MiB resident" and
# "label: time T (per round R), memory ..." lines, and the repaint lines.
median_of_runs() {  # LOG...
  awk '
    function put(key, v) { n[key]++; val[key, n[key]] = v; if (!(key in seen)) { seen[key] = 1; order[++keys] = key } }
    / ms to first paint, / { put($1 " ms to first paint", $2); put($1 " MiB resident", $(NF - 2)) }
    /^[a-z ]+\/ [a-z ]+: +time / {
      split($0, part, ":"); label = part[1]
      match($0, /time [0-9.]+ \(per round [0-9.]+\)/); t = substr($0, RSTART, RLENGTH)
      split(t, tt, /[ ()]+/); put(label " time, per round", tt[5])
      match($0, /memory [0-9.]+ \(per round [0-9.]+\)/); m = substr($0, RSTART, RLENGTH)
      split(m, mm, /[ ()]+/); put(label " memory, per round", mm[5])
    }
    / us per repaint/ { put($1 " " $2 " us per repaint", $3) }
    /median of the per-round ratios/ { put("drawn / push-button repaint, per round", $NF) }
    END {
      for (i = 1; i <= keys; i++) {
        k = order[i]; c = n[k]
        for (a = 1; a <= c; a++) v[a] = val[k, a]
        for (a = 1; a <= c; a++) for (b = a + 1; b <= c; b++) if (v[b] < v[a]) { t = v[a]; v[a] = v[b]; v[b] = t }
        m = c % 2 ? v[(c + 1) / 2] : (v[c / 2] + v[c / 2 + 1]) / 2
        line = ""; for (a = 1; a <= c; a++) line = line " " val[k, a]
        printf "  %-48s %9.3f   (runs:%s)\n", k, m, line
      }
    }' "$@"
}

# report KIND QT_NOTE: the medians of KIND's runs, the Qt build's first.
report() {
  echo "Qt build (build/)$2:"
  median_of_runs "$logs"/"$1"-qt-*.log
  for target in $targets; do
    echo "build-$target under Wine:"
    median_of_runs "$logs"/"$1"-"$target"-*.log
  done
}

echo "== start-up to the first painted window, $runs runs of 15 rounds"
for run in $(seq "$runs"); do
  "$qt/bench/startup_bench" --runs 15 "${startup_display[@]}" >"$logs/startup-qt-$run.log" 2>&1
  for target in $targets; do
    "$qt/bench/startup_bench" --runs 15 "${startup_display[@]}" --wine "$root/build-$target" \
      >"$logs/startup-$target-$run.log" 2>&1
  done
done
report startup "${display:+, on $display}"

echo "== full repaint of the keypad grid through the message loop, $runs runs of 21 rounds of 10 repaints"
for run in $(seq "$runs"); do
  QT_QPA_PLATFORM=xcb on_display \
    "$qt/bench/bench_repaint_window" --rounds 21 --repaints 10 >"$logs/repaint-qt-$run.log" 2>&1
  for target in $targets; do
    build="$root/build-$target"
    # The Wine server ends before the X server it drew on.
    WINEPREFIX="$build/wineprefix" on_display sh -c \
      '"$1/wine-run.sh" "$1/bench/bench_repaint_window.exe" --rounds 21 --repaints 10; status=$?; wineserver -k; exit $status' sh "$build" \
      >"$logs/repaint-$target-$run.log" 2>&1
  done
done
report repaint ", on ${display:-Xvfb}"
echo "Logs in $logs"

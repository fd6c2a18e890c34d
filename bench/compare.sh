#!/usr/bin/env bash
# Whole-process comparison: rcwall-render of a design (its whole report into
# a PDF file) against an empty Qt Widgets window that quits once shown, both
# offscreen. Runs them in pairs (alternating which goes first), and prints
# the median time of each and the median of the per-pair ratios.
#
#   bench/compare.sh [BUILD_DIR [DESIGN.rcy [PAIRS]]]
#
# BUILD_DIR defaults to build-rel (a release build with the tools), DESIGN to
# the road-practice seismic wall with heel, toe and key of the test fixtures,
# PAIRS to 40. Measure on a quiet machine.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build-rel}"
design="${2:-$here/tests/fixtures/projectfile/road_seismic_key.rcy}"
pairs="${3:-40}"
render="$build/rcwall-render"
empty="$build/rcwall-empty-window"
for t in "$render" "$empty"; do
  [ -x "$t" ] || { echo "missing $t: build $build first" >&2; exit 1; }
done
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$out}"

# Microseconds of one run of the command; its output is dropped.
run_us() {
  local t0 t1
  t0=${EPOCHREALTIME/./}
  "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
  t1=${EPOCHREALTIME/./}
  echo $((t1 - t0))
}

# One warm-up run each: the first run of a program reads it from disk.
run_us "$empty" >/dev/null
run_us "$render" "$design" "$out/report.pdf" >/dev/null

rows=()
for ((i = 0; i < pairs; i++)); do
  if ((i % 2 == 0)); then
    e=$(run_us "$empty")
    r=$(run_us "$render" "$design" "$out/report.pdf")
  else
    r=$(run_us "$render" "$design" "$out/report.pdf")
    e=$(run_us "$empty")
  fi
  rows+=("$e $r")
done

printf '%s\n' "${rows[@]}" | awk '
  function median(a, n,   i, j, t) {
    for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  { n++; e[n] = $1; r[n] = $2; q[n] = $2 / $1 }
  END {
    printf "pairs               %d\n", n
    printf "empty window        %.1f ms (median)\n", median(e, n) / 1000
    printf "rcwall-render       %.1f ms (median)\n", median(r, n) / 1000
    printf "ratio render/empty  %.2f (median of the pairs)\n", median(q, n)
  }'

#!/usr/bin/env bash
# Runs the start-up, model, search and filter benchmarks on the release catalogue (1x) and on the
# 10x catalogue of the build folder, and prints the medians side by side, then the start-up report
# of the program (total and peak memory, median of five starts) for both.
#   scripts/bench-scaled.sh BUILD_DIR        (make bench builds what it needs first)
# Both columns read their tables from a folder (BUILD_DIR/catalogue and BUILD_DIR/catalogue-10x),
# so they differ only in size; the start-up report's 1x column is the built-in catalogue, as the
# program starts by default.
set -euo pipefail
export LC_ALL=C

build=${1:-build/release}
one="$build/catalogue"
ten="$build/catalogue-10x"
benches=(catalogueload productmodel search filter language)
reps=${BENCH_REPETITIONS:-5}

for dir in "$one" "$ten"; do
  [[ -f "$dir/PARTNO_" ]] || { echo "bench-scaled: no catalogue in $dir (build the target catalogue_10x)" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
# The program's start-up report reads and writes preferences: give it folders of its own.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"

# name -> "cpu unit" of the median rows of one benchmark run (console format: name, time, unit,
# CPU time, unit, iterations, counters).
medians() {
  awk '$1 ~ /_median$/ { name = $1; sub(/_median$/, "", name); printf "%s\t%s %s\n", name, $4, $5 }'
}

for b in "${benches[@]}"; do
  exe="$build/bench/bench_$b"
  [[ -x "$exe" ]] || { echo "bench-scaled: $exe is missing" >&2; exit 2; }
  for scale in 1x 10x; do
    dir=$one; [[ $scale == 10x ]] && dir=$ten
    PARDEX_CATALOGUE_DIR="$dir" "$exe" --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true \
      --benchmark_format=console --benchmark_color=false 2>/dev/null | medians >"$work/$b.$scale"
  done
done

printf '\n== Benchmarks on the 1x and the 10x catalogue (CPU time, median of %s)\n' "$reps"
printf '%-64s %14s %14s %8s\n' benchmark 1x 10x ratio
for b in "${benches[@]}"; do
  join -t $'\t' -a 1 -e '-' -o 0,1.2,2.2 <(sort "$work/$b.1x") <(sort "$work/$b.10x") |
    awk -F'\t' '{ split($2, a, " "); split($3, b, " ")
      ratio = (a[1] > 0 && b[1] != "") ? sprintf("%.1fx", b[1] / a[1]) : "-"
      printf "%-64s %11.3f %-2s %11.3f %-2s %8s\n", $1, a[1], a[2], b[1], b[2], ratio }'
done

# pardex --startup-report: total and peak of five starts each, medians.
program="$build/src/pardex"
if [[ -x "$program" ]]; then
  report() {
    for _ in 1 2 3 4 5; do
      rm -rf "$work/config" "$work/data" "$work/cache"
      "$program" --startup-report "$@" 2>/dev/null | awk '/^total/ { print $2, $5 }'
    done >"$work/starts"
    echo "$(sort -n -k1,1 "$work/starts" | sed -n 3p | cut -d' ' -f1) $(sort -n -k2,2 "$work/starts" | sed -n 3p | cut -d' ' -f2)"
  }
  read -r t1 p1 <<<"$(report)"
  read -r t10 p10 <<<"$(report --catalogue-dir "$ten")"
  printf '\n== pardex --startup-report (median of 5 starts, no customer data)\n'
  printf '%-64s %14s %14s\n' figure 1x 10x
  printf '%-64s %11s ms %11s ms\n' "total" "$t1" "$t10"
  printf '%-64s %11s MB %11s MB\n' "peak memory" "$p1" "$p10"
fi

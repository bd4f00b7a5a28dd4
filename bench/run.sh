#!/usr/bin/env bash
# Times every program on its benchmark inputs and writes bench/RESULTS.md.
#   bench/run.sh [--runs R] [FILTER]
# Builds the Release configuration in build/ if needed. Inputs are made once
# and cached in ${XDG_CACHE_HOME:-~/.cache}/puzzle-suite-bench.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target suite_programs >/dev/null
cache=${XDG_CACHE_HOME:-$HOME/.cache}/puzzle-suite-bench
mkdir -p "$cache"
table=$(mktemp)
trap 'rm -f "$table"' EXIT
build/bin/suite-bench --bin build/bin --cache "$cache" --out "$table" "$@" >/dev/null

# A stress campaign on one and on two processors: the whole run's wall time,
# the median of three.
stress_seconds() {
  local jobs=$1 times=()
  for _ in 1 2 3; do
    local start end
    start=$(date +%s.%N)
    build/bin/suite-stress tiles --runs 1000 --size medium --jobs "$jobs" >/dev/null 2>&1
    end=$(date +%s.%N)
    times+=("$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')")
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n 2p
}
serial=$(stress_seconds 1)
parallel=$(stress_seconds 2)

{
  echo "# Benchmark results"
  echo
  echo "Made by \`bench/run.sh\` on $(date -u +%Y-%m-%d)."
  echo "Machine: $(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -n1)," \
       "$(awk '/MemTotal/ {printf "%.0f GiB", $2 / 1048576}' /proc/meminfo) memory;" \
       "compiler: $(g++ --version | head -n1); build: Release (-O2)."
  echo
  echo "Each figure is the median of the counted runs (the runs column) after one"
  echo "warm-up run: five, or fewer where they pass 30 s in all; a warm-up past 30 s"
  echo "is the one run. Peak is the maximum resident set of the process. Standard output and standard error"
  echo "go to /dev/null. The last column compares a program with the fastest program"
  echo "of its task on the same input."
  echo
  cat "$table"
  echo
  echo "## Stress runs in parallel"
  echo
  echo "\`suite-stress tiles --runs 1000 --size medium\` (each run: one test, four"
  echo "solvers, half the tests written by tiles-maker), wall time of the whole"
  echo "campaign, median of three:"
  echo
  echo "| --jobs | wall s | of --jobs 1 |"
  echo "|---:|---:|---:|"
  printf '| 1 | %.1f | 1.00 |\n' "$serial"
  printf '| 2 | %.1f | %.2f |\n' "$parallel" "$(awk -v p="$parallel" -v s="$serial" 'BEGIN { print p / s }')"
  if [[ -f bench/NOTES.md ]]; then echo; cat bench/NOTES.md; fi
} > bench/RESULTS.md
cat bench/RESULTS.md

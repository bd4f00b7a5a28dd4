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
  if [[ -f bench/NOTES.md ]]; then echo; cat bench/NOTES.md; fi
} > bench/RESULTS.md
cat bench/RESULTS.md

#!/usr/bin/env bash
# Times every program on its benchmark inputs and on its task's size ladders
# and writes bench/RESULTS.md, with its charts in bench/charts/.
#   bench/run.sh [--runs R] [FILTER]
# Builds the Release configuration in build/ if needed. Inputs are made once
# and cached where suite-bench keeps them by default (see its --help).
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/seconds.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target suite_programs plain_renderings >/dev/null
table=$(mktemp)
growth=$(mktemp)
paired=$(mktemp)
trap 'rm -rf "$table" "$growth" "$paired"' EXIT
build/bin/suite-bench --bin build/bin --charts bench/charts --out "$table" "$@" >/dev/null
build/bin/suite-bench --bin build/bin --scaling --charts bench/charts --out "$growth" >/dev/null
build/bin/suite-bench --bin build/bin --plain build/bench --runs 21 --budget 120 --out "$paired" >/dev/null
# The charts as RESULTS.md, beside bench/charts/, finds them.
images() {  # images SVG...: a Markdown image of each that exists
  for chart in "$@"; do
    [[ -f $chart ]] && printf '![%s](charts/%s)\n\n' "$(basename "$chart" .svg)" "$(basename "$chart")"
  done
  return 0
}

# A stress campaign on one and on two processors, and two one-processor
# campaigns at once: the wall time of the whole, the median of three.
campaign() {
  build/bin/suite-stress tiles --runs 1000 --size medium --jobs "$1" >/dev/null 2>&1
}
side_by_side() {
  campaign 1 & campaign 1
  wait
}
median_seconds() {
  local times=()
  for _ in 1 2 3; do times+=("$(seconds_of "$@")"); done
  median "${times[@]}"
}
serial=$(median_seconds campaign 1)
parallel=$(median_seconds campaign 2)
both=$(median_seconds side_by_side)
judging=$(bench/judging.sh build/bin)

of_serial() { awk -v t="$1" -v s="$serial" 'BEGIN { printf "%.2f", t / s }'; }
half_of_both=$(awk -v t="$both" 'BEGIN { print t / 2 }')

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
  echo "is the one run. Peak is the maximum resident set of the process; the kernel"
  echo "starts a child's count at the peak of its parent, so no figure is below the"
  echo "size of suite-bench itself (about 3.5 MiB). Standard output and standard error"
  echo "go to /dev/null. The last column compares a program with the fastest program"
  echo "of its task on the same input."
  echo
  cat "$table"
  echo
  images bench/charts/worst-*.svg
  echo "## Growth"
  echo
  echo "\`suite-bench --scaling\`: every program on every rung of its task's size"
  echo "ladders (median wall seconds per rung, as above; a program stops climbing"
  echo "after the first rung past 3 s), the exponent its algorithm implies (from the"
  echo "task's README) and the one fitted on log-log scales over the rungs where the"
  echo "median is at least five times the program's start-up, with the least and"
  echo "greatest slope between neighbouring rungs as its spread."
  echo
  sed 's|](bench/charts/|](charts/|' "$growth"
  if [[ -f bench/GROWTH.md ]]; then cat bench/GROWTH.md; echo; fi
  echo "## Against plain renderings"
  echo
  echo "\`suite-bench --plain build/bench --runs 21 --budget 120\`: each main program"
  echo "against a plain rendering of its own algorithm (\`bench/*_plain.cpp\`, see"
  echo "below), on the program's benchmark inputs, in pairs: the two in turn, the one"
  echo "that starts a pair alternating, up to 21 pairs within 120 s of processor time."
  echo "A pair's ratio is the program's processor time (user and system) over the"
  echo "rendering's; the table gives the median of the ratios, and the lowest and"
  echo "highest, with the processor named above."
  echo
  cat "$paired"
  echo
  echo "## Stress runs in parallel"
  echo
  echo "\`suite-stress tiles --runs 1000 --size medium\` (each run: one test, four"
  echo "solvers, half the tests written by tiles-maker), wall time of the whole"
  echo "campaign, median of three. The last row is the most two processors of this"
  echo "machine give: two one-processor campaigns at once, which share nothing, each"
  echo "counted as half of the time both take."
  echo
  echo "| campaign | wall s | of --jobs 1 |"
  echo "|---|---:|---:|"
  printf '| --jobs 1 | %.1f | 1.00 |\n' "$serial"
  printf '| --jobs 2 | %.1f | %s |\n' "$parallel" "$(of_serial "$parallel")"
  printf '| two --jobs 1 at once, each | %.1f | %s |\n' "$half_of_both" "$(of_serial "$half_of_both")"
  echo
  echo "## Judging overhead"
  echo
  echo "\`suite-judge tiles --tests DIR -- tiles-layered\` (every run in its sandbox)"
  echo "against a plain shell loop that runs the same command on each test, and"
  echo "against that loop with each run wrapped in bubblewrap with the same"
  echo "isolation (\`bench/judging.sh\`): wall time of the whole, median of five, the"
  echo "three taken in turn."
  echo
  echo "$judging"
  if [[ -f bench/NOTES.md ]]; then echo; cat bench/NOTES.md; fi
} > bench/RESULTS.md
cat bench/RESULTS.md

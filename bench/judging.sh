#!/usr/bin/env bash
# What judging costs: suite-judge (in its sandbox) against a plain shell loop
# that runs the same solver on the same tests, and against that loop with each
# run wrapped in bubblewrap with the same isolation (a yardstick only), on 200
# small and 50 medium tiles tests with their answers stored. Each is timed as
# a whole, the three in turn, five rounds; the median of each. Prints the
# Markdown table that bench/run.sh puts in RESULTS.md.
#   bench/judging.sh [BIN]     the programs of BIN (default build/bin)
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/seconds.sh
bin=$(realpath "${1:-build/bin}")
scripts/setup.sh bench >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
solver=$bin/tiles-layered
"$bin/suite-gen" tiles --count 200 --size small --answers --out "$work/small" >/dev/null
"$bin/suite-gen" tiles --count 50 --size medium --answers --out "$work/medium" >/dev/null

plain_loop() {
  for test in "$1"/*.txt; do "$solver" <"$test" >/dev/null 2>&1; done
}
# What a run of the judge sees: the system read-only, the solver, /dev, its
# own /proc and a scratch /tmp, in new user, pid, mount, ipc, uts and network
# namespaces, in a session of its own, with a fixed environment.
bubblewrap_loop() {
  local links=()
  for name in bin sbin lib lib32 lib64; do
    [[ -L /$name ]] && links+=(--symlink "$(readlink "/$name")" "/$name")
  done
  for test in "$1"/*.txt; do
    bwrap --unshare-all --die-with-parent --new-session --ro-bind /usr /usr --ro-bind /etc /etc "${links[@]}" \
      --dev /dev --proc /proc --tmpfs /tmp --ro-bind "$solver" "$solver" --chdir /tmp --clearenv \
      --setenv PATH /usr/local/bin:/usr/bin:/bin --setenv HOME /tmp --setenv LANG C \
      "$solver" <"$test" >/dev/null 2>&1
  done
}
judge() {
  "$bin/suite-judge" tiles --tests "$1" -- "$solver" >/dev/null
}
ratio() { awk -v t="$1" -v s="$2" 'BEGIN { printf "%.2f", t / s }'; }

echo "| tests | shell loop s | suite-judge s | of the loop | bubblewrap loop s | of the loop |"
echo "|---|---:|---:|---:|---:|---:|"
for set in small medium; do
  loop=() judged=() wrapped=()
  for _ in 1 2 3 4 5; do
    loop+=("$(seconds_of plain_loop "$work/$set")")
    judged+=("$(seconds_of judge "$work/$set")")
    if command -v bwrap >/dev/null; then wrapped+=("$(seconds_of bubblewrap_loop "$work/$set")"); fi
  done
  l=$(median "${loop[@]}") j=$(median "${judged[@]}")
  if ((${#wrapped[@]})); then
    w=$(median "${wrapped[@]}")
    printf '| %s %s | %.2f | %.2f | %s | %.2f | %s |\n' "$(ls "$work/$set"/*.txt | wc -l)" "$set" "$l" "$j" \
      "$(ratio "$j" "$l")" "$w" "$(ratio "$w" "$l")"
  else
    printf '| %s %s | %.2f | %.2f | %s | (no bwrap) | |\n' "$(ls "$work/$set"/*.txt | wc -l)" "$set" "$l" "$j" \
      "$(ratio "$j" "$l")"
  fi
done
echo
echo "Runs were measured by: $("$bin/suite-judge" tiles --tests "$work/medium" -- "$solver" | sed -n 's/^runs: //p')."

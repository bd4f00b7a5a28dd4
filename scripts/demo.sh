#!/usr/bin/env bash
# Builds the programs and shows the suite at work: a generated tile puzzle piped
# into the tile solvers, then every other program answering one sample input.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target suite_programs >/dev/null
bin=build/bin

# show PROGRAM INPUT: runs one program on one input (skipped until it is built).
show() {
  local program=$1 input=$2
  [[ -x $bin/$program ]] || { printf '(%s is not built yet)\n\n' "$program"; return; }
  printf '$ printf %q | %s\n' "$input" "$program"
  printf '%s' "$input" | "$bin/$program" 2>&1
  printf '\n'
}

echo "== Word ending"
show word-tail $'4 bees\n'

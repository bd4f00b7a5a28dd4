#!/usr/bin/env bash
# Builds the programs and shows the suite at work: a generated tile puzzle piped
# into the tile solvers, then every other program answering one sample input.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target suite_programs >/dev/null
bin=build/bin

# show PROGRAM INPUT: runs one program on one input, both output streams shown.
show() {
  local program=$1 input=$2
  printf '$ printf %q | %s\n' "$input" "$program"
  printf '%s' "$input" | "$bin/$program" 2>&1
  printf '\n'
}

echo "== Tile puzzle: a generated instance piped into the solvers"
echo '$ tiles-maker e 6 8 16'
puzzle=$("$bin/tiles-maker" e 6 8 16)$'\n'
printf '%s\n' "$puzzle"
for solver in tiles-layered tiles-picture tiles-augment tiles-tally; do
  show "$solver" "$puzzle"
done

echo "== Beam grid counting (2 by 2 grid of ones, a = 1, b = 4)"
for solver in beams-descent beams-descent-guards beams-descent-matrix beams-loop; do
  show "$solver" $'2 2\n1 1\n1 1\n1 4\n'
done

echo "== Piece shapes (a 2 by 3 board, five pieces)"
for solver in pieces-marks pieces-memo; do
  show "$solver" $'2 3\n120\n011\n5\n100\n000\n000\n110\n000\n000\n000\n000\n000\n120\n000\n000\n000\n020\n010\n'
done

echo "== Tape scripts"
for formatter in tape-fast tape-synced; do
  show "$formatter" $'17\n+[-x>+<] y [[a]]\n'
done

echo "== Set relations"
for solver in family-matrix family-components family-ordered family-hashed; do
  show "$solver" $'4 4\n3 1 2 3\n2 1 2\n2 2 1\n1 4\n'
done

echo "== Waveform samples (the sine at 11025 Hz, then the legacy integer form)"
for program in tone-nearest tone-down tone-up tone-zero; do
  show "$program" $'S 11025 0 8\n'
done
for program in tone-nearest-legacy tone-down-legacy tone-up-legacy tone-zero-legacy; do
  show "$program" $'S 440 0 6\n'
done

echo "== Word ending"
show word-tail $'4 bees\n'

echo "== A stress run: every beam solver on 200 generated grids"
echo '$ stress beams --runs 200'
"$bin/stress" beams --runs 200 2>/dev/null

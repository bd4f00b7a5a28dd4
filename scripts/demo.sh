#!/usr/bin/env bash
# Builds the programs and shows the suite at work: a generated tile puzzle piped
# into the tile solvers, every other solver answering one sample test, the
# validator on a valid and an invalid test, the checker, the judge on a folder
# of solutions with a hostile one among them, and a short stress run. The solvers
# of each task are the ones its kit lists (suite-stress TASK --solvers).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh demo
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

# every TASK INPUT: every solver of the task on one input.
every() {
  local task=$1 input=$2
  for solver in $("$bin/suite-stress" "$task" --solvers); do show "$solver" "$input"; done
}

echo "== Tile puzzle: a generated instance piped into the solvers"
echo '$ tiles-maker e 6 8 16'
puzzle=$("$bin/tiles-maker" e 6 8 16)$'\n'
printf '%s\n' "$puzzle"
every tiles "$puzzle"

echo "== Beam grid counting (2 by 2 grid of ones, a = 1, b = 4)"
every beams $'2 2\n1 1\n1 1\n1 4\n'

echo "== Piece shapes (a 2 by 3 board, five pieces)"
every pieces $'2 3\n120\n011\n5\n100\n000\n000\n110\n000\n000\n000\n000\n000\n120\n000\n000\n000\n020\n010\n'

echo "== Tape scripts"
every tape $'17\n+[-x>+<] y [[a]]\n'

echo "== Set relations"
every family $'4 4\n3 1 2 3\n2 1 2\n2 2 1\n1 4\n'

echo "== Waveform samples (the sine at 11025 Hz: 8 samples on quarter turns)"
every tone $'S 11025 0 8\n'

echo "== Word ending"
every word $'4 bees\n'

echo "== Validating tests: the puzzle above, then one with a row too many"
echo '$ tiles-maker e 6 8 16 | suite-validate tiles --strict'
printf '%s' "$puzzle" | "$bin/suite-validate" tiles --strict
printf '%s\n' "\$ printf '41 1\\n1a\\n' | suite-validate tiles"
printf '41 1\n1a\n' | "$bin/suite-validate" tiles || true

echo
echo "== Checking an answer: a program's output against the jury's"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bin/suite-gen" word --count 3 --answers --out "$work/tests" >/dev/null
echo zs >"$work/out.txt"
echo '$ suite-check word tests/001.txt out.txt tests/001.a'
"$bin/suite-check" word "$work/tests/001.txt" "$work/out.txt" "$work/tests/001.a" || true

echo
echo "== Judging a folder of solutions in the sandbox"
mkdir -p "$work/solutions/accepted" "$work/solutions/wrong_answer"
cp "$bin/word-tail" "$work/solutions/accepted/"
# A hostile solution: it looks for the jury's answers beside its input, tries
# to overwrite them, and leaves a process behind.
cat >"$work/solutions/wrong_answer/hostile.sh" <<'SCRIPT'
#!/bin/sh
answers=$(readlink /proc/self/fd/0 | sed 's/txt$/a/')
cat "$answers" 2>/dev/null || echo nothing
echo 0 >"$answers" 2>/dev/null
setsid sleep 120 &
SCRIPT
chmod +x "$work/solutions/wrong_answer/hostile.sh"
answers=$(cat "$work"/tests/*.a)
judge=$PWD/$bin/suite-judge
echo '$ suite-judge word --tests tests --solutions solutions --time-limit 1'
(cd "$work" && "$judge" word --tests tests --solutions solutions --time-limit 1) || true
if [[ $(cat "$work"/tests/*.a) == "$answers" ]] && ! pgrep -fx 'sleep 120' >/dev/null; then
  echo "The answers are as they were, and no sleep outlived its run."
fi

echo
echo "== A stress run: every beam solver on 200 generated grids"
echo '$ suite-stress beams --runs 200'
"$bin/suite-stress" beams --runs 200 2>/dev/null

#!/usr/bin/env bash
# Coverage-guided fuzzing of every program that reads untrusted text, with
# AFL++ on a build instrumented with AddressSanitizer and
# UndefinedBehaviorSanitizer.
#   scripts/fuzz.sh [--seconds N] [--jobs J] [TARGET...]   campaigns (default: every target, 60 s each)
#   scripts/fuzz.sh --build-only                           only build what the campaigns run
#   scripts/fuzz.sh --examine [TARGET...]                  sort out the last campaigns' findings again
#   scripts/fuzz.sh --list                                 the targets
# Targets: every solver on its standard input; tiles-maker on its arguments
# (standard input split at NUL bytes, through fuzz/tiles_maker_front.cpp); and
# validate-TASK, suite-validate TASK on its standard input, for every task.
# After a validator's campaign, every input of its queue that the validator
# accepts goes through all of the task's solvers (suite-stress --inputs): a
# solver that fails, crashes or disagrees on a valid test is a finding.
# Findings are kept, minimised and re-run on the Release and the sanitizer
# builds, under fuzz-findings/TARGET/; a table closes the run. Exit status 1
# when anything real was found.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
export LC_ALL=C

seconds=60
jobs=1
build_only=0
examine_only=0
list_only=0
targets=()
while (($#)); do
  case $1 in
    --seconds) seconds=$2; shift ;;
    --jobs) jobs=$2; shift ;;
    --build-only) build_only=1 ;;
    --examine) examine_only=1 ;;
    --list) list_only=1 ;;
    -h|--help) sed -n '2,19p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "fuzz.sh: unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1") ;;
  esac
  shift
done

scripts/setup.sh ci

# The builds: the instrumented one for the campaigns, and the Release and
# sanitizer builds of the test presets, whose programs re-run what it finds.
CC=afl-clang-fast CXX=afl-clang-fast++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSUITE_SANITIZE=ON -DSUITE_TESTS=OFF -DSUITE_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target suite_programs tiles-maker-front >/dev/null
# The front must end as tiles-maker does, or every campaign run of it is a crash.
if ! printf 'e\0006\0008\00016' | build-fuzz/bin/tiles-maker-front >/dev/null; then
  echo "fuzz.sh: tiles-maker-front fails on the arguments e 6 8 16" >&2
  exit 1
fi
echo "fuzz.sh: the instrumented programs are in build-fuzz/bin"
((build_only)) && exit 0
for preset in release sanitize; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$(nproc)" --target suite_programs >/dev/null
done

release=$root/build/bin
sanitized=$root/build-sanitize/bin
fuzzed=$root/build-fuzz/bin
mapfile -t tasks < <("$release/suite-stress" --tasks)
all_targets=()
for task in "${tasks[@]}"; do
  mapfile -t solvers < <("$release/suite-stress" "$task" --solvers)
  all_targets+=("${solvers[@]}")
done
all_targets+=(tiles-maker)
for task in "${tasks[@]}"; do all_targets+=("validate-$task"); done
if ((list_only)); then printf '%s\n' "${all_targets[@]}"; exit 0; fi
((${#targets[@]})) || targets=("${all_targets[@]}")

work=$root/build-fuzz/campaigns
findings=$root/fuzz-findings
mkdir -p "$work" "$findings"

export AFL_NO_UI=1 AFL_SKIP_CPUFREQ=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 AFL_NO_AFFINITY=1
export AFL_SKIP_CRASHES=1 AFL_IGNORE_UNKNOWN_ENVS=1 AFL_FAST_CAL=1
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0:allocator_may_return_null=1
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
# How long one run of the instrumented build may take, in milliseconds.
exec_limit=2000
# A run past exec_limit is a hang only if it also runs past this on the Release build.
slow_limit=120

task_of() {  # the task of a target: validate-TASK, or a solver's task
  local target=$1
  if [[ $target == validate-* ]]; then echo "${target#validate-}"; return; fi
  if [[ $target == tiles-maker ]]; then echo tiles; return; fi
  for task in "${tasks[@]}"; do
    if "$release/suite-stress" "$task" --solvers | grep -qx -- "$target"; then echo "$task"; return; fi
  done
}

# command TARGET BIN: how the target runs from a bin folder, its input on standard input.
command_of() {
  local target=$1 bin=$2
  case $target in
    validate-*) echo "$bin/suite-validate ${target#validate-}" ;;
    tiles-maker) echo "$bin/tiles-maker-front" ;;
    *) echo "$bin/$target" ;;
  esac
}

# Seeds: the kit's generated tests, and every input that the end-to-end tables
# and cross-checks give the programs (kept by the test harness once, when
# SUITE_SEED_DIR is set).
table_seeds=$work/table-seeds
if [[ ! -d $table_seeds ]]; then
  echo "fuzz.sh: collecting the test tables' inputs as seeds (one run of the Release suite)"
  cmake --build --preset release -j"$(nproc)" >/dev/null
  SUITE_SEED_DIR=$table_seeds.partial ctest --preset release -j"$(nproc)" -E package >/dev/null || true
  mv "$table_seeds.partial" "$table_seeds"
fi

make_seeds() {
  local target=$1 task=$2 seeds=$3
  rm -rf "$seeds"; mkdir -p "$seeds"
  if [[ $target == tiles-maker ]]; then
    cp "$table_seeds/tiles-maker/"* "$seeds/" 2>/dev/null || true
    printf 'a\0003\0004\0005' >"$seeds/generated.txt"
  else
    "$release/suite-gen" "$task" --count 20 --out "$seeds/small"
    "$release/suite-gen" "$task" --count 5 --size medium --run 21 --out "$seeds/medium"
    find "$seeds" -mindepth 2 -type f -exec sh -c 'mv "$1" "$(dirname "$(dirname "$1")")/$(basename "$(dirname "$1")")-$(basename "$1")"' _ {} \;
    find "$seeds" -mindepth 1 -type d -delete
    if [[ $target == validate-* ]]; then
      for solver in $("$release/suite-stress" "$task" --solvers); do
        cp "$table_seeds/$solver/"* "$seeds/" 2>/dev/null || true
      done
    else
      cp "$table_seeds/$target/"* "$seeds/" 2>/dev/null || true
    fi
  fi
  # Seeds must be small and quick for the fuzzer.
  find "$seeds" -type f -size +64k -delete
}

declare -A executions paths found slow
stat_of() { sed -n "s/^$2 *: //p" "$1/default/fuzzer_stats" 2>/dev/null || echo 0; }

# Re-runs one input on the Release and sanitizer builds and keeps it with its reproduction.
keep_finding() {
  local target=$1 kind=$2 input=$3 dir=$4
  mkdir -p "$dir"
  cp "$input" "$dir/input"
  local cmd
  for build in release sanitize; do
    if [[ $build == release ]]; then cmd=$(command_of "$target" "$release"); else cmd=$(command_of "$target" "$sanitized"); fi
    set +e
    timeout "$slow_limit" $cmd <"$dir/input" >"$dir/$build.out" 2>"$dir/$build.err"
    echo $? >"$dir/$build.status"
    set -e
  done
  {
    echo "#!/bin/sh"
    echo "# $kind found by fuzzing $target; run from the project root after scripts/fuzz.sh --build-only"
    echo "$(command_of "$target" build/bin) < $dir/input"
    echo "$(command_of "$target" build-sanitize/bin) < $dir/input"
  } >"$dir/reproduce.sh"
  chmod +x "$dir/reproduce.sh"
}

# The sanitizer's own out-of-memory abort on a huge claimed size: the Release
# build must end with the program's one error line instead.
release_fails_cleanly() {
  local target=$1 input=$2 out err status
  err=$(mktemp)
  set +e
  timeout "$slow_limit" $(command_of "$target" "$release") <"$input" >/dev/null 2>"$err"
  status=$?
  set -e
  local name=${target#validate-}
  [[ $target == validate-* ]] && name=suite-validate
  [[ $target == tiles-maker ]] && name=tiles-maker
  local ok=1
  if [[ $target == tiles-maker ]]; then
    [[ $status == 3 ]] && grep -q '^FAIL ' "$err" || ok=0
  else
    [[ $status == 1 && $(wc -l <"$err") == 1 ]] && grep -q "^$name: error: " "$err" || ok=0
  fi
  rm -f "$err"
  ((ok))
}

# Whether a run past the fuzzing time limit is only slow: the Release build
# finishes it within the long limit, or writes 30 MiB of output before then, as
# the waveform programs do on a range of billions of samples (their README:
# about 10^7 samples a second). A program that has written 30 MiB ends on the
# closed pipe.
finishes_on_release() {
  local target=$1 input=$2
  timeout "$slow_limit" $(command_of "$target" "$release") <"$input" 2>/dev/null | head -c $((30 * 1048576)) >/dev/null
  ((PIPESTATUS[0] != 124))
}

examine() {  # sorts a campaign's crashes and hangs into findings, slow runs and sanitizer out-of-memory
  local target=$1 out=$2
  local count=0 slow_runs=0 n=0 cmd report
  cmd=$(command_of "$target" "$fuzzed")
  for crash in "$out"/default/crashes/id:*; do
    [[ -e $crash ]] || continue
    n=$((n + 1))
    report=$(timeout 60 $(command_of "$target" "$sanitized") <"$crash" 2>&1 >/dev/null || true)
    if grep -q -E 'out of memory|allocation-size-too-big|requested allocation size|exceeds maximum supported size' <<<"$report" &&
       release_fails_cleanly "$target" "$crash"; then
      continue
    fi
    local minimised=$out/minimised-crash-$n
    afl-tmin -q -m none -t "$exec_limit" -i "$crash" -o "$minimised" -- $cmd >/dev/null 2>&1 || cp "$crash" "$minimised"
    keep_finding "$target" crash "$minimised" "$findings/$target/crash-$n"
    count=$((count + 1))
  done
  n=0
  for hang in "$out"/default/hangs/id:*; do
    [[ -e $hang ]] || continue
    n=$((n + 1))
    if finishes_on_release "$target" "$hang"; then
      slow_runs=$((slow_runs + 1))
    else
      local minimised=$out/minimised-hang-$n
      afl-tmin -q -H -m none -t "$exec_limit" -i "$hang" -o "$minimised" -- $cmd >/dev/null 2>&1 || cp "$hang" "$minimised"
      keep_finding "$target" hang "$minimised" "$findings/$target/hang-$n"
      count=$((count + 1))
    fi
  done
  found[$target]=$count
  slow[$target]=$slow_runs
}

# Every queued input that the validator accepts, through the task's solvers.
# A valid test may ask for more output or time than a stress run allows (a
# waveform range of two billion samples): that is no fault of a solver, so the
# test is set aside as slow and the rest run again.
differential() {
  local target=$1 out=$2 task=${1#validate-}
  local valid=$out/valid report file
  rm -rf "$valid" "$out/valid-done"; mkdir -p "$valid" "$out/valid-done"
  for input in "$out"/default/queue/id:*; do
    [[ -e $input ]] || continue
    "$release/suite-validate" "$task" <"$input" >/dev/null 2>&1 && cp "$input" "$valid/$(basename "$input" | tr -c 'A-Za-z0-9._\n-' '_')"
  done
  local accepted
  accepted=$(find "$valid" -type f | wc -l)
  executions[$target]="${executions[$target]} (${accepted} valid through the solvers)"
  local kept=$findings/$target/differential
  while [[ -n $(ls -A "$valid") ]]; do
    rm -rf "$kept"
    "$release/suite-stress" "$task" --inputs "$valid" --keep "$kept" --jobs "$jobs" >"$out/differential.txt" 2>/dev/null && break
    report=$(grep '^file ' "$out/differential.txt" || true)
    if [[ $report =~ ^file\ (.*):\ [^:]*(writes\ more\ than|runs\ past\ the) ]]; then
      file=${BASH_REMATCH[1]}
      for done_file in "$valid"/*; do
        [[ $done_file < $file ]] && mv "$done_file" "$out/valid-done/"
      done
      mv "$file" "$out/valid-done/"
      slow[$target]=$((slow[$target] + 1))
      continue
    fi
    cp "$out/differential.txt" "$findings/$target/differential.txt"
    found[$target]=$((found[$target] + 1))
    break
  done
  [[ -e $findings/$target/differential.txt ]] || rm -rf "$kept"
  return 0
}

campaign() {
  local target=$1 task out seeds
  task=$(task_of "$target")
  out=$work/$target
  seeds=$work/seeds/$target
  make_seeds "$target" "$task" "$seeds"
  rm -rf "$out"
  local -a cmd
  read -r -a cmd <<<"$(command_of "$target" "$fuzzed")"
  afl-fuzz -i "$seeds" -o "$out" -m none -t "$exec_limit" -V "$seconds" -- "${cmd[@]}" >"$work/$target.log" 2>&1 || {
    echo "fuzz.sh: afl-fuzz failed on $target; see $work/$target.log" >&2
    return 1
  }
}

summarise() {
  local target=$1 out=$work/$1
  executions[$target]=$(stat_of "$out" execs_done)
  paths[$target]=$(stat_of "$out" corpus_count)
  examine "$target" "$out"
  [[ $target == validate-* ]] && differential "$target" "$out"
  return 0
}

rm -rf "$findings"
mkdir -p "$findings"
running=0
if ((!examine_only)); then
  for target in "${targets[@]}"; do
    echo "fuzz.sh: $target for $seconds s"
    campaign "$target" &
    running=$((running + 1))
    if ((running >= jobs)); then wait -n || true; running=$((running - 1)); fi
  done
  wait || true
fi
for target in "${targets[@]}"; do summarise "$target"; done

total=0
printf '\n| target | executions | paths | findings | slow |\n|---|---:|---:|---:|---:|\n'
for target in "${targets[@]}"; do
  printf '| %s | %s | %s | %s | %s |\n' "$target" "${executions[$target]}" "${paths[$target]}" "${found[$target]}" \
    "${slow[$target]}"
  total=$((total + found[$target]))
done
find "$findings" -depth -type d -empty -delete
if ((total)); then
  echo "fuzz.sh: $total findings, kept under fuzz-findings/" >&2
  exit 1
fi
echo "fuzz.sh: no findings"

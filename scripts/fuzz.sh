#!/usr/bin/env bash
# Coverage-guided fuzzing of every program that reads untrusted text, with
# AFL++ on a build instrumented with AddressSanitizer and
# UndefinedBehaviorSanitizer, in the programs' own process: each target runs
# its program's main on one input after another (fuzz/in_process.hpp).
#   scripts/fuzz.sh [--seconds N] [--jobs J] [--seeds S] [TARGET...]
#                                     campaigns (default: every target, 60 s each, one at a
#                                     time, seeded with runs 1 to 100 of each size class)
#   scripts/fuzz.sh --build-only      only build what the campaigns run
#   scripts/fuzz.sh --examine [TARGET...]
#                                     sort out the last campaigns' findings again
#   scripts/fuzz.sh --list            the targets, without building anything
# Targets: every solver on its standard input; validate-TASK, suite-validate
# TASK on its standard input; check-TASK, suite-check TASK with a fixed valid
# test and its answer and the output as the fuzzed data, for every task; and
# check-tiles-picture, suite-check tiles --picture with a fixed test and the
# picture as the fuzzed data. tiles-maker, on its arguments (standard input
# split at NUL bytes, through fuzz/tiles_maker_front.cpp), runs a process per
# input from AFL++'s fork server.
# Seeds: the kit's worked examples and generated tests of every size class,
# runs 1 to S of each (fuzz-seeds); a checker's are outputs on its fixed test.
# afl-cmin keeps those that add to the coverage of the others. Fewer seeds
# start a campaign sooner: afl-fuzz runs every seed before it fuzzes, and a
# large test of a slow solver takes a third of a second.
# After a validator's campaign, every input of its queue that the validator
# accepts goes through all of the task's solvers (suite-stress --inputs): a
# solver that fails, crashes or disagrees on a valid test is a finding. After
# a checker's campaign, every output of its queue that it calls ok must hold
# the answer's tokens (YES and NO in any letter case): one that does not is a
# finding.
# Findings are kept, minimised and re-run on the Release and the sanitizer
# builds, under fuzz-findings/TARGET/; a table closes the run.
# The command line is checked before anything is built. --jobs above the
# number of processors is taken, with a warning: the campaigns then share
# processors, so their executions and times are not comparable.
# Exit status: 0 no findings; 1 a finding, or a campaign that did not run to
# its end (afl-fuzz failed or the target had no seeds; its log is named);
# 2 a command-line mistake, reported on one line before anything is built.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
export LC_ALL=C

# The tasks and their solvers as the kits list them (suite-stress --tasks,
# suite-stress TASK --solvers), written out so that targets are checked and
# listed before anything is built; scripts/fuzz_args_test.sh holds them to a
# build's suite-stress.
tasks=(tiles beams pieces tape family tone word)
declare -A solvers_of=(
  [tiles]="tiles-layered tiles-picture tiles-augment tiles-tally"
  [beams]="beams-descent beams-descent-guards beams-descent-matrix beams-loop"
  [pieces]="pieces-marks pieces-memo"
  [tape]="tape-fast tape-synced"
  [family]="family-matrix family-components family-ordered family-hashed"
  [tone]="tone-nearest tone-down tone-up tone-zero tone-nearest-legacy tone-down-legacy tone-up-legacy tone-zero-legacy"
  [word]="word-tail"
)
all_targets=()
for task in "${tasks[@]}"; do
  read -r -a solvers <<<"${solvers_of[$task]}"
  all_targets+=("${solvers[@]}")
done
all_targets+=(tiles-maker)
for task in "${tasks[@]}"; do all_targets+=("validate-$task"); done
for task in "${tasks[@]}"; do all_targets+=("check-$task"); done
all_targets+=(check-tiles-picture)

usage_error() { echo "fuzz.sh: error: $*" >&2; exit 2; }
listed() {  # listed WORD LIST...: whether the word is one of the list
  local word=$1 item; shift
  for item; do [[ $item == "$word" ]] && return 0; done
  return 1
}

seconds=60
jobs=1
seed_runs=100
build_only=0
examine_only=0
list_only=0
targets=()
while (($#)); do
  case $1 in
    --seconds|--jobs|--seeds)
      (($# > 1)) || usage_error "$1 wants a value"
      # Nine digits at most, which shell arithmetic and afl-fuzz take as written.
      if [[ ! $2 =~ ^[0-9]{1,9}$ ]] || ((10#$2 == 0)); then
        usage_error "$1 wants a whole number from 1 to 999999999, not '$2'"
      fi
      case $1 in
        --seconds) seconds=$((10#$2)) ;;
        --jobs) jobs=$((10#$2)) ;;
        --seeds) seed_runs=$((10#$2)) ;;
      esac
      shift ;;
    --build-only) build_only=1 ;;
    --examine) examine_only=1 ;;
    --list) list_only=1 ;;
    -h|--help) awk 'NR > 1 && !/^#/ { exit } NR > 1 { sub(/^# ?/, ""); print }' "$0"; exit 0 ;;
    -*) usage_error "unknown option $1" ;;
    *)
      listed "$1" "${all_targets[@]}" || usage_error "unknown target '$1' (fuzz.sh --list lists them)"
      listed "$1" "${targets[@]}" && usage_error "target $1 named twice"
      targets+=("$1") ;;
  esac
  shift
done
processors=$(nproc)
if ((jobs > processors)); then
  echo "fuzz.sh: warning: --jobs $jobs is more than the $processors processors: the campaigns share them, so their executions and times are not comparable" >&2
fi
if ((list_only)); then printf '%s\n' "${all_targets[@]}"; exit 0; fi
((${#targets[@]})) || targets=("${all_targets[@]}")

scripts/setup.sh ci

# The builds: the instrumented one for the campaigns, and the Release and
# sanitizer builds of the test presets, whose programs re-run what it finds
# (the Release build also writes the seeds).
export AFL_LLVM_DENYLIST=$root/fuzz/coverage_ignorelist.txt
CC=afl-clang-fast CXX=afl-clang-fast++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSUITE_SANITIZE=ON -DSUITE_TESTS=OFF -DSUITE_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$processors" --target suite_fuzzers >/dev/null
# The front must end as tiles-maker does, or every campaign run of it is a crash.
if ! printf 'e\0006\0008\00016' | build-fuzz/bin/tiles-maker-front >/dev/null; then
  echo "fuzz.sh: tiles-maker-front fails on the arguments e 6 8 16" >&2
  exit 1
fi
echo "fuzz.sh: the fuzzing targets are in build-fuzz/bin"
((build_only)) && exit 0
for preset in release sanitize; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$processors" --target suite_programs >/dev/null
done
cmake --build --preset release -j"$processors" --target fuzz-seeds >/dev/null

release=$root/build/bin
seeder=$root/build/fuzz/fuzz-seeds
sanitized=$root/build-sanitize/bin
fuzzed=$root/build-fuzz/bin
work=$root/build-fuzz/campaigns
findings=$root/fuzz-findings
mkdir -p "$work" "$findings"

export AFL_NO_UI=1 AFL_SKIP_CPUFREQ=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 AFL_NO_AFFINITY=1
export AFL_SKIP_CRASHES=1 AFL_IGNORE_UNKNOWN_ENVS=1 AFL_FAST_CAL=1
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0:allocator_may_return_null=1
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
# Without it afl-fuzz sets its own, with fast_unwind_on_malloc=0, which
# AddressSanitizer reads too: every allocation's stack then went through the
# slow unwinder (check-tiles-picture 399 executions a second, 2770 with this).
export LSAN_OPTIONS=symbolize=0:fast_unwind_on_malloc=1
# How long one run of the instrumented build may take at most, in
# milliseconds (afl-fuzz sets the limit from the seeds' times, up to this). A
# run past it is set aside as a hang, examined on the Release build after the
# campaign, and a seed past it is skipped. At 2000 ms the few inputs that ask
# for billions of samples or a full 5 by 4 beam grid took most of a campaign
# (tone-nearest made 187 executions a second, 2396 at 100 ms).
exec_limit=100
# A run past exec_limit is a hang only if it also runs past this on the Release build.
slow_limit=120

task_of() {  # the task of a target: validate-TASK, or a solver's task
  local target=$1 task
  case $target in
    validate-*) echo "${target#validate-}"; return ;;
    check-tiles-picture) echo tiles; return ;;
    check-*) echo "${target#check-}"; return ;;
    tiles-maker) echo tiles; return ;;
  esac
  for task in "${tasks[@]}"; do
    if [[ " ${solvers_of[$task]} " == *" $target "* ]]; then echo "$task"; return; fi
  done
}

# with_target TARGET BIN COMMAND...: runs the command (timeout, echo) with how
# the target's program runs from a bin folder appended; the target's input
# goes on standard input.
with_target() {
  local target=$1 bin=$2
  shift 2
  case $target in
    validate-*) "$@" "$bin/suite-validate" "${target#validate-}" ;;
    check-tiles-picture) "$@" "$bin/suite-check" tiles --picture "$fixtures/tiles-picture/test.txt" - ;;
    check-*)
      local fixture=$fixtures/${target#check-}
      "$@" "$bin/suite-check" "${target#check-}" --exit-codes 42 "$fixture/test.txt" "$fixture/test.a" "$fixture/feedback" ;;
    tiles-maker) "$@" "$bin/tiles-maker-front" ;;
    *) "$@" "$bin/$target" ;;
  esac
}

# with_fuzzer TARGET COMMAND...: runs the command (afl-fuzz, afl-tmin) with the
# target's fuzzing executable appended; a checker's runs from the folder of
# its fixed test, which it reads as test.txt and test.a.
with_fuzzer() {
  local target=$1
  shift
  case $target in
    tiles-maker) "$@" "$fuzzed/tiles-maker-front" ;;
    check-*) (cd "$fixtures/${target#check-}" && "$@" "$fuzzed/fuzz-$target") ;;
    *) "$@" "$fuzzed/fuzz-$target" ;;
  esac
}

# A checker's fixed test, in the folder named for the checker (TASK, or
# tiles-picture): of the first 20 small tests with their answers, the one with
# the longest answer within 4 KiB, so that the fuzzed outputs have many tokens
# to get wrong.
fixtures=$work/check-fixtures
make_fixture() {
  local task=$1 fixture=$fixtures/$2 best="" size best_size=-1 answer
  rm -rf "$fixture" "$fixture.all"
  "$release/suite-gen" "$task" --count 20 --canonical --answers --out "$fixture.all"
  for answer in "$fixture.all"/*.a; do
    size=$(wc -c <"$answer")
    if ((size <= 4096 && size > best_size)); then best=$answer best_size=$size; fi
  done
  mkdir -p "$fixture/feedback"
  cp "$best" "$fixture/test.a"
  cp "${best%.a}.txt" "$fixture/test.txt"
  rm -rf "$fixture.all"
}

# The picture checker's fixed test: of the first 20 small tile tests, the one
# with the largest picture within 4 KiB, since a puzzle without a solution has
# none.
make_picture_fixture() {
  local fixture=$fixtures/tiles-picture best="" size best_size=0 test
  rm -rf "$fixture" "$fixture.all"
  "$release/suite-gen" tiles --count 20 --canonical --out "$fixture.all"
  for test in "$fixture.all"/*.txt; do
    size=$("$release/tiles-layered" <"$test" 2>&1 >/dev/null | wc -c)
    if ((size <= 4096 && size > best_size)); then best=$test best_size=$size; fi
  done
  mkdir -p "$fixture"
  cp "$best" "$fixture/test.txt"
  rm -rf "$fixture.all"
}

# Seeds: the kit's examples and generated tests, runs 1 to seed_runs of each
# size class; a checker's are outputs on its fixed test.
make_seeds() {
  local target=$1 task=$2 seeds=$3
  rm -rf "$seeds"; mkdir -p "$seeds"
  if [[ $target == tiles-maker ]]; then
    printf 'a\0003\0004\0005' >"$seeds/generated.txt"
    printf 'e\0006\0008\00016' >"$seeds/sized.txt"
    printf '7' >"$seeds/seed-only.txt"
  elif [[ $target == check-tiles-picture ]]; then
    # The pictures that the drawing solvers make of the fixed test.
    make_picture_fixture
    for solver in tiles-layered tiles-picture; do
      "$release/$solver" <"$fixtures/tiles-picture/test.txt" 2>"$seeds/$solver" >/dev/null || true
    done
  elif [[ $target == check-* ]]; then
    # The answer, the same with CRLF line ends, and every solver's output on the test.
    make_fixture "$task" "$task"
    cp "$fixtures/$task/test.a" "$seeds/answer"
    sed 's/$/\r/' "$fixtures/$task/test.a" >"$seeds/answer-crlf"
    for solver in ${solvers_of[$task]}; do
      "$release/$solver" <"$fixtures/$task/test.txt" >"$seeds/$solver" 2>/dev/null || true
    done
  else
    "$seeder" "$task" "$seed_runs" "$release" "$seeds"
  fi
  # Seeds must be small and quick for the fuzzer.
  find "$seeds" -type f -size +64k -delete
}

declare -A executions speed paths found slow
stat_of() { sed -n "s/^$2 *: //p" "$1/default/fuzzer_stats" 2>/dev/null || echo 0; }
# The median of the executions a second that afl-fuzz records every few
# seconds of a campaign, whole; a campaign too short to have three such
# records gives its average instead.
median_speed() {
  local average
  average=$(stat_of "$1" execs_per_sec)
  awk -F', ' '!/^#/ { print $11 }' "$1/default/plot_data" 2>/dev/null | sort -g |
    awk -v average="$average" '{ v[NR] = $1 }
      END { if (NR < 3) printf "%.0f\n", average; else printf "%.0f\n", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Re-runs one input on the Release and sanitizer builds and keeps it with its reproduction.
keep_finding() {
  local target=$1 kind=$2 input=$3 dir=$4
  mkdir -p "$dir"
  cp "$input" "$dir/input"
  local build
  local -A bins=([release]=$release [sanitize]=$sanitized)
  for build in release sanitize; do
    set +e
    with_target "$target" "${bins[$build]}" timeout "$slow_limit" <"$dir/input" >"$dir/$build.out" 2>"$dir/$build.err"
    echo $? >"$dir/$build.status"
    set -e
  done
  {
    echo "#!/bin/sh"
    echo "# $kind found by fuzzing $target; run from the project root, with the Release and sanitizer builds that scripts/fuzz.sh made"
    echo "$(with_target "$target" build/bin echo) < $dir/input"
    echo "$(with_target "$target" build-sanitize/bin echo) < $dir/input"
  } >"$dir/reproduce.sh"
  chmod +x "$dir/reproduce.sh"
}

# The sanitizer's own out-of-memory abort on a huge claimed size: the Release
# build must end with the program's one error line instead.
release_fails_cleanly() {
  local target=$1 input=$2 out err status
  err=$(mktemp)
  set +e
  with_target "$target" "$release" timeout "$slow_limit" <"$input" >/dev/null 2>"$err"
  status=$?
  set -e
  local name=${target#validate-}
  [[ $target == validate-* ]] && name=suite-validate
  [[ $target == tiles-maker ]] && name=tiles-maker
  local ok=1
  if [[ $target == tiles-maker ]]; then
    [[ $status == 3 ]] && grep -q '^FAIL ' "$err" || ok=0
  elif [[ $target == check-* ]]; then
    # A checker's own failure is a fail, status 3, as judging systems read it.
    [[ $status == 3 && $(wc -l <"$err") == 1 ]] && grep -q "^suite-check: error: " "$err" || ok=0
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
  with_target "$target" "$release" timeout "$slow_limit" <"$input" 2>/dev/null | head -c $((30 * 1048576)) >/dev/null
  ((PIPESTATUS[0] != 124))
}

examine() {  # sorts a campaign's crashes and hangs into findings, slow runs and sanitizer out-of-memory
  local target=$1 out=$2
  local count=0 slow_runs=0 n=0 report
  for crash in "$out"/default/crashes/id:*; do
    [[ -e $crash ]] || continue
    n=$((n + 1))
    report=$(with_target "$target" "$sanitized" timeout 60 <"$crash" 2>&1 >/dev/null || true)
    if grep -q -E 'out of memory|allocation-size-too-big|requested allocation size|exceeds maximum supported size' <<<"$report" &&
       release_fails_cleanly "$target" "$crash"; then
      continue
    fi
    local minimised=$out/minimised-crash-$n
    with_fuzzer "$target" afl-tmin -q -m none -t "$exec_limit" -i "$crash" -o "$minimised" -- >/dev/null 2>&1 || cp "$crash" "$minimised"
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
      with_fuzzer "$target" afl-tmin -q -H -m none -t "$exec_limit" -i "$hang" -o "$minimised" -- >/dev/null 2>&1 || cp "$hang" "$minimised"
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

# The tokens of a text, one a line, in upper case, whether or not it ends with a line break.
tokens_of() { { cat "$1"; echo; } | tr -s ' \t\r\n\v\f' '\n' | sed '/^$/d' | tr '[:lower:]' '[:upper:]'; }

# Every queued output that the checker calls ok must hold the answer's tokens.
garbage_ok() {
  local target=$1 out=$2 fixture=$fixtures/${1#check-} status
  local expected=$out/expected-tokens
  tokens_of "$fixture/test.a" >"$expected"
  for output in "$out"/default/queue/id:*; do
    [[ -e $output ]] || continue
    status=0
    with_target "$target" "$release" timeout "$slow_limit" <"$output" >/dev/null 2>&1 || status=$?
    ((status == 42)) || continue
    if ! cmp -s "$expected" <(tokens_of "$output"); then
      found[$target]=$((found[$target] + 1))
      keep_finding "$target" "ok on a wrong output" "$output" "$findings/$target/ok-${found[$target]}"
    fi
  done
  return 0
}

# A campaign leaves TARGET.done beside its log when afl-fuzz ran to its end.
campaign() {
  local target=$1 task out seeds log=$work/$1.log
  task=$(task_of "$target")
  out=$work/$target
  seeds=$work/seeds/$target
  rm -rf "$out" "$work/$target.done"
  make_seeds "$target" "$task" "$seeds" >"$log" 2>&1
  if [[ -z $(ls -A "$seeds") ]]; then
    echo "fuzz.sh: no seeds for $target" >>"$log"
    return 1
  fi
  # Only the seeds that add to the coverage of the others: afl-fuzz runs every
  # seed a few times before it fuzzes, and the larger tests of a size class
  # mostly cover what the smaller ones do (pieces-marks kept 95 of 301).
  # afl-cmin's first run starts the program too: the beam solvers fill their
  # memo first, 0.1 s instrumented.
  local kept=$seeds.kept
  rm -rf "$kept"
  if ! with_fuzzer "$target" afl-cmin -i "$seeds" -o "$kept" -m none -t 1000 -- >>"$log" 2>&1 ||
     [[ -z $(ls -A "$kept") ]]; then
    kept=$seeds
  fi
  local status=0
  with_fuzzer "$target" afl-fuzz -i "$kept" -o "$out" -m none -t "$exec_limit+" -V "$seconds" -- \
    >>"$log" 2>&1 || status=$?
  if ((status)); then
    echo "fuzz.sh: afl-fuzz ended with status $status" >>"$log"
    return 1
  fi
  touch "$work/$target.done"
}

failed=()
summarise() {
  local target=$1 out=$work/$1
  if [[ ! -e $work/$target.done || ! -f $out/default/fuzzer_stats ]]; then
    failed+=("$target")
    executions[$target]='did not run' speed[$target]=- paths[$target]=- found[$target]=0 slow[$target]=-
    return 0
  fi
  executions[$target]=$(stat_of "$out" execs_done)
  speed[$target]=$(median_speed "$out")
  paths[$target]=$(stat_of "$out" corpus_count)
  examine "$target" "$out"
  [[ $target == validate-* ]] && differential "$target" "$out"
  [[ $target == check-* && $target != check-tiles-picture ]] && garbage_ok "$target" "$out"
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
printf '\n| target | executions | executions a second | paths | findings | slow |\n|---|---:|---:|---:|---:|---:|\n'
for target in "${targets[@]}"; do
  printf '| %s | %s | %s | %s | %s | %s |\n' "$target" "${executions[$target]}" "${speed[$target]}" "${paths[$target]}" \
    "${found[$target]}" "${slow[$target]}"
  total=$((total + found[$target]))
done
find "$findings" -depth -type d -empty -delete
for target in "${failed[@]}"; do
  if [[ -e $work/$target.log ]]; then
    echo "fuzz.sh: the campaign of $target did not run to its end; see build-fuzz/campaigns/$target.log" >&2
  else
    echo "fuzz.sh: no campaign of $target has run" >&2
  fi
done
((total)) && echo "fuzz.sh: $total findings, kept under fuzz-findings/" >&2
((total || ${#failed[@]})) && exit 1
echo "fuzz.sh: no findings"

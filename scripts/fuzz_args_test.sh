#!/usr/bin/env bash
# fuzz.sh's command-line checks, which come before it builds or installs
# anything: every bad command line ends with its one error line and status 2,
# --list prints the targets that a build's suite-stress derives from the kits,
# with status 0, and no command line leaves a file behind.
#   scripts/fuzz_args_test.sh BIN   BIN: a build's bin folder, with suite-stress
# fuzz.sh runs from a copy alone in a scratch project, which has no setup.sh
# and no CMakeLists.txt: a command line that slipped through the checks can
# neither install nor build, and shows as a wrong status or a new file.
set -euo pipefail
if (($# != 1)); then
  echo "usage: fuzz_args_test.sh BIN" >&2
  exit 2
fi
bin=$1
scripts=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
project=$scratch/project
fresh_project() {
  rm -rf "$project"
  mkdir -p "$project/scripts"
  cp "$scripts/fuzz.sh" "$project/scripts/"
}
fresh_project
layout=$(find "$project" | sort)

mapfile -t tasks < <("$bin/suite-stress" --tasks)
targets=$(
  for task in "${tasks[@]}"; do "$bin/suite-stress" "$task" --solvers; done
  echo tiles-maker
  printf 'validate-%s\n' "${tasks[@]}"
  printf 'check-%s\n' "${tasks[@]}"
  echo check-tiles-picture
)
processors=$(nproc)
warning="fuzz.sh: warning: --jobs $((processors + 1)) is more than the $processors processors: the campaigns share them, so their executions and times are not comparable"
number="wants a whole number from 1 to 999999999"

failures=0
checks=0
# check STATUS STDOUT STDERR ARGS...: one run of fuzz.sh, its output streams
# and status exact, and the scratch project as it was.
check() {
  local status=$1 stdout=$2 stderr=$3 got_status=0 got_stdout
  shift 3
  checks=$((checks + 1))
  got_stdout=$(timeout 10 "$project/scripts/fuzz.sh" "$@" 2>"$scratch/stderr") || got_status=$?
  local got_stderr
  got_stderr=$(cat "$scratch/stderr")
  if [[ $got_status != "$status" || $got_stdout != "$stdout" || $got_stderr != "$stderr" ]]; then
    printf 'fuzz_args_test: fuzz.sh %s\n  status %s, wanted %s\n  stderr: %s\n  wanted: %s\n' \
      "$*" "$got_status" "$status" "$got_stderr" "$stderr" >&2
    [[ $got_stdout == "$stdout" ]] || echo "  stdout differs from the wanted one" >&2
    failures=$((failures + 1))
  fi
  if [[ $(find "$project" | sort) != "$layout" ]]; then
    echo "fuzz_args_test: fuzz.sh $* left files behind:" >&2
    diff <(echo "$layout") <(find "$project" | sort) >&2 || true
    failures=$((failures + 1))
    fresh_project
  fi
}

check 2 "" "fuzz.sh: error: unknown target 'nosuch' (fuzz.sh --list lists them)" nosuch
check 2 "" "fuzz.sh: error: unknown target 'nosuch' (fuzz.sh --list lists them)" word-tail nosuch
check 2 "" "fuzz.sh: error: unknown target '' (fuzz.sh --list lists them)" ''
check 2 "" "fuzz.sh: error: target word-tail named twice" word-tail --seconds 5 word-tail
check 2 "" "fuzz.sh: error: --seconds $number, not 'abc'" --seconds abc word-tail
check 2 "" "fuzz.sh: error: --seconds $number, not '-5'" --seconds -5
check 2 "" "fuzz.sh: error: --seconds $number, not '0'" --seconds 0
check 2 "" "fuzz.sh: error: --seconds $number, not '1000000000'" --seconds 1000000000
check 2 "" "fuzz.sh: error: --seconds $number, not '--list'" --seconds --list
check 2 "" "fuzz.sh: error: --seconds wants a value" word-tail --seconds
check 2 "" "fuzz.sh: error: --jobs $number, not 'abc'" --jobs abc
check 2 "" "fuzz.sh: error: --jobs $number, not '0'" --jobs 0
check 2 "" "fuzz.sh: error: --jobs wants a value" --jobs
check 2 "" "fuzz.sh: error: --seeds $number, not '0'" --seeds 0 word-tail
check 2 "" "fuzz.sh: error: --seeds wants a value" --seeds
check 2 "" "fuzz.sh: error: unknown option --bogus" --bogus word-tail
check 2 "" "fuzz.sh: error: unknown option --bogus" --list --bogus
check 2 "" "fuzz.sh: error: --seconds $number, not 'abc'" --list --seconds abc
check 0 "$targets" "" --list
check 0 "$targets" "" --list --jobs "$processors" --seconds 007 --seeds 10
check 0 "$targets" "$warning" --jobs $((processors + 1)) --list

if ((failures)); then
  echo "fuzz_args_test: $failures of $checks checks failed" >&2
  exit 1
fi
echo "fuzz_args_test: $checks command lines of fuzz.sh checked"

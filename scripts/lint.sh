#!/usr/bin/env bash
# Keeps the house style: every C++ file laid out as .clang-format says, and
# clang-tidy's checks (.clang-tidy: likely bugs, needless copies, the naming
# convention) clean on every source file of the build, the tests included.
#   scripts/lint.sh            both, on the whole tree
#   scripts/lint.sh FILE...    clang-tidy on these files only
# Needs clang-format and clang-tidy (Debian packages of the same names).
set -euo pipefail
cd "$(dirname "$0")/.."

if (($# == 0)); then
  git ls-files -z '*.cpp' '*.hpp' '*.h' | xargs -0 clang-format --dry-run --Werror
  echo "clang-format: every file is formatted"
fi

# clang-tidy reads the compile commands of a configured build; nothing is built.
cmake -S . -B build-lint -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
if (($# == 0)); then
  mapfile -t sources < <(git ls-files '*.cpp')
else
  sources=("$@")
fi
report=$(mktemp)
trap 'rm -f "$report"' EXIT
status=0
printf '%s\0' "${sources[@]}" |
  xargs -0 -P "$(nproc)" -n 1 clang-tidy -p build-lint --quiet >"$report" 2>&1 || status=$?
# clang-tidy counts the warnings it suppressed in headers outside the project; only findings are shown.
grep -v -E '^[0-9]+ warnings? (generated|treated as errors?)\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^$' "$report" || true
if ((status != 0)); then
  echo "clang-tidy: findings above" >&2
  exit 1
fi
echo "clang-tidy: ${#sources[@]} files clean"

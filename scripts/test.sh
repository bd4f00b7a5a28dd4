#!/usr/bin/env bash
# Builds what is needed and runs the whole test suite.
#   scripts/test.sh             the Release build, in build/
#   scripts/test.sh --sanitize  the same suite with AddressSanitizer and
#                               UndefinedBehaviorSanitizer, in build-sanitize/
# Any further arguments go to ctest (for example -R tiles).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
flags=(-DCMAKE_BUILD_TYPE=Release)
if [[ ${1:-} == --sanitize ]]; then
  shift
  dir=build-sanitize
  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_SANITIZE=ON)
fi
jobs=$(nproc)
cmake -S . -B "$dir" "${flags[@]}" >/dev/null
cmake --build "$dir" -j"$jobs"
ctest --test-dir "$dir" -j"$jobs" --output-on-failure "$@"

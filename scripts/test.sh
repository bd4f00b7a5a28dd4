#!/usr/bin/env bash
# Builds what is needed and runs the whole test suite.
#   scripts/test.sh             the Release build, in build/
#   scripts/test.sh --sanitize  the same suite with AddressSanitizer and
#                               UndefinedBehaviorSanitizer, in build-sanitize/
#   --werror                    warnings stop the build (CI builds this way)
# The builds are the presets of CMakePresets.json. Any further arguments go to
# ctest (for example -R tiles).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=release
werror=OFF
while (($#)); do
  case $1 in
    --sanitize) preset=sanitize ;;
    --werror) werror=ON ;;
    *) break ;;
  esac
  shift
done
scripts/setup.sh test
jobs=$(nproc)
cmake --preset "$preset" -DSUITE_WERROR="$werror" >/dev/null
cmake --build --preset "$preset" -j"$jobs"
ctest --preset "$preset" -j"$jobs" "$@"

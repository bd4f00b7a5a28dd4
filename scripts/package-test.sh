#!/usr/bin/env bash
# Builds the Debian package from a built tree and checks it: every program of
# every task, every tool and every manual page, and the C++ runtime among its
# dependencies.
#   scripts/package-test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
bin=$build/bin
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 || {
  cat "$scratch/cpack.log"
  exit 1
}
deb=$(find "$scratch" -maxdepth 1 -name '*.deb' -print -quit)
[[ -n $deb ]] || { echo "no package in $scratch"; exit 1; }
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' >"$scratch/files"

# The programs the kits list, the generator and the tools.
programs=(tiles-maker suite-stress suite-gen suite-validate suite-check suite-judge suite-bench)
while read -r task; do
  while read -r solver; do programs+=("$solver"); done < <("$bin/suite-stress" "$task" --solvers)
done < <("$bin/suite-stress" --tasks)

missing=0
for program in "${programs[@]}"; do
  for file in "/usr/bin/$program" "/usr/share/man/man1/$program.1.gz"; do
    if ! grep -qx "$file" "$scratch/files"; then
      echo "missing from the package: $file"
      missing=1
    fi
  done
done
extra=$(grep -E '^/usr/bin/.' "$scratch/files" | grep -v -x -F -f <(printf '/usr/bin/%s\n' "${programs[@]}") || true)
if [[ -n $extra ]]; then
  echo "unexpected in the package: $extra"
  missing=1
fi
depends=$(dpkg-deb -f "$deb" Depends)
for runtime in libc6 libstdc++6 libgcc-s1; do
  if [[ $depends != *"$runtime"* ]]; then
    echo "the package does not depend on $runtime: $depends"
    missing=1
  fi
done
((missing == 0)) && echo "$(basename "$deb"): ${#programs[@]} programs with their manual pages; depends on $depends"
exit $missing

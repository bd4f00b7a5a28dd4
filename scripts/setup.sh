#!/usr/bin/env bash
# Installs the Debian packages that a job of the suite needs and that are
# missing, and nothing else.
#   scripts/setup.sh demo   the compiler, cmake and GoogleTest, which the build
#                           looks for even when it makes only the programs
#   scripts/setup.sh test   also ccache (the builds of a fresh clone after
#                           the first), help2man (manual pages), dpkg-dev (the
#                           package's dependencies) and python3 (the judge's
#                           report checks); then Chromium, which renders the
#                           judge's HTML report, when it can be installed
#                           (its test is skipped, with a note, when not),
#                           and OpenSSH's server and client, GNU parallel and
#                           rsync, which the test of shards over ssh runs
#                           (skipped, with a note, when they cannot be)
#   scripts/setup.sh ci     also clang-format and clang-tidy (scripts/lint.sh)
#                           and afl++ (scripts/fuzz.sh)
#   scripts/setup.sh bench  also bubblewrap, the yardstick of the judging
#                           benchmark (bench/judging.sh)
set -euo pipefail
job=${1:-test}
missing=()
need() {  # need PACKAGE CHECK...: the package when the check fails
  local package=$1; shift
  "$@" >/dev/null 2>&1 || missing+=("$package")
}
need g++ command -v g++
need cmake command -v cmake
need libgtest-dev test -f /usr/include/gtest/gtest.h
if [[ $job == test || $job == ci ]]; then
  need ccache command -v ccache
  need help2man command -v help2man
  need dpkg-dev command -v dpkg-shlibdeps
  need python3 command -v python3
fi
if [[ $job == bench ]]; then
  need bubblewrap command -v bwrap
fi
if [[ $job == ci ]]; then
  need clang-format command -v clang-format
  need clang-tidy command -v clang-tidy
  need afl++ command -v afl-clang-fast++
fi
# install PACKAGE...: as root, or through sudo.
install() {
  local command=(apt-get install -y --no-install-recommends "$@")
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "setup.sh: missing packages; as root: apt-get install $*" >&2
      return 1
    fi
    sudo apt-get update && sudo DEBIAN_FRONTEND=noninteractive "${command[@]}"
  else
    apt-get update && DEBIAN_FRONTEND=noninteractive "${command[@]}"
  fi
}
if ((${#missing[@]})); then
  install "${missing[@]}"
fi
if [[ $job == test || $job == ci ]] && ! command -v chromium >/dev/null; then
  install chromium ||
    echo "setup.sh: note: Chromium could not be installed; the test that renders the judge's HTML report is skipped" >&2
fi
if [[ $job == test || $job == ci ]]; then
  remote=()
  [[ -x /usr/sbin/sshd ]] || remote+=(openssh-server)
  command -v ssh >/dev/null || remote+=(openssh-client)
  command -v parallel >/dev/null || remote+=(parallel)
  command -v rsync >/dev/null || remote+=(rsync)
  if ((${#remote[@]})); then
    install "${remote[@]}" ||
      echo "setup.sh: note: ${remote[*]} could not be installed; the test of shards over ssh is skipped" >&2
  fi
fi

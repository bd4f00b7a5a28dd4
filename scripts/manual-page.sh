#!/usr/bin/env bash
# Writes the gzipped manual page of one program of the suite.
#   scripts/manual-page.sh PROGRAM OUTPUT.1.gz   made by help2man from --help and
#                                                --version; the name line is the
#                                                second line of --help
#   scripts/manual-page.sh --page PAGE.1 OUTPUT.1.gz   a page written by hand
set -euo pipefail
if [[ $1 == --page ]]; then
  gzip -9nc "$2" >"$3"
  exit
fi
program=$1 output=$2
summary=$("$program" --help | sed -n 2p)
# The example's command and output stay line by line (no filling).
help2man --no-info --section=1 --manual="Puzzle suite" --name="$summary" "$program" |
  awk '
    /^\.SS "Examples?:"/ { print; example = 1; next }
    example && /^\.(SS|SH)/ { print ".fi"; example = 0 }
    example && /^\.IP/ { print; print ".nf"; next }
    { print }
    END { if (example) print ".fi" }
  ' | gzip -9n >"$output"

# Timing whole commands in the benchmark scripts, which source this file.
# seconds_of COMMAND...: runs it and prints its wall time in seconds.
seconds_of() {
  local start end
  start=$(date +%s.%N)
  "$@"
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}
# median NUMBER...: the middle one (the upper of the two for an even count).
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }

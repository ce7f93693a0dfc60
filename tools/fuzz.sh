#!/usr/bin/env bash
# Runs each libFuzzer target for a bounded time over its committed seed corpus, all at once.
#   tools/fuzz.sh BUILD_DIR SECONDS TARGET...
# Exit status 0 when no target found a fault; the log of each is BUILD_DIR/fuzz-<target>.log.
set -uo pipefail
build=$1 seconds=$2
shift 2
root="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$build/crashes"
pids=()
for t in "$@"; do
  mkdir -p "$build/corpus/$t"
  # -rss_limit_mb: an input that makes the game allocate without bound is a fault too.
  ASAN_OPTIONS=detect_leaks=1 ALSOFT_DRIVERS=null \
    "$build/fuzz/fuzz_$t" "$build/corpus/$t" "$root/fuzz/corpus/$t" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$build/crashes/$t-" -print_final_stats=1 \
    > "$build/fuzz-$t.log" 2>&1 &
  pids+=($!)
done
status=0
i=0
for t in "$@"; do
  if wait "${pids[$i]}"; then
    echo "fuzz_$t: clean, $(grep -o 'stat::number_of_executed_units: [0-9]*' "$build/fuzz-$t.log" | grep -o '[0-9]*$') runs in ${seconds} s"
  else
    echo "fuzz_$t: FAULT, see $build/fuzz-$t.log and $build/crashes/"
    status=1
  fi
  i=$((i + 1))
done
exit $status

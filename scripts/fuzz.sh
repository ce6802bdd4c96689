#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/, clang with libFuzzer, ASan and UBSan, in
# build-fuzz/) and runs each for SECONDS (default 15), several at once.
# Fails when a target crashes, hangs, leaks or breaks one of its checks; the
# input that did it is kept as build-fuzz/findings/<target>/crash-*.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# A longer run is the same command with more seconds, e.g. scripts/fuzz.sh 600.
# Inputs a run found that reach new code stay in build-fuzz/corpus/<target>/;
# the seeds in fuzz/corpus/<target>/ are only read.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-15}"
shift $(( $# > 0 ? 1 : 0 ))
dir=build-fuzz
scripts/build.sh fuzz

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for source in fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

# Each target gets one core; as many run at once as there are cores (or FUZZ_JOBS).
# Files a target writes go to a temporary folder, in memory where there is one.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
if [ -z "${ASAN_SYMBOLIZER_PATH:-}" ] && [ -x /usr/bin/llvm-symbolizer-14 ]; then
  export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-14
fi
run_one() {
  local name="$1" seconds="$2" dir="$3"
  local corpus="$dir/corpus/$name" findings="$dir/findings/$name" log="$dir/logs/$name.log"
  mkdir -p "$corpus" "$findings" "$dir/logs"
  if "$dir/fuzz/fuzz_$name" "$corpus" "fuzz/corpus/$name" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1; then
    echo "ok      $name ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs)"
  else
    echo "FAILED  $name (see $log)"
    grep -m1 -E 'ERROR:|fuzz property broken|runtime error' "$log" || true
    return 1
  fi
}
export -f run_one
status=0
printf '%s\n' "${targets[@]}" | xargs -P "${FUZZ_JOBS:-$(nproc)}" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$dir" || status=1
exit "$status"

#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang in build-fuzz/ and runs each of them,
# first over its seed corpus (tests/fuzz/corpus/<target>), then for SECONDS more (default 60),
# as many at a time as the machine has cores (FUZZ_JOBS to change that).
#
#   scripts/fuzz.sh [seconds]
#
# New inputs that reach new code are kept in build-fuzz/corpus/<target>/ (not in the
# repository); a crash, leak or time-out is kept as build-fuzz/crashes/<target>-<kind>-<hash>
# and makes the script fail. Each target's executions and coverage are in the summary.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-60}
jobs=${FUZZ_JOBS:-$(nproc)}

launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKOLITOR_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" >/dev/null
cmake --build build-fuzz --target fuzz_all -j "$jobs"

out=build-fuzz/fuzz-logs
mkdir -p "$out" build-fuzz/crashes
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:allocator_may_return_null=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Saves sync every file; on a memory file system that costs nothing.
if [[ -z "${TMPDIR:-}" && -d /dev/shm && -w /dev/shm ]]; then export TMPDIR=/dev/shm; fi

run_one() {
  local target=$1 seconds=$2 name=${1#fuzz_}
  local work=build-fuzz/corpus/$name
  mkdir -p "$work"
  # The sound libraries print a line for every damaged file; libFuzzer and the sanitizers keep
  # their own copy of stderr, so their reports still come through.
  local quiet=()
  case $name in wav_file|ogg_file) quiet=(-close_fd_mask=2) ;; esac
  # -timeout: one input taking longer is a hang; -rss_limit_mb: a reader asking for gigabytes
  # is a fault, not a machine to wait for.
  if build-fuzz/tests/fuzz/"$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
      -max_len=65536 -print_final_stats=1 -artifact_prefix=build-fuzz/crashes/"$name"- "${quiet[@]}" \
      "$work" tests/fuzz/corpus/"$name" >"$out/$name.log" 2>&1; then
    echo "ok     $name"
  else
    echo "FAILED $name (see $out/$name.log)"
    return 1
  fi
}
export -f run_one
export out

targets=$(find build-fuzz/tests/fuzz -maxdepth 1 -type f -executable -name 'fuzz_*' -printf '%f\n' | sort)
status=0
printf '%s\n' $targets | xargs -P "$jobs" -I{} bash -c 'run_one {} '"$seconds" || status=1

echo
printf '%-20s %14s %10s %10s\n' target executions coverage features
for t in $targets; do
  name=${t#fuzz_}
  log=$out/$name.log
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  cov=$(grep -oE '(#[0-9]+|INITED|DONE).*cov: [0-9]+' "$log" | tail -1 | grep -oE 'cov: [0-9]+' | grep -o '[0-9]*' || true)
  ft=$(grep -oE 'ft: [0-9]+' "$log" | tail -1 | grep -o '[0-9]*' || true)
  printf '%-20s %14s %10s %10s\n' "$name" "${execs:-?}" "${cov:-?}" "${ft:-?}"
done
exit $status

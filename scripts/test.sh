#!/usr/bin/env bash
# Installs what is missing, builds Skolitor with the sanitizers in build-test/ and runs
# every test with ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/deps.sh

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSKOLITOR_SANITIZE=ON
cmake --build build-test -j "$(nproc)"

# A sound server with a null sink, so playback tests run through a real server.
if command -v pulseaudio >/dev/null 2>&1; then
  if ! pulseaudio --check 2>/dev/null; then
    pulseaudio -D --exit-idle-time=-1 -n --load=module-null-sink \
      --load=module-native-protocol-unix >/dev/null 2>&1 || true
  fi
fi

export QT_QPA_PLATFORM="offscreen:configfile=$root/tests/offscreen.json"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

cd build-test
ctest --output-on-failure -j "$(nproc)" --timeout 300

# --- Fuzzing -------------------------------------------------------------------------------
# Every reader's fuzz target over its seed corpus and a few seconds more: a reader that starts
# crashing, leaking or hanging fails the run.
cd "$root"
bash scripts/fuzz.sh 5

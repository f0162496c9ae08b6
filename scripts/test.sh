#!/usr/bin/env bash
# Installs what is missing, builds Skolitor with the sanitizers in build-test/ and runs
# every test with ctest, then every fuzz target over its seed corpus; ends with one line that
# sums up the whole run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/deps.sh

# The benchmarks are compiled, so that they keep up with the code, but not linked: the test run
# starts none of them.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSKOLITOR_SANITIZE=ON -DSKOLITOR_BENCH_COMPILE_ONLY=ON
cmake --build build-test -j "$(nproc)"

# A sound server with a null sink, so playback tests run through a real server. One that was
# already running is left alone; the one started here is stopped at the end.
started_pulseaudio=""
stop_what_we_started() {
  if [[ -n $started_pulseaudio ]]; then pulseaudio --kill 2>/dev/null || true; fi
}
trap stop_what_we_started EXIT
if command -v pulseaudio >/dev/null 2>&1; then
  if ! pulseaudio --check 2>/dev/null; then
    if pulseaudio -D --exit-idle-time=-1 -n --load=module-null-sink \
        --load=module-native-protocol-unix >/dev/null 2>&1; then
      started_pulseaudio=1
    fi
  fi
fi

export QT_QPA_PLATFORM="offscreen:configfile=$root/tests/offscreen.json"
# The leak checker of this toolchain can crash ("Tracer caught signal 11") while it walks the
# thread-local blocks of modules loaded at run time (the sound module, Qt's plugins); those
# blocks are not tracked, which only matters for memory nothing but such a block points to.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

junit=$root/build-test/ctest-results.xml
rm -f "$junit"
ctest_status=0
(cd build-test && ctest --output-on-failure -j "$(nproc)" --timeout 300 --output-junit "$junit") || ctest_status=$?

# --- Fuzzing -------------------------------------------------------------------------------
# Every reader's fuzz target over its seed corpus and a few seconds more: a reader that starts
# crashing, leaking or hanging fails the run.
fuzz_log=$root/build-fuzz/fuzz-summary.txt
mkdir -p build-fuzz
fuzz_status=0
bash scripts/fuzz.sh 5 | tee "$fuzz_log" || fuzz_status=$?

# --- Summary -------------------------------------------------------------------------------
python3 - "$junit" "$fuzz_log" "$ctest_status" "$fuzz_status" <<'PY'
import os, sys, xml.etree.ElementTree as ET
junit, fuzz_log, ctest_status, fuzz_status = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
passed = failed = skipped = 0
if os.path.exists(junit):
    for case in ET.parse(junit).getroot().iter("testcase"):
        status = case.get("status", "")
        if case.find("failure") is not None or status == "fail":
            failed += 1
        elif case.find("skipped") is not None or status in ("notrun", "disabled"):
            skipped += 1
        else:
            passed += 1
elif ctest_status:
    failed = 1  # ctest itself failed before it could report a test
fuzz_ok = fuzz_failed = 0
if os.path.exists(fuzz_log):
    for line in open(fuzz_log, encoding="utf-8", errors="replace"):
        if line.startswith("ok "):
            fuzz_ok += 1
        elif line.startswith("FAILED "):
            fuzz_failed += 1
if fuzz_status and not fuzz_failed:
    fuzz_failed = 1  # the fuzz build or run broke before a target reported
print()
print("ctest: %d passed, %d failed, %d skipped; fuzz targets: %d ok, %d failed"
      % (passed, failed, skipped, fuzz_ok, fuzz_failed))
print("Summary: %d passed, %d failed, %d skipped" % (passed + fuzz_ok, failed + fuzz_failed, skipped))
PY

if ((ctest_status || fuzz_status)); then exit 1; fi

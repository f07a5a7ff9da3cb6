#!/usr/bin/env bash
# Everything `make test` does: build all presets, run the native tests (also
# under ASan and UBSan), the Windows tests of both Windows presets under Wine,
# the release zips from a fresh Wine prefix, and a short fuzz smoke run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/build.sh native sanitize win32 win64 fuzz

jobs="${JOBS:-$(nproc)}"
run_ctest() { ctest --test-dir "build/$1" --output-on-failure -j "$jobs" --timeout 600; }

echo "== tests: native"
run_ctest native
echo "== tests: native under AddressSanitizer and UndefinedBehaviorSanitizer"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_ctest sanitize
source scripts/wine-env.sh
ensure_wine_prefix
for preset in win32 win64; do
    echo "== tests: $preset under Wine"
    scripts/with-display.sh ctest --test-dir "build/$preset" --output-on-failure --timeout 900
done
echo "== release zips, unpacked and run from a fresh Wine prefix"
scripts/dist.sh
scripts/with-display.sh scripts/dist-test.sh
echo "== fuzz smoke run"
FUZZ_SECONDS="${FUZZ_SECONDS:-5}" scripts/fuzz.sh
echo "== all tests passed"

#!/usr/bin/env bash
# Everything `make test` does: build all presets, run the native tests (also
# under ASan and UBSan), the Windows tests of both Windows presets under Wine,
# the release zips from a fresh Wine prefix, and a short fuzz smoke run.
#
# The presets are built one after the other, each with all cores; a preset's
# tests start as soon as its build is done and run beside the next builds.
# Each Windows preset runs in a Wine prefix and on an X display of its own
# (a Wine server serves one prefix, and these runners keep it busy), its
# runners split into shards that CTest runs side by side. Every stage writes
# its output to build/test-logs/<stage>.log, shown when the stage ends; a
# table of the stages' times ends the run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs="${JOBS:-$(nproc)}"
logs="$root/build/test-logs"
rm -rf "$logs"
mkdir -p "$logs"
run_start=$(date +%s.%N)
stages=()
pids=()

# stage NAME COMMAND...: runs the command, its output to the stage's log,
# shown when it fails.
stage() {
    local name=$1 log="$logs/$1.log" start rc=0
    shift
    start=$(date +%s.%N)
    "$@" >"$log" 2>&1 || rc=$?
    echo "$start $(date +%s.%N) $rc" >"$logs/$name.time"
    if [ "$rc" -ne 0 ]; then
        cat "$log"
        echo "== $name FAILED (exit $rc)"
    else
        echo "== $name: done"
    fi
    return "$rc"
}
foreground_stage() {
    stages+=("$1")
    echo "== $1"
    stage "$@"
}
# The same, beside what follows.
background_stage() {
    stages+=("$1")
    echo "== $1 (beside what follows)"
    stage "$@" &
    pids+=($!)
}

# The tests of one built preset.
native_tests() {
    # Each run has its own temporary folder: some tests use fixed file names there.
    mkdir -p "build/$1/tmp"
    TMPDIR="$root/build/$1/tmp" ctest --test-dir "build/$1" --output-on-failure -j "$jobs" --timeout 600
}
wine_tests() {
    export FE_WINEPREFIX="$root/build/wine-$1"
    source scripts/wine-env.sh
    scripts/with-display.sh ctest --test-dir "build/$1" --output-on-failure -j "$jobs" --timeout 900
}
copy_wine_prefixes() {
    source scripts/wine-env.sh
    copy_wine_prefix "$root/build/wine-win32" && copy_wine_prefix "$root/build/wine-win64"
}
sanitized_tests() { ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 native_tests sanitize; }
fuzz_smoke() { FUZZ_SECONDS="${FUZZ_SECONDS:-5}" scripts/fuzz.sh; }
dist_tests() { scripts/with-display.sh scripts/dist-test.sh; }

failed=0
# build PRESET && start its tests: nothing more starts once a build failed.
build() { [ $failed -eq 0 ] && { foreground_stage "build $1" scripts/build.sh "$1" || { failed=1; false; }; }; }

background_stage "wine prefixes" copy_wine_prefixes
prefixes=${pids[0]}  # waited for before the Windows tests
pids=()
# The Windows runners take longest: their builds come first.
if build win32; then
    if wait "$prefixes"; then background_stage "tests win32" wine_tests win32; else failed=1; fi
    prefixes=""
fi
if build win64; then background_stage "tests win64" wine_tests win64; fi
if build native; then background_stage "tests native" native_tests native; fi
# The fuzz smoke run keeps to one core for its fixed time: beside the
# sanitize build it costs little; the sanitized tests, using every core, end
# the run instead.
if build fuzz; then background_stage "fuzz smoke" fuzz_smoke; fi
if build sanitize; then background_stage "tests sanitize" sanitized_tests; fi
# The zips of the builds above, unpacked and run from a fresh prefix.
if [ $failed -eq 0 ]; then
    if foreground_stage "release zips" scripts/dist.sh; then
        background_stage "release zips run" dist_tests
    else
        failed=1
    fi
fi
for pid in $prefixes "${pids[@]}"; do wait "$pid" || failed=1; done

echo
echo "stage                       start     end  seconds"
for name in "${stages[@]}"; do
    [ -f "$logs/$name.time" ] || continue
    read -r start end rc <"$logs/$name.time"
    awk -v n="$name" -v s="$start" -v e="$end" -v r="$run_start" -v rc="$rc" \
        'BEGIN { printf "%-24s %8.0f %7.0f %8.1f%s\n", n, s - r, e - r, e - s, rc == 0 ? "" : "  FAILED" }'
done
awk -v r="$run_start" -v e="$(date +%s.%N)" 'BEGIN { printf "%-24s %8s %7.0f %8.1f\n", "make test", "", e - r, e - r }'
if [ $failed -ne 0 ]; then
    echo "== some tests FAILED"
    exit 1
fi
echo "== all tests passed"

#!/usr/bin/env bash
# Runs every libFuzzer target for FUZZ_SECONDS (default 60) each, with its
# corpus under build/fuzz-corpus/<target>, seeded from the fixture builder
# (make_fuzz_seeds). Any crash, hang or sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
[ -d build/fuzz ] || scripts/build.sh fuzz
build/fuzz/bin/make_fuzz_seeds build/fuzz-corpus
# The JSON patch target needs room for deeply nested documents.
max_len() {
    case "$1" in
        json_patch_fuzz) echo 262144 ;;
        *) echo 0 ;;  # libFuzzer's own choice
    esac
}
status=0
for target in build/fuzz/bin/*_fuzz; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    corpus="build/fuzz-corpus/$name"
    mkdir -p "$corpus"
    echo "-- $name for ${seconds}s"
    if ! "$target" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len="$(max_len "$name")" \
            -print_final_stats=0 >"build/fuzz-corpus/$name.log" 2>&1; then
        tail -n 40 "build/fuzz-corpus/$name.log"
        status=1
    fi
done
exit $status

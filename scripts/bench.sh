#!/usr/bin/env bash
# `make bench`: the core benchmarks (native, Google Benchmark), then the
# editor's timing runner under Wine: the real 32-bit main window on a
# full-size PES21 file beside the floor of a bare window (bench/ui).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh native win32
echo "== core benchmarks"
build/native/bin/fe_bench
echo "== editor under Wine (32-bit)"
# The tests' Wine prefix: the editor and the floor are timed with the same fonts.
source scripts/wine-env.sh
ensure_wine_prefix
cd build/win32/bin
scripts_dir=../../../scripts
"$scripts_dir/with-display.sh" wine editor_timing.exe "${BENCH_ROUNDS:-15}"

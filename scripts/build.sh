#!/usr/bin/env bash
# Configures and builds the named presets (default: native, win32, win64).
set -euo pipefail
cd "$(dirname "$0")/.."
presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(native win32 win64)
jobs="${JOBS:-$(nproc)}"
for preset in "${presets[@]}"; do
    echo "== build $preset"
    if [ ! -f "build/$preset/CMakeCache.txt" ]; then cmake --preset "$preset" >/dev/null; fi
    targets=()
    # The fuzz preset is only for its fuzz targets.
    if [ "$preset" = fuzz ]; then
        targets=(--target load_fuzz decrypt_fuzz squad_file_fuzz json_patch_fuzz make_fuzz_seeds)
    fi
    cmake --build "build/$preset" -j "$jobs" "${targets[@]}"
done

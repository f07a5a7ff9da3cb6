#!/usr/bin/env bash
# `make dist`: builds both Windows presets and packs each into
# dist/Mirvo12-Friendlies-Editor-<version>-win32.zip / -win64.zip.
set -euo pipefail
cd "$(dirname "$0")/.."
for preset in win32 win64; do
    if [ ! -f "build/$preset/CMakeCache.txt" ]; then cmake --preset "$preset" >/dev/null; fi
    cmake --build "build/$preset" -j "${JOBS:-$(nproc)}" --target dist
done
ls -l dist/*.zip

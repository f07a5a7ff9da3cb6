#!/usr/bin/env bash
# `make run`: builds and runs the main job on the PES21 demo file.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh native
demo=build/demo/PES21_EDIT00000000
if build/native/bin/fedit --help 2>/dev/null | grep -q '^  aatf'; then
    build/native/bin/fedit aatf --pes 21 "$demo" || true
else
    build/native/bin/fedit info --pes 21 "$demo"
fi

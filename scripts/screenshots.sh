#!/usr/bin/env bash
# `make screenshots`: pictures of the editor's three tabs at the start size
# and at 1.5 times the reference client height, under Wine in a virtual
# desktop (which draws the title bar), saved to build/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/build.sh win32 >/dev/null
out="$root/build/screenshots"
mkdir -p "$out"
source scripts/gui-wine.sh
source scripts/display.sh

# A screen of our own, large enough for the 1.5 size.
start_own_display 2000x1200

tabs=(stats appearance team)
# name, client height, virtual desktop size (the window sits at 20, 20)
sizes=("start 0 1310x750" "scale1.5 963 1940x1090")
cd build/win32/bin
for size in "${sizes[@]}"; do
    read -r size_name height desktop <<<"$size"
    for tab in 0 1 2; do
        picture="$out/${tabs[$tab]}-$size_name.png"
        wine explorer "/desktop=shot,$desktop" ui_snapshot.exe "$tab" "$height" >/dev/null 2>&1 &
        sleep "${SCREENSHOT_WAIT:-12}"
        import -window root -crop "$desktop+0+0" +repage "$picture"
        wineserver -k >/dev/null 2>&1 || true
        wineserver -w >/dev/null 2>&1 || true
        echo "saved $picture"
    done
done

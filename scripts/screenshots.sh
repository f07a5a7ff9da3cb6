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
# A prefix of its own: the font replacement below slows the UI tests threefold.
export FE_WINEPREFIX="${FE_WINEPREFIX:-$root/build/wine-gui}"
source scripts/wine-env.sh
ensure_wine_prefix
# Wine has no "Segoe UI"; Carlito (Debian's fonts-crosextra-carlito) is close
# enough in its metrics that the labels fit as they do on Windows.
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Segoe UI' /d "${FE_UI_FONT:-Carlito}" /f >/dev/null 2>&1

# A screen of our own, large enough for the 1.5 size.
number=90
while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
Xvfb ":$number" -screen 0 2000x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
stop_all() {
    wineserver -k >/dev/null 2>&1 || true
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
}
trap stop_all EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
export DISPLAY=":$number"

tabs=(stats appearance team)
# name, client height, virtual desktop size (the window sits at 20, 20)
sizes=("start 0 1310x750" "scale1.5 963 1940x1090")
cd build/win32/bin
for size in "${sizes[@]}"; do
    read -r size_name height desktop <<<"$size"
    for tab in 0 1 2; do
        picture="$out/${tabs[$tab]}-$size_name.png"
        wine explorer "/desktop=shot,$desktop" ui_snapshot.exe "$tab" "$height" >/dev/null 2>&1 &
        sleep "${SCREENSHOT_WAIT:-6}"
        import -window root -crop "$desktop+0+0" +repage "$picture"
        wineserver -k >/dev/null 2>&1 || true
        wineserver -w >/dev/null 2>&1 || true
        echo "saved $picture"
    done
done

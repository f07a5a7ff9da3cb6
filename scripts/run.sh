#!/usr/bin/env bash
# `make run`: builds the 32-bit Windows editor and starts it under Wine. With
# no DISPLAY it runs in an Xvfb of its own, saves a screenshot to
# build/screenshots/run.png, stops the editor and says where the picture is.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/build.sh win32
# A prefix of its own: the font replacement below slows the UI tests threefold.
export FE_WINEPREFIX="${FE_WINEPREFIX:-$root/build/wine-gui}"
source scripts/wine-env.sh
ensure_wine_prefix
# Wine has no "Segoe UI"; Carlito (fonts-crosextra-carlito) fits the labels as on Windows.
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Segoe UI' /d "${FE_UI_FONT:-Carlito}" /f >/dev/null 2>&1
cd build/win32/bin  # the editor looks for lib\sound.wav from here

if [ -n "${DISPLAY:-}" ]; then
    exec wine FriendliesEditor.exe
fi

number=90
while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
Xvfb ":$number" -screen 0 1400x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
stop_all() {
    wineserver -k >/dev/null 2>&1 || true
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
}
trap stop_all EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
export DISPLAY=":$number"

# A virtual desktop: Wine draws the title bar itself, as no window manager runs here.
wine explorer /desktop=mirvo12,1310x750 FriendliesEditor.exe >/dev/null 2>&1 &
sleep "${SCREENSHOT_WAIT:-6}"
mkdir -p "$root/build/screenshots"
picture="$root/build/screenshots/run.png"
import -window root -crop 1310x750+0+0 +repage "$picture"
echo "The editor ran under Wine without a display; its window is in $picture"

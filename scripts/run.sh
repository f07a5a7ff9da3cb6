#!/usr/bin/env bash
# `make run`: builds the 32-bit Windows editor and starts it under Wine with
# the PES21 demo league open (a fresh copy in build/run/, so that what is
# saved there never touches the demo files). With no DISPLAY it runs in an
# Xvfb of its own, saves a screenshot to build/screenshots/run.png, stops the
# editor and says where the picture is.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/build.sh win32
# The demo files come from the native build.
if [ ! -f build/native/CMakeCache.txt ]; then cmake --preset native >/dev/null; fi
cmake --build build/native -j "${JOBS:-$(nproc)}" --target demo_files
mkdir -p build/run
cp build/demo/PES21_EDIT00000000 build/run/EDIT00000000
source scripts/gui-wine.sh
source scripts/display.sh
cd build/win32/bin  # the editor looks for lib\sound.wav from here
league=$(winepath -w "$root/build/run/EDIT00000000" 2>/dev/null)

if [ -n "${DISPLAY:-}" ]; then
    exec wine FriendliesEditor.exe --pes 21 "$league"
fi

start_own_display 1400x800

# A virtual desktop: Wine draws the title bar itself, as no window manager runs here.
wine explorer /desktop=mirvo12,1310x780 FriendliesEditor.exe --pes 21 "$league" >/dev/null 2>&1 &
sleep "${SCREENSHOT_WAIT:-12}"
mkdir -p "$root/build/screenshots"
picture="$root/build/screenshots/run.png"
import -window root -crop 1310x780+0+0 +repage "$picture"
echo "The editor ran under Wine without a display; its window is in $picture"

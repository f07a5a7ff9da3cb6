#!/usr/bin/env bash
# The release zips as a user gets them: each is unpacked into an empty folder
# of a fresh Wine prefix (build/wine-dist, made anew each run), and from
# there fedit.exe reads a demo file and the editor starts and shows its main
# window. Needs an X display (scripts/with-display.sh) and the native build's
# demo files.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
demo="$root/build/demo/PES21_EDIT00000000"
[ -f "$demo" ] || { echo "dist-test: no demo file $demo (build the native preset first)" >&2; exit 1; }
zips=(dist/Mirvo12-Friendlies-Editor-*-win32.zip dist/Mirvo12-Friendlies-Editor-*-win64.zip)
for zip in "${zips[@]}"; do [ -f "$zip" ] || { echo "dist-test: $zip is missing (make dist)" >&2; exit 1; }; done

export FE_WINEPREFIX="$root/build/wine-dist"
rm -rf "$FE_WINEPREFIX"
source scripts/wine-env.sh
ensure_wine_prefix
editor_pid=""
stop_editor() {
    if [ -n "$editor_pid" ]; then kill "$editor_pid" 2>/dev/null || true; fi
    wineserver -k >/dev/null 2>&1 || true  # this run's own prefix only
}
trap stop_editor EXIT

fail() { echo "dist-test: $*" >&2; exit 1; }

for zip in "${zips[@]}"; do
    name=$(basename "$zip" .zip)
    version=${name#Mirvo12-Friendlies-Editor-}
    version=${version%-win*}
    folder="$WINEPREFIX/drive_c/$name"
    mkdir "$folder"
    unzip -q "$zip" -d "$folder"
    for f in FriendliesEditor.exe fedit.exe lib/libpesXcrypter.dll README.txt LICENSE.txt; do
        [ -f "$folder/$f" ] || fail "$name lacks $f"
    done
    [ "$(find "$folder" -type f | wc -l)" -eq 5 ] || fail "$name holds more than its five files"
    cp "$demo" "$folder/EDIT00000000"
    cd "$folder"

    info=$(wine fedit.exe info --pes 21 EDIT00000000 | tr -d '\r') || fail "$name: fedit.exe info failed"
    grep -qx "generation: PES21" <<<"$info" || fail "$name: fedit.exe info printed: $info"
    grep -qx "teams: 8" <<<"$info" || fail "$name: fedit.exe info printed: $info"

    wine FriendliesEditor.exe >/dev/null 2>&1 &
    editor_pid=$!
    window=""
    for _ in $(seq 120); do
        window=$(xdotool search --onlyvisible --name "^Mirvo12 Friendlies Editor $version\$" 2>/dev/null | head -1 || true)
        [ -n "$window" ] && break
        kill -0 "$editor_pid" 2>/dev/null || fail "$name: the editor ended before showing its window"
        sleep 0.25
    done
    [ -n "$window" ] || fail "$name: no window titled \"Mirvo12 Friendlies Editor $version\" within 30 s"
    xwininfo -id "$window" | grep -q "Map State: IsViewable" || fail "$name: the main window is not shown"
    kill "$editor_pid" 2>/dev/null || true
    wineserver -k >/dev/null 2>&1 || true
    wait "$editor_pid" 2>/dev/null || true
    editor_pid=""
    cd "$root"
    echo "dist-test: $name unpacks and runs"
done

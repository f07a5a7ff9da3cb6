#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's prefix (CTest's
# cross-compiling emulator for the win32 and win64 presets).
#
# A shard of a test runner (FE_WINE_SHARD names it; cmake/wine_shards.cmake)
# runs in a copy of the prefix and on an X display of its own: the shards of
# a runner run side by side, and in one prefix they would share one desktop
# (each one's windows in the way of another's hit tests), one temporary
# folder and one Wine server.
set -euo pipefail
scripts_dir=$(dirname "$0")
source "$scripts_dir/wine-env.sh"
ensure_wine_prefix
if [ -z "${FE_WINE_SHARD:-}" ]; then exec wine "$@"; fi
shard_prefix="$WINEPREFIX.shards/$FE_WINE_SHARD"
copy_wine_prefix "$shard_prefix"
export WINEPREFIX="$shard_prefix"
unset DISPLAY
source "$scripts_dir/display.sh"
start_own_display 1600x1200  # tall enough for the layout tests at 1.5 times with the status bar; stopped, with this prefix's Wine server, on exit
wine "$@"

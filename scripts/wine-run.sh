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
# claim_one_cpu: keeps this shard (Wine, its server and its display) on one
# of the CPUs we may use, one that no other shard holds when there is one.
# A Wine program and its server trade a message for almost every call the
# program makes; on two CPUs each trade wakes the other one up, which made
# the form tests several times slower than on one.
claim_one_cpu() {
    local part cpu cpus=() claims="$wine_root/build/cpu-claims"
    for part in $(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status | tr , ' '); do
        for ((cpu = ${part%-*}; cpu <= ${part#*-}; cpu++)); do cpus+=("$cpu"); done
    done
    [ ${#cpus[@]} -gt 1 ] || return 0
    mkdir -p "$claims"
    local claimed=${cpus[RANDOM % ${#cpus[@]}]}
    for cpu in "${cpus[@]}"; do
        exec {claim_fd}>"$claims/$cpu"
        if flock -n "$claim_fd"; then claimed=$cpu; break; fi
        exec {claim_fd}>&-
    done
    taskset -pc "$claimed" $$ >/dev/null
}
[ "${FE_WINE_ONE_CPU:-1}" = 1 ] && claim_one_cpu
shard_prefix="$WINEPREFIX.shards/$FE_WINE_SHARD"
copy_wine_prefix "$shard_prefix"
export WINEPREFIX="$shard_prefix"
unset DISPLAY
source "$scripts_dir/display.sh"
start_own_display 1600x1200  # tall enough for the layout tests at 1.5 times with the status bar; stopped, with this prefix's Wine server, on exit
wine "$@"

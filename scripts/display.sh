# Sourced by the scripts that need an X display of their own.
#
# start_own_display WIDTHxHEIGHT: starts Xvfb on a free display number,
# exports DISPLAY, and stops it by its PID (with the Wine server of
# WINEPREFIX, when one is set) when the calling script exits.
start_own_display() {
    local number=""
    # Xvfb takes the free number itself (no race with displays started at the
    # same moment) and writes it once it accepts clients.
    exec {own_xvfb_fd}< <(exec Xvfb -displayfd 1 -screen 0 "${1}x24" -nolisten tcp 2>/dev/null)
    own_xvfb_pid=$!
    trap stop_own_display EXIT
    if ! read -r -t 20 number <&"$own_xvfb_fd" || [ -z "$number" ]; then
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=":$number"
}

stop_own_display() {
    if [ -n "${WINEPREFIX:-}" ]; then wineserver -k >/dev/null 2>&1 || true; fi
    kill "$own_xvfb_pid" 2>/dev/null || true
    wait "$own_xvfb_pid" 2>/dev/null || true
}

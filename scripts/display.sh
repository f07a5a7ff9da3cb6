# Sourced by the scripts that need an X display of their own.
#
# start_own_display WIDTHxHEIGHT: starts Xvfb on a free display number,
# exports DISPLAY, and stops it by its PID (with the Wine server of
# WINEPREFIX, when one is set) when the calling script exits.
start_own_display() {
    local number=90
    while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
    Xvfb ":$number" -screen 0 "${1}x24" -nolisten tcp >/dev/null 2>&1 &
    own_xvfb_pid=$!
    trap stop_own_display EXIT
    for _ in $(seq 50); do
        [ -e "/tmp/.X11-unix/X$number" ] && break
        kill -0 "$own_xvfb_pid" 2>/dev/null || { echo "Xvfb did not start" >&2; return 1; }
        sleep 0.1
    done
    export DISPLAY=":$number"
}

stop_own_display() {
    if [ -n "${WINEPREFIX:-}" ]; then wineserver -k >/dev/null 2>&1 || true; fi
    kill "$own_xvfb_pid" 2>/dev/null || true
    wait "$own_xvfb_pid" 2>/dev/null || true
}

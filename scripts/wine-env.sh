# Sourced by the scripts that run Windows programs: Wine in the project's own
# prefix under build/ (never the user's ~/.wine), created on first use.
wine_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX="${FE_WINEPREFIX:-$wine_root/build/wine}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"  # no Mono or Gecko installer prompts

ensure_wine_prefix() {
    if [ -f "$WINEPREFIX/system.reg" ]; then return 0; fi
    mkdir -p "$(dirname "$WINEPREFIX")"
    # Several test runners may start at once: one creates the prefix.
    (
        flock 9
        if [ ! -f "$WINEPREFIX/system.reg" ]; then
            echo "creating the Wine prefix $WINEPREFIX" >&2
            wineboot -i >/dev/null 2>&1 || true
            wineserver -w || true
        fi
    ) 9>"$WINEPREFIX.lock"
}

# Sourced by the scripts that run Windows programs: Wine in the project's own
# prefix under build/ (never the user's ~/.wine), created on first use.
wine_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX="${FE_WINEPREFIX:-$wine_root/build/wine}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"  # no Mono or Gecko installer prompts

# In the tests' prefixes windows are left unmanaged: there is no window
# manager on the test display, and Wine waits two seconds for one whenever a
# managed window is hidden or closed (every dialog of the tests). `make run`
# and `make screenshots` keep them managed (FE_WINE_UNMANAGED=0,
# scripts/gui-wine.sh): on a person's desktop the window manager frames them.
wine_prefix_ready() {
    [ -f "$WINEPREFIX/system.reg" ] || return 1
    if grep -q '^"Managed"="N"' "$WINEPREFIX/user.reg" 2>/dev/null; then
        [ "${FE_WINE_UNMANAGED:-1}" = 1 ]
    else
        [ "${FE_WINE_UNMANAGED:-1}" != 1 ]
    fi
}

ensure_wine_prefix() {
    if wine_prefix_ready; then return 0; fi
    mkdir -p "$(dirname "$WINEPREFIX")"
    # Several test runners may start at once: one creates the prefix.
    (
        flock 9
        if ! wine_prefix_ready; then
            if [ ! -f "$WINEPREFIX/system.reg" ]; then
                echo "creating the Wine prefix $WINEPREFIX" >&2
                wineboot -i >/dev/null 2>&1 || true
            fi
            if [ "${FE_WINE_UNMANAGED:-1}" = 1 ]; then
                wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
            else
                wine reg delete 'HKCU\Software\Wine\X11 Driver' /v Managed /f >/dev/null 2>&1 || true
            fi
            wineserver -w || true
        fi
    ) 9>"$WINEPREFIX.lock"
}

# copy_wine_prefix DEST: a prefix of its own (its own Wine server, temporary
# folder and registry) made from the ready $WINEPREFIX in a moment. The
# installed files are hard links, which Wine only reads; the registry files,
# which it rewrites, are copies.
copy_wine_prefix() {
    ensure_wine_prefix && rm -rf "$1" && mkdir -p "$(dirname "$1")" && cp -al "$WINEPREFIX" "$1" || return 1
    local hive
    for hive in "$WINEPREFIX"/*.reg; do cp --remove-destination "$hive" "$1/" || return 1; done
}

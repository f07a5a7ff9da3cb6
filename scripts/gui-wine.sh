# Sourced by `make run` and `make screenshots`: Wine in a prefix of their own
# (build/wine-gui) in which "Segoe UI", which Wine lacks, is replaced by
# Carlito (fonts-crosextra-carlito) so that the labels fit as on Windows. The
# tests keep the plain prefix: the replacement slows them threefold.
gui_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export FE_WINEPREFIX="${FE_WINEPREFIX:-$gui_root/build/wine-gui}"
export FE_WINE_UNMANAGED=0  # framed and moved by the desktop's window manager
source "$gui_root/scripts/wine-env.sh"
ensure_wine_prefix
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Segoe UI' /d "${FE_UI_FONT:-Carlito}" /f >/dev/null 2>&1

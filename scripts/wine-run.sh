#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's prefix (CTest's
# cross-compiling emulator for the win32 and win64 presets).
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
ensure_wine_prefix
exec wine "$@"

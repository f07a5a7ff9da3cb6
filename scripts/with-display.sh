#!/usr/bin/env bash
# Runs a command with an X display: the caller's DISPLAY when there is one,
# otherwise an Xvfb of our own on a free display number, stopped by its PID
# when the command ends.
set -euo pipefail
if [ -n "${DISPLAY:-}" ]; then exec "$@"; fi
source "$(dirname "$0")/display.sh"
start_own_display 1600x1200  # tall enough for the layout tests at 1.5 times with the status bar
"$@"

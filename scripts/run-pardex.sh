#!/usr/bin/env bash
# Starts pardex when there is a display to show it on; otherwise explains the alternatives.
set -euo pipefail
program=$1
shift
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && "${QT_QPA_PLATFORM:-}" != offscreen ]]; then
  cat >&2 <<TXT
pardex: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set), so the window cannot be shown.
  - On a machine without a screen, run it on a virtual display:
      xvfb-run -a make run
  - Or use the command-line tool on the same catalogue:
      build/release/src/pardex-cli --help
TXT
  exit 1
fi
exec "$program" "$@"

#!/usr/bin/env bash
# Runs a test program on a virtual X display of its own with the X platform plugin, for the tests
# that type through the X server (xdotool). Exits 77 (skipped) when Xvfb or xdotool is missing.
#   xvfb-test.sh PROGRAM [ARGS...]
set -euo pipefail
for tool in xvfb-run xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done
export QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 1280x800x24" "$@"

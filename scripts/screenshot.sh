#!/usr/bin/env bash
# Takes the README screenshot: starts pardex on a virtual display (xvfb-run) on the demo
# catalogue, types a search into the search box, grabs the main window and saves it as
# docs/screenshot.png. Settings go to a temporary folder, never to the user's.
#   scripts/screenshot.sh [PROGRAM] [OUTPUT] [SEARCH]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build/release/src/pardex}
output=${2:-$here/docs/screenshot.png}
search=${3:-PLM-32-120-KXV-A}
if [[ ! -x "$program" ]]; then
  echo "screenshot: $program not found; build it first (make build)" >&2
  exit 1
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/config/Orvex"
# A window size that shows the list, the tree and the detail area well.
cat > "$tmp/config/Orvex/Pardex.conf" <<CONF
[General]
WindowWidth=1180
WindowHeight=720
TreeWidth=300
ColWidth3=330
CONF
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_CACHE_HOME="$tmp/cache"
export LC_ALL=C.UTF-8
xvfb-run -a -s "-screen 0 1280x800x24" "$program" --screenshot "$output" --search "$search"
echo "screenshot: $output"

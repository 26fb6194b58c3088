#!/usr/bin/env bash
# Renders the package's pictures with the game itself: the icon scene at each icon size and a
# screenshot of the first city. Needs a display: run it under scripts/virtual_display.sh.
#   render_art.sh GAME OUT_DIR
set -euo pipefail
game=$1
out=$2
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
for size in 64 128 256; do
    "$game" --scene icon --no-ui --window "${size}x${size}" --frames 2 --data-dir "$data" \
        --screenshot "$out/icon-$size.png" >/dev/null
done
# The level in play: START pressed on the mission panel, the creature in the street. With
# STOMPTOWN_QUICK_ART=1 (the package check on a sanitizer build, where 240 frames take over a
# minute) a small picture of the level's first frames stands in.
if [ "${STOMPTOWN_QUICK_ART:-}" = 1 ]; then
    "$game" --scene FirstCity --window 320x180 --quality 0 --frames 2 --data-dir "$data" \
        --screenshot "$out/first-city.png" >/dev/null
else
    "$game" --scene FirstCity --window 1280x720 --frames 240 --data-dir "$data" \
        --input "$(dirname "$0")/../scripts/input/start.txt" --screenshot "$out/first-city.png" \
        >/dev/null
fi

#!/usr/bin/env bash
# Frames per second and draw calls of the window client at 1280x720 under Xvfb, for the sandbox
# and both cities at each quality level (2 High, the default; 1 Medium; 0 Low). Each figure is
# the median of three runs of 300 frames: the machine is shared, single runs wander.
#   scripts/render_bench.sh [build/release/app/stomptown]
set -euo pipefail
cd "$(dirname "$0")/.."
exe="${1:-build/release/app/stomptown}"
for scene in sandbox FirstCity SecondCity; do
    for quality in 2 1 0; do
        runs=()
        for _ in 1 2 3; do
            # A folder of its own: a game already running on the default one refuses to start.
            data="$(mktemp -d)"
            runs+=("$(SDL_AUDIODRIVER=dummy scripts/virtual_display.sh 1280x720x24 "$exe" \
                --scene "$scene" --quality "$quality" --frames 300 --data-dir "$data" \
                2>/dev/null | tail -1)")
            rm -rf "$data"
        done
        median="$(printf '%s\n' "${runs[@]}" | sort -t: -k2 -n | sed -n 2p)"
        echo "$scene quality $quality: $median"
    done
done

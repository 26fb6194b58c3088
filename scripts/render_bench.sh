#!/usr/bin/env bash
# Frames per second and draw calls of the window client at 1280x720 under Xvfb, for the sandbox
# and both cities at each quality level (2 High, the default; 1 Medium; 0 Low), in play: the
# level is started by keys (scripts/input/start.txt) and runs 600 frames, pinned to the cores in
# STOMPTOWN_CORES (0-2 unless set: the software renderer's threads follow the cores it gets).
# Each figure is the median of three runs: the machine is shared, single runs wander.
#   [STOMPTOWN_CORES=0-2] scripts/render_bench.sh [build/release/app/stomptown]
set -euo pipefail
cd "$(dirname "$0")/.."
exe="${1:-build/release/app/stomptown}"
for scene in sandbox FirstCity SecondCity; do
    for quality in 2 1 0; do
        runs=()
        for _ in 1 2 3; do
            # A folder of its own: a game already running on the default one refuses to start.
            data="$(mktemp -d)"
            runs+=("$(SDL_AUDIODRIVER=dummy taskset -c "${STOMPTOWN_CORES:-0-2}" \
                scripts/virtual_display.sh 1280x720x24 "$exe" --scene "$scene" \
                --quality "$quality" --frames 600 --seed 1 --input scripts/input/start.txt \
                --data-dir "$data" 2>/dev/null | tail -1)")
            rm -rf "$data"
        done
        median="$(printf '%s\n' "${runs[@]}" | sort -t: -k2 -n | sed -n 2p)"
        echo "$scene quality $quality: $median"
    done
done

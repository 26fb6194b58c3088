#!/usr/bin/env bash
# Peak resident memory of the window client (the game's process alone, not the X server) at
# 1280x720 under Xvfb, for the menu, the sandbox and both cities at the lowest and the default
# quality: 60 frames, a fresh data folder each run, pinned to the cores in STOMPTOWN_CORES (0-2
# unless set, as the frame rates are measured). Each line gives the median and the largest of
# three runs (the software renderer's threads make single runs wander by a few MB), then all
# three.
#   [STOMPTOWN_CORES=0-2] scripts/memory_bench.sh [build/release/app/stomptown] [scene...]
set -euo pipefail
cd "$(dirname "$0")/.."
exe="$(realpath "${1:-build/release/app/stomptown}")"
shift || true
scenes=("$@")
[ ${#scenes[@]} -gt 0 ] || scenes=(1 sandbox 4 5)
peak_kb() {
    local data report
    data="$(mktemp -d)"
    report="$(mktemp)"
    SDL_AUDIODRIVER=dummy taskset -c "${STOMPTOWN_CORES:-0-2}" \
        scripts/virtual_display.sh 1280x720x24 \
        /usr/bin/time -f "%M" -o "$report" "$exe" --scene "$1" --quality "$2" --frames 60 \
        --data-dir "$data" >/dev/null 2>&1
    cat "$report"
    rm -rf "$data" "$report"
}
for scene in "${scenes[@]}"; do
    for quality in 0 2; do
        runs=()
        for _ in 1 2 3; do runs+=("$(($(peak_kb "$scene" "$quality") / 1024))"); done
        median="$(printf '%s\n' "${runs[@]}" | sort -n | sed -n 2p)"
        most="$(printf '%s\n' "${runs[@]}" | sort -n | tail -1)"
        echo "scene $scene quality $quality: median $median MB, largest $most MB (runs: ${runs[*]})"
    done
done

#!/usr/bin/env bash
# What opening a city costs at start-up, from the headless game's "scene ... built in" line:
# the median of repeated runs on one core, with the navigation mesh and the synthesised sounds
# each cached or made anew.
#   scripts/city_build_bench.sh [build/release/app/stomptown] [scene number] [runs] [core]
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-build/release/app/stomptown}"
scene="${2:-4}"
runs="${3:-9}"
core="${4:-1}"
[ -x "$game" ] || { echo "no game at $game (scripts/setup.sh release builds it)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One run: prints the build time in ms. $1: "keep" to reuse the navigation mesh, $2 the sounds.
once() {
    [ "$1" = keep ] || rm -rf "$work/data"
    [ "$2" = keep ] || rm -rf "$work/cache"
    XDG_CACHE_HOME="$work/cache" taskset -c "$core" "$game" --headless --scene "$scene" \
        --seconds 0.05 --data-dir "$work/data" 2>/dev/null |
        sed -n 's/^scene .* built in \([0-9.]*\) ms$/\1/p'
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

for nav in new keep; do
    for sounds in new keep; do
        once keep keep >/dev/null  # leaves both caches filled for the "keep" cases
        times=$(for _ in $(seq "$runs"); do once "$nav" "$sounds"; done | median)
        echo "scene $scene, navigation mesh $([ $nav = keep ] && echo cached || echo baked)," \
             "sounds $([ $sounds = keep ] && echo cached || echo made): ${times} ms (median of $runs)"
    done
done

#!/usr/bin/env bash
# The bot's whole run: the thirty challenge levels (three families, ten levels each) from the
# first screen of a fresh data folder, in each city, on one core. Prints the bot's line per
# level and its summary (simulated and real seconds, the ratio, peak memory, the levels that
# needed more than one try), and the whole process's wall time. Figures only: the goal is 200x
# real time; the machine is shared, so read them with its load, printed first.
#   scripts/autoplay_bench.sh [-c CORE] [-f FPS] [BINARY]
set -euo pipefail
cd "$(dirname "$0")/.."
core=2
fps=60
while getopts "c:f:" opt; do
    case $opt in
        c) core=$OPTARG ;;
        f) fps=$OPTARG ;;
        *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
binary=${1:-build/release/app/stomptown}
echo "load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores; core $core, $fps fps; goal 200x"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
status=0
for city in first second; do
    mkdir -p "$data/$city"
    start=$(date +%s.%N)
    code=0
    taskset -c "$core" "$binary" --headless --autoplay --city "$city" --seed 1 --fps "$fps" \
        --data-dir "$data/$city" 2>&1 | grep -v '^\[' || code=${PIPESTATUS[0]}
    end=$(date +%s.%N)
    printf 'the %s city: exit %s, %.2f s wall time for the whole process\n' "$city" "$code" \
        "$(echo "$end - $start" | bc)"
    [ "$code" = 0 ] || status=1
done
exit $status

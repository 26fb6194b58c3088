#!/usr/bin/env bash
# Real-time factor of the headless runner, counting the whole process (start-up included):
# 120 simulated seconds of each city idle and of the second city walking, on one core, the
# median of several runs. Figures only: each line says whether it meets the goal of 300x (the
# machine is shared, so read them with its load, printed first).
#   scripts/headless_bench.sh [-c CORE] [-n RUNS] [BINARY...]
# With several binaries the runs alternate between them, so that a machine whose load wanders
# weighs on each alike. The CPU time the run took (user and system) is shown beside: on a
# loaded machine a run waits for its core, and the CPU time tells the two apart.
set -euo pipefail
cd "$(dirname "$0")/.."
core=0
runs=5
while getopts "c:n:" opt; do
    case $opt in
        c) core=$OPTARG ;;
        n) runs=$OPTARG ;;
        *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
binaries=("$@")
[ ${#binaries[@]} -gt 0 ] || binaries=(build/release/app/stomptown)
goal=300
# User and system seconds of this shell's finished children so far (the second line of
# `times`, written by this shell itself: in a subshell it would count the subshell's children).
children_cpu() {
    times >"$data/times"
    sed -n 2p "$data/times" | awk '{
        s = 0
        for (i = 1; i <= 2; ++i) { split($i, p, "m"); sub("s", "", p[2]); s += p[1] * 60 + p[2] }
        printf "%.3f", s }'
}
median_of() {
    # shellcheck disable=SC2086
    printf '%s\n' $1 | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}
echo "load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores; goal ${goal}x"
# A data folder per binary: builds of different versions may not read each other's files.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cases=("first city idle|--scene 4"
       "second city idle|--scene 5"
       "second city walking|--scene 5 --input scripts/input/city_walk.txt")
for c in "${cases[@]}"; do
    name=${c%%|*}
    read -ra args <<<"${c#*|}"
    declare -A times=() cpu=()
    for ((i = 0; i < runs; ++i)); do
        for b in "${binaries[@]}"; do
            mkdir -p "$data/${b//\//_}"
            children_cpu >"$data/before"
            before=$(cat "$data/before")
            start=$(date +%s.%N)
            taskset -c "$core" "$b" --headless "${args[@]}" --seconds 120 \
                --data-dir "$data/${b//\//_}" >/dev/null 2>&1
            end=$(date +%s.%N)
            times[$b]+="$(echo "$end - $start" | bc) "
            children_cpu >"$data/after"
            cpu[$b]+="$(echo "$(cat "$data/after") - $before" | bc) "
        done
    done
    for b in "${binaries[@]}"; do
        median=$(median_of "${times[$b]}")
        factor=$(echo "120 / $median" | bc -l)
        verdict=$(echo "$factor >= $goal" | bc -l)
        printf '%-20s %-40s median %6.3f s  %5.0fx  %-8s cpu %6.3f s  (runs: %s)\n' "$name" "$b" \
            "$median" "$factor" "$([ "$verdict" = 1 ] && echo "goal met" || echo "short")" \
            "$(median_of "${cpu[$b]}")" "${times[$b]}"
    done
    unset times cpu
done

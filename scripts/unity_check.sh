#!/usr/bin/env bash
# Compiles every target as one unity unit (all its sources in one translation unit). Batches of
# the ci preset shift as files are added, so a name two sources of a target both give in their
# anonymous namespaces may clash on a fresh configure only; this finds every such pair at once.
#   scripts/unity_check.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build/unity-check}"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O0 -g0" \
    -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=0 -DSTOMPTOWN_BENCH=OFF >/dev/null
ninja -C "$dir" -k 0

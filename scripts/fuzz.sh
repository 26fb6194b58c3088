#!/usr/bin/env bash
# Builds the scene-file fuzzer with clang's libFuzzer and runs it for a bounded time (default
# 300 s). New crashing inputs land in build/fuzz/crashes; copy them (renamed) into
# tests/fuzz/corpus so that the replay test keeps them.  Usage: scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"
cmake --preset fuzz
cmake --build --preset fuzz --target scene_file_fuzzer -j "${JOBS:-6}"
mkdir -p build/fuzz/work build/fuzz/crashes
# Seeds: the game's own files and the kept corpus; new finds go to the work folder.
cp content/scenes/*.toml content/prefabs/*.toml tests/fuzz/corpus/* build/fuzz/work/ 2>/dev/null || true
build/fuzz/tests/fuzz/scene_file_fuzzer build/fuzz/work \
    -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix=build/fuzz/crashes/ -print_final_stats=1

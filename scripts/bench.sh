#!/usr/bin/env bash
# Builds the release preset and runs every benchmark. Figures only; nothing here fails a build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release
for b in build/release/bench/*_bench; do
    echo "== $b"
    "$b" "$@"
done

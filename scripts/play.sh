#!/usr/bin/env bash
# Sets up, builds and starts the game in its window (on the start-up scene, then the menus).
# Extra arguments go to the game (for example --window 1920x1080, or --headless --seconds 30).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release
exec build/release/app/stomptown "$@"

#!/usr/bin/env bash
# Sets up, builds and starts the game. Until the window client exists this is a headless run.
# Extra arguments go to the game (for example --seconds 30 or --scene DemoField).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh release
exec build/release/app/stomptown --headless "$@"

#!/usr/bin/env bash
# The audio mixer's test under the thread sanitizer: the game thread changes sources while
# another thread mixes, as the sound device does in the window game. Fails on any data race.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh tsan
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
    build/tsan/tests/engine/audio/engine_audio_test "$@"

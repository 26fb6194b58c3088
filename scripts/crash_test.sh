#!/usr/bin/env bash
# Saved progress under faults, at length: a writer killed with SIGKILL at seeded random moments
# (a thousand rounds unless told otherwise), then copies of the game started together on fresh
# folders. Prints the figures; fails when an acknowledged write is lost or a store moved aside.
# Usage: scripts/crash_test.sh [crash rounds, default 1000] [seed, default 1] [concurrent rounds, default 200]
set -euo pipefail
cd "$(dirname "$0")/.."
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
cmake --preset ci >/dev/null
cmake --build --preset ci --target engine_prefs_test >/dev/null
test=build/ci/tests/engine/prefs/engine_prefs_test

STOMPTOWN_CRASH_ROUNDS="${1:-1000}" STOMPTOWN_CRASH_SEED="${2:-1}" \
    "$test" --gtest_filter='PrefsProcesses.EveryAcknowledgedWriteSurvivesSigkill' |
    grep -E '^(crash rounds|\[  (PASSED|FAILED))|Failure' 
STOMPTOWN_CONCURRENCY_ROUNDS="${3:-200}" \
    "$test" --gtest_filter='PrefsProcesses.CopiesStartingTogetherOnAFreshFolderTakeTurns' |
    grep -E '^(concurrent rounds|\[  (PASSED|FAILED))|Failure'

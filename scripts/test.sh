#!/usr/bin/env bash
# Checks that every source file is formatted (first, so that a slip fails in seconds), sets up,
# builds and runs every test (sanitizers on, warnings as errors).
set -euo pipefail
cd "$(dirname "$0")/.."
# The leak check stays on; only memory that system libraries keep until exit is suppressed.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
# The format check needs clang-format before the rest is set up.
command -v clang-format >/dev/null || scripts/setup.sh --packages-only
scripts/check_format.sh
scripts/setup.sh ci
# As many tests at once as there are cores for this process.
ctest --preset ci -j "$(nproc)"
# The audio mixer's test under the thread sanitizer (about 20 s from clean on 2 cores).
scripts/tsan.sh

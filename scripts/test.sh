#!/usr/bin/env bash
# Sets up, checks that every source file is formatted, builds and runs every test (sanitizers
# on, warnings as errors).
set -euo pipefail
cd "$(dirname "$0")/.."
# The leak check stays on; only memory that system libraries keep until exit is suppressed.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
scripts/setup.sh ci
scripts/check_format.sh
ctest --preset ci
# The audio mixer's test under the thread sanitizer (about 20 s from clean on 2 cores).
scripts/tsan.sh

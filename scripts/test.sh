#!/usr/bin/env bash
# Sets up, checks that every source file is formatted, builds and runs every test (sanitizers
# on, warnings as errors).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh ci
scripts/check_format.sh
ctest --preset ci

#!/usr/bin/env bash
# Builds the Debian package from the release build: the game in /usr/games, its scene files,
# pictures and desktop files under /usr/share. The icon and the screenshot are drawn by the game
# under Xvfb. Writes build/package/stomptown_<version>_<arch>.deb and prints its path.
#   scripts/package.sh [BUILD_DIR]   (default build/release, set up by scripts/setup.sh;
#                                     PACKAGE_OUT=DIR writes the package there)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-}
if [ -z "$build" ]; then
    scripts/setup.sh release
    build=build/release
    # The game also looks below the prefix it was built for, so build it for /usr.
    cmake -S . -B "$build" -DCMAKE_INSTALL_PREFIX=/usr >&2
fi
cmake --build "$build" --target stomptown stomptown_man_page stomptown_art >&2
out=${PACKAGE_OUT:-build/package}
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >&2
rm -rf "$out/_CPack_Packages"
ls "$out"/stomptown_*.deb

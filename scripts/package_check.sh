#!/usr/bin/env bash
# Builds the Debian package from BUILD_DIR, unpacks it into a scratch root with dpkg -x and
# checks it as a player would get it: every file in its place, the menu entry and the metainfo
# valid, and the installed game running a level headless on the installed scene files, with
# STOMPTOWN_CONTENT_DIR unset and (where a mount namespace can be had) the source and build
# trees hidden. Run by CTest as package_check.   Usage: scripts/package_check.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
src=$PWD
build=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The pictures' content is not checked here, only that the game draws them: the quick ones.
deb=$(STOMPTOWN_QUICK_ART=1 PACKAGE_OUT="$scratch/out" scripts/package.sh "$build")
root=$scratch/root
dpkg -x "$deb" "$root"
echo "package_check: $(basename "$deb") $(stat -c %s "$deb") bytes, installs $(du -sk "$root" | cut -f1) KiB"

fail() { echo "package_check: $*" >&2; exit 1; }
app_id=$(grep '^STOMPTOWN_APP_ID:' "$build/CMakeCache.txt" | cut -d= -f2-)
for f in usr/games/stomptown usr/share/games/stomptown/content/scenes/hud.toml \
    usr/share/games/stomptown/screenshots/first-city.png usr/share/man/man6/stomptown.6.gz \
    "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml" \
    usr/share/icons/hicolor/{64x64,128x128,256x256}/apps/stomptown.png; do
    [ -s "$root/$f" ] || fail "the package lacks /$f"
done
dpkg-deb -f "$deb" Depends | grep -q 'libsdl2' || fail "the computed dependencies lack SDL2"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
    appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml"

# The installed game, from a folder of its own, on nothing but the installed files.
run_installed() {
    cd "$scratch"
    env -u STOMPTOWN_CONTENT_DIR "$root/usr/games/stomptown" --headless --scene 4 --seconds 5 \
        --data-dir "$scratch/data"
}
# The leak check's suppressions (sanitizer builds) live in the tree about to be hidden.
if [ -n "${LSAN_OPTIONS:-}" ]; then
    cp tests/lsan.supp "$scratch/lsan.supp"
    export LSAN_OPTIONS=${LSAN_OPTIONS//$src\/tests\/lsan.supp/$scratch\/lsan.supp}
fi
if unshare -m true 2>/dev/null; then
    export -f run_installed
    export scratch root
    hide="mount -t tmpfs none '$src'"
    case $build/ in "$src"/*) ;; *) hide+=" && mount -t tmpfs none '$build'" ;; esac
    unshare -m bash -c "$hide && run_installed"
else
    echo "package_check: no mount namespace here; the source tree stays visible" >&2
    run_installed
fi
echo "package_check: passed"

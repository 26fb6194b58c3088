#!/bin/sh
# Runs a command on a virtual X display of its own:  virtual_display.sh WxHxD COMMAND [ARG...]
# Xvfb picks a free display number itself (-displayfd) and says it once it accepts clients, so
# runs started at the same moment never race for one (xvfb-run -a picks a number before its
# server starts: two runs can pick the same one, and one then meets the other's cookie).
set -u
if [ $# -lt 2 ]; then
    echo "usage: $0 WIDTHxHEIGHTxDEPTH COMMAND [ARG...]" >&2
    exit 2
fi
screen="$1"
shift
dir=$(mktemp -d "${TMPDIR:-/tmp}/stomptown-display.XXXXXX") || exit 1
server=
finish() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$dir"
}
trap finish EXIT
trap 'exit 130' INT TERM
mkfifo "$dir/number"
# Only local clients reach it: no TCP, and the socket is this user's.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$dir/number" 2>"$dir/log" &
server=$!
read -r number <"$dir/number"
if [ -z "${number:-}" ]; then
    echo "virtual_display: Xvfb did not start:" >&2
    cat "$dir/log" >&2
    exit 1
fi
DISPLAY=":$number" "$@"

#!/usr/bin/env bash
# Runs hullfinder_keys under a fresh Xvfb of 1366 by 768 pixels at depth 24
# (Hullfinder opens at 1366 by 720 there), through Qt's X11 platform:
#
#     bench/hullfinder_keys.sh [BUILD_DIR [ROUNDS [ROWS]]]
#                              (build, 100 and the game's 105 rows by default)
#
# Needs Xvfb (Debian package xvfb).
set -euo pipefail
build=${1:-build}
rounds=${2:-100}
rows=${3:-0}
work=$(mktemp -d)
server=
finish() {
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT
# The server picks a free display itself and writes its number to the pipe.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
server=$!
read -r -t 60 number <"$work/display" || { cat "$work/xvfb.log" >&2; exit 1; }
DISPLAY=":$number" QT_QPA_PLATFORM=xcb ${BENCH_WRAP:-} "$build/bench/hullfinder_keys" --rounds "$rounds" \
    --rows "$rows" "${@:4}" 2> >(grep -v -e propagateSizeHints -e XDG_RUNTIME_DIR >&2)

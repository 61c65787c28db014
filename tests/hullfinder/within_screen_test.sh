#!/usr/bin/env bash
# Hullfinder opens within the screen, its window manager's frame included:
# under openbox, which frames every window with a title bar and borders, on
# a 1024 by 768 screen at scale 1 and on 1366 by 768 at scale 1.5, no edge of
# the frame is off the screen.
#
# Usage: within_screen_test.sh HULLFINDER_PROGRAM GAME_WRITER
# Skips (status 77) without Xvfb, xdotool, xwininfo, xprop or openbox.
set -uo pipefail
# shellcheck source=../support/x11_test.sh
source "$(dirname "$0")/../support/x11_test.sh"

# The frame's extents as "LEFT RIGHT TOP BOTTOM", once the window manager has
# set them.
extents_of() {
    xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ','
}

# The client area as "X Y WIDTH HEIGHT" on the screen.
client_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}

# True once the frame is on the screen: left, top, right and bottom edges.
frame_within() {
    local id=$1 width=$2 height=$3 left right top bottom x y w h
    read -r left right top bottom <<<"$(extents_of "$id")"
    [ -n "${bottom:-}" ] || return 1
    read -r x y w h <<<"$(client_of "$id")"
    frame="frame from $((x - left)),$((y - top)) to $((x + w + right)),$((y + h + bottom))"
    [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] &&
        [ $((x + w + right)) -le "$width" ] && [ $((y + h + bottom)) -le "$height" ]
}

if [ "${1:-}" = "--inside" ]; then
    # Runs under Xvfb: $2 the program, $3 scratch, $4 the game folder, $5 the
    # scale, $6 and $7 the screen's width and height in pixels.
    program=$2
    scratch=$3
    game=$4
    scale=$5
    enter_x11_session "$scratch"
    start_window_manager openbox
    QT_SCALE_FACTOR=$scale "$program" "$game" >"$scratch/out" 2>"$scratch/err" </dev/null &
    pid=$!
    trap 'kill "$pid" "$wm_pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT
    main=$(window_of "Hullfinder – $(basename "$game")")
    [ -n "$main" ] || fail "no Hullfinder window; standard error: $(cat "$scratch/err")"
    frame=""
    # Device pixels: the screen's whole size, as openbox has no panel.
    wait_until 20 frame_within "$main" "$6" "$7" ||
        fail "at scale $scale on $6x$7 the $frame is off the screen"
    echo "PASS at scale $scale on $6x$7: $frame"
    exit 0
fi

[ $# -eq 2 ] || fail "usage: $0 HULLFINDER_PROGRAM GAME_WRITER"
require_x11_tools xprop xwininfo openbox
make_scratch
game="$scratch/game"
"$2" "$game" >/dev/null || fail "cannot write the test game"
for screen in 1024x768:1 1366x768:1.5; do
    size=${screen%%:*}
    XVFB_SCREEN="${size}x24" run_under_xvfb "$0" "$1" "$scratch" "$game" "${screen##*:}" \
        "${size%%x*}" "${size##*x}" || exit 1
done

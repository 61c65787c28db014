#!/usr/bin/env bash
# Neither window can be maximised under a real window manager: a maximise
# request (both directions, or one) is undone and the window keeps its own
# size, Hullcard 459 by 405 and Ships 632 by 403, and lives on. Run under every
# window manager given that is installed; openbox lets Hullcard be maximised
# and fluxbox even the fixed-size Ships, so both show what the programs do.
#
# Usage: maximise_test.sh SHIPS_PROGRAM HULLCARD_PROGRAM GAME_WRITER WM...
# Skips (status 77) without Xvfb, xdotool, xwininfo, xprop, wmctrl or
# any of the window managers.
set -uo pipefail
# shellcheck source=../support/x11_test.sh
source "$(dirname "$0")/../support/x11_test.sh"

# Prints "WIDTHxHEIGHT" of a window's client area.
size_of() {
    xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}

# True while the window manager holds the window maximised in a direction.
maximised() {
    xprop -id "$1" _NET_WM_STATE | grep -q 'MAXIMIZED'
}

# True once the window manager has the window above the others: the request
# sent after the maximise, so the maximise has been dealt with by then.
above() {
    xprop -id "$1" _NET_WM_STATE | grep -q '_NET_WM_STATE_ABOVE'
}

# check_window TITLE PID SIZE: every maximise request leaves it at SIZE.
check_window() {
    local title=$1 pid=$2 size=$3 id request
    id=$(window_of "$title")
    [ -n "$id" ] || fail "$wm: no $title window"
    wait_until 30 test "$(size_of "$id")" = "$size" ||
        fail "$wm: $title starts at $(size_of "$id"), not $size"
    for request in maximized_vert,maximized_horz maximized_vert maximized_horz; do
        wmctrl -i -r "$id" -b remove,above
        wait_until 30 eval '! above "$id"' || fail "$wm: $title stays above"
        wmctrl -i -r "$id" -b "add,$request"
        wmctrl -i -r "$id" -b add,above
        wait_until 30 above "$id" || fail "$wm: the window manager took no request"
        wait_until 30 eval '! maximised "$id" && test "$(size_of "$id")" = "$size"' ||
            fail "$wm: after a $request request $title is $(size_of "$id")," \
                "$(xprop -id "$id" _NET_WM_STATE)"
        kill -0 "$pid" 2>/dev/null || fail "$wm: $title ended after a $request request"
    done
}

if [ "${1:-}" = "--inside" ]; then
    ships=$2
    hullcard=$3
    scratch=$4
    wm=$5
    enter_x11_session "$scratch"
    start_window_manager "$wm"
    "$ships" </dev/null >"$scratch/ships.err" 2>&1 &
    ships_pid=$!
    "$hullcard" 47 </dev/null >"$scratch/hullcard.err" 2>&1 &
    hullcard_pid=$!
    trap 'kill -9 $ships_pid $hullcard_pid $wm_pid 2>/dev/null' EXIT

    check_window Hullcard "$hullcard_pid" 459x405
    check_window Ships "$ships_pid" 632x403
    echo "PASS under $wm: no maximise sticks, Hullcard stays 459x405 and Ships 632x403"
    exit 0
fi

[ $# -ge 4 ] || fail "usage: $0 SHIPS_PROGRAM HULLCARD_PROGRAM GAME_WRITER WM..."
require_x11_tools xprop xwininfo wmctrl
managers=()
for wm in "${@:4}"; do
    command -v "$wm" >/dev/null && managers+=("$wm")
done
[ ${#managers[@]} -gt 0 ] || skip "none of ${*:4} is installed"
make_scratch
game_with_programs "$3" "$1" "$2"

for wm in "${managers[@]}"; do
    run_under_xvfb "$0" "$game/Ships" "$game/Hullcard" "$scratch" "$wm" || exit 1
done

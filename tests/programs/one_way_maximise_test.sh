#!/usr/bin/env bash
# A maximise in one direction is undone wherever the window manager lists it
# in _NET_WM_STATE: each window, told that it is maximised vertically or
# horizontally, alone or among other states (above, sticky) and before or
# after them, asks the window manager to take the maximise back. No window
# manager runs: the test writes the state itself and reads the requests the
# programs send to the root window.
#
# Usage: one_way_maximise_test.sh SHIPS HULLCARD GAME_WRITER STATE_WRITER
# Skips (status 77) without Xvfb, xdotool or xev.
set -uo pipefail
# shellcheck source=../support/x11_test.sh
source "$(dirname "$0")/../support/x11_test.sh"

# The states a window manager may list, one list a row.
readonly STATES=(
    "_NET_WM_STATE_MAXIMIZED_VERT"
    "_NET_WM_STATE_ABOVE _NET_WM_STATE_MAXIMIZED_VERT"
    "_NET_WM_STATE_STICKY _NET_WM_STATE_ABOVE _NET_WM_STATE_MAXIMIZED_HORZ"
    "_NET_WM_STATE_ABOVE _NET_WM_STATE_MAXIMIZED_HORZ _NET_WM_STATE_STICKY"
)

# requests_for WINDOW_ID: how many _NET_WM_STATE requests about the window
# the root window has been sent.
requests_for() {
    awk -v window="$(printf 'window 0x%x,' "$1")" '
        /^ClientMessage event/ { about = index($0, window) > 0; next }
        about && /message_type .*\(_NET_WM_STATE\)/ { ++count }
        { about = 0 }
        END { print count + 0 }' "$scratch/root.events"
}

# check_window TITLE PID: every state row brings one request more.
check_window() {
    local title=$1 pid=$2 id states before
    id=$(window_of "$title")
    [ -n "$id" ] || fail "no $title window"
    for states in "${STATES[@]}"; do
        before=$(requests_for "$id")
        # shellcheck disable=SC2086 # one atom a word
        "$state_writer" "$id" $states || fail "cannot set the state of $title"
        for _ in $(seq 200); do
            (($(requests_for "$id") > before)) && break
            sleep 0.05
        done
        (($(requests_for "$id") > before)) ||
            fail "$title did not ask to be unmaximised in the state $states"
        kill -0 "$pid" 2>/dev/null || fail "$title ended in the state $states"
    done
}

if [ "${1:-}" = "--inside" ]; then
    ships=$2
    hullcard=$3
    scratch=$4
    state_writer=$5
    enter_x11_session "$scratch"
    # Selecting the root window's substructure, xev sees what is sent to a
    # window manager, and prints each event as it comes.
    xev -root -event substructure >"$scratch/root.events" 2>&1 &
    xev_pid=$!
    "$ships" </dev/null >"$scratch/ships.err" 2>&1 &
    ships_pid=$!
    "$hullcard" 47 </dev/null >"$scratch/hullcard.err" 2>&1 &
    hullcard_pid=$!
    trap 'kill -9 $ships_pid $hullcard_pid $xev_pid 2>/dev/null' EXIT

    check_window Hullcard "$hullcard_pid"
    check_window Ships "$ships_pid"
    echo "PASS: a maximise in one direction anywhere among the states is undone in both windows"
    exit 0
fi

[ $# -eq 4 ] || fail "usage: $0 SHIPS HULLCARD GAME_WRITER STATE_WRITER"
require_x11_tools xev
make_scratch
game_with_programs "$3" "$1" "$2"
run_under_xvfb "$0" "$game/Ships" "$game/Hullcard" "$scratch" "$4"

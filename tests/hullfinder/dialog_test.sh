#!/usr/bin/env bash
# Hullfinder under a real X server: given a folder that is not a game folder,
# it prints its line, shows a message box titled "Hullfinder" and keeps
# running while the box is up; Return dismisses the box and the program ends
# with status 1. Given a game folder, its window comes up titled
# "Hullfinder – FOLDER".
#
# Usage: dialog_test.sh HULLFINDER_PROGRAM GAME_WRITER
# Skips (status 77) without Xvfb or xdotool (Debian: xvfb, xdotool).
set -uo pipefail
# shellcheck source=../support/x11_test.sh
source "$(dirname "$0")/../support/x11_test.sh"

if [ "${1:-}" = "--inside" ]; then
    # Runs under Xvfb: $2 the program, $3 a folder without the game, $4
    # scratch, $5 a game folder.
    program=$2
    empty=$3
    scratch=$4
    game=$5
    enter_x11_session "$scratch"

    "$program" "$empty" >"$scratch/out" 2>"$scratch/err" </dev/null &
    pid=$!
    stop() { kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }
    if ! box=$(window_of Hullfinder) || [ -z "$box" ]; then
        stop
        fail "no window titled Hullfinder appeared; standard error: $(cat "$scratch/err")"
    fi
    sleep 1
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        fail "Hullfinder ended (status $?) while its message box was up"
    fi
    dismiss_box "$pid" "$box" Hullfinder
    status=$?
    [ "$status" -eq 1 ] || fail "expected status 1 after the box, got $status"
    expected="Hullfinder: $(cd "$empty" && pwd -P)/TRUEHULL.DAT: file not found; the folder given is not a game folder"
    actual=$(cat "$scratch/err")
    [ "$actual" = "$expected" ] || fail "expected standard error [$expected], got [$actual]"
    [ ! -s "$scratch/out" ] || fail "expected nothing on standard output: $(cat "$scratch/out")"

    "$program" "$game" >"$scratch/out" 2>"$scratch/err" </dev/null &
    pid=$!
    window=$(window_of "Hullfinder – $(basename "$game")")
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    [ -n "$window" ] || fail "no window titled Hullfinder – $(basename "$game"); standard error: $(cat "$scratch/err")"
    echo "PASS: message box for a folder without the game, status 1 once dismissed; the window titled after its folder"
    exit 0
fi

[ $# -eq 2 ] || fail "usage: $0 HULLFINDER_PROGRAM GAME_WRITER"
make_scratch
empty="$scratch/not a game"
game="$scratch/my fleet"
mkdir -p "$empty" || fail "cannot make the folder"
"$2" "$game" >/dev/null || fail "cannot write the test game"
run_under_xvfb "$0" "$1" "$empty" "$scratch" "$game"

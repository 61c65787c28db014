#!/usr/bin/env bash
# Hullcard's failure dialog under a real X server: with the race hull table
# missing, Hullcard prints its line, shows a message box titled "Hullcard" and
# keeps running while the box is up; Return dismisses the box and the program
# ends with status 1.
#
# Usage: dialog_test.sh HULLCARD_PROGRAM GAME_WRITER
# Skips (status 77) without xvfb-run, xauth or xdotool (Debian: xvfb, xauth,
# xdotool).
set -uo pipefail
# shellcheck source=../support/x11_test.sh
source "$(dirname "$0")/../support/x11_test.sh"

if [ "${1:-}" = "--inside" ]; then
    # Runs inside xvfb-run: $2 the program, $3 the game folder, $4 scratch.
    program=$2
    game=$3
    scratch=$4
    enter_x11_session "$scratch"

    "$program" 1 >"$scratch/out" 2>"$scratch/err" </dev/null &
    pid=$!
    stop() { kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }

    if ! box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Hullcard$' | head -n 1) ||
        [ -z "$box" ]; then
        stop
        fail "no window titled Hullcard appeared; standard error: $(cat "$scratch/err")"
    fi
    # While the box is up the program waits for it.
    sleep 1
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        fail "Hullcard ended (status $?) while its message box was up"
    fi
    visible=$(xdotool search --onlyvisible --name '^Hullcard$' | wc -l)
    [ "$visible" -eq 1 ] || { stop; fail "expected only the message box, found $visible windows"; }

    # No window manager: give the box the keyboard, then press Return.
    xdotool windowfocus --sync "$box" && xdotool key --clearmodifiers Return ||
        { stop; fail "xdotool could not press Return on the message box"; }
    for _ in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        stop
        fail "Hullcard still running 20 s after its message box was dismissed"
    fi
    wait "$pid"
    status=$?
    [ "$status" -eq 1 ] || fail "expected status 1 after the box, got $status"

    expected="Hullcard: $(cd "$game" && pwd -P)/TRUEHULL.DAT: file not found; the programs read the game's files from their own folder, so they belong in the game folder"
    actual=$(cat "$scratch/err")
    [ "$actual" = "$expected" ] ||
        fail "expected standard error [$expected], got [$actual]"
    [ ! -s "$scratch/out" ] || fail "expected nothing on standard output: $(cat "$scratch/out")"
    echo "PASS: message box shown, program waited for it, status 1 once it was dismissed"
    exit 0
fi

[ $# -eq 2 ] || fail "usage: $0 HULLCARD_PROGRAM GAME_WRITER"
require_x11_tools
make_scratch
game="$scratch/a game folder"
"$2" "$game" || fail "cannot write the test game"
rm -f "$game/TRUEHULL.DAT"
cp "$1" "$game/Hullcard" || fail "cannot copy the program into the game"

run_under_xvfb "$0" "$game/Hullcard" "$game" "$scratch"

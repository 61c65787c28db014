#!/usr/bin/env bash
# Hullcard's failure dialog under a real X server: with the race hull table
# missing, Hullcard prints its line, shows a message box titled "Hullcard" and
# keeps running while the box is up; Return dismisses the box and the program
# ends with status 1. In a game folder whose path reads as markup (a heading
# and a picture of 900 by 700 pixels) the box shows the path as text: it stays
# far smaller than that picture, and the line names the path as it is.
#
# Usage: dialog_test.sh HULLCARD_PROGRAM GAME_WRITER
# Skips (status 77) without Xvfb or xdotool (Debian: xvfb,
# xdotool).
set -uo pipefail
# shellcheck source=../support/x11_test.sh
source "$(dirname "$0")/../support/x11_test.sh"

if [ "${1:-}" = "--inside" ]; then
    # Runs under Xvfb: $2 the program, $3 the game folder, $4 scratch,
    # $5 and $6 the program and the game folder whose path reads as markup.
    program=$2
    game=$3
    scratch=$4
    enter_x11_session "$scratch"

    "$5" 1 >"$scratch/markup.out" 2>"$scratch/markup.err" </dev/null &
    markup_pid=$!
    box=$(window_of Hullcard)
    height=$(xwininfo -id "${box:-0}" 2>/dev/null | awk '/Height:/ { print $2 }')
    kill -9 "$markup_pid" 2>/dev/null
    wait "$markup_pid" 2>/dev/null
    [ -n "$box" ] && [ -n "$height" ] ||
        fail "no message box for the folder read as markup: $(cat "$scratch/markup.err")"
    [ "$height" -lt 400 ] || fail "the message box is $height pixels high: it drew the markup"
    expected="Hullcard: $(cd "$6" && pwd -P)/TRUEHULL.DAT: file not found; "
    [ "$(wc -l <"$scratch/markup.err")" = 1 ] && [[ "$(cat "$scratch/markup.err")" == "$expected"* ]] ||
        fail "expected one line on standard error starting [$expected], got [$(cat "$scratch/markup.err")]"

    "$program" 1 >"$scratch/out" 2>"$scratch/err" </dev/null &
    pid=$!
    stop() { kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }

    if ! box=$(window_of Hullcard) ||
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

    dismiss_box "$pid" "$box" Hullcard
    status=$?
    [ "$status" -eq 1 ] || fail "expected status 1 after the box, got $status"

    expected="Hullcard: $(cd "$game" && pwd -P)/TRUEHULL.DAT: file not found; the programs read the game's files from their own folder, so they belong in the game folder"
    actual=$(cat "$scratch/err")
    [ "$actual" = "$expected" ] ||
        fail "expected standard error [$expected], got [$actual]"
    [ ! -s "$scratch/out" ] || fail "expected nothing on standard output: $(cat "$scratch/out")"
    echo "PASS: message box shown as text, program waited for it, status 1 once it was dismissed"
    exit 0
fi

[ $# -eq 2 ] || fail "usage: $0 HULLCARD_PROGRAM GAME_WRITER"
require_x11_tools xwininfo
make_scratch
game="$scratch/a game folder"
"$2" "$game" || fail "cannot write the test game"
rm -f "$game/TRUEHULL.DAT"
cp "$1" "$game/Hullcard" || fail "cannot copy the program into the game"

# The slashes of the markup make folders within folders; the path as a whole
# reads as the markup.
markup="$scratch/<h1>Big</h1><img src=KAV1.BMP width=900 height=700>"
"$2" "$markup" || fail "cannot write the test game"
rm -f "$markup/TRUEHULL.DAT"
cp "$1" "$markup/Hullcard" || fail "cannot copy the program into the game"

XVFB_SCREEN=1600x1200x24 run_under_xvfb "$0" "$game/Hullcard" "$game" "$scratch" "$markup/Hullcard" "$markup"

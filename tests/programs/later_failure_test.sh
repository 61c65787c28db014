#!/usr/bin/env bash
# Ships under a real X server meets a failure after it has started: its first
# card and a later selection leave no file of the game folder open; then the
# pictures go, the next selection cannot load its picture, Ships prints the
# one line, shows its message box and, once the box is dismissed, ends by
# itself with status 1.
#
# Usage: later_failure_test.sh SHIPS_PROGRAM GAME_WRITER
# Skips (status 77) without Xvfb or xdotool (Debian: xvfb,
# xdotool).
set -uo pipefail
# shellcheck source=../support/x11_test.sh
source "$(dirname "$0")/../support/x11_test.sh"

# Prints the files under the folder $2, and the folder itself, that process
# $1 holds open.
open_files_under() {
    local fd target
    for fd in /proc/"$1"/fd/*; do
        target=$(readlink "$fd") || continue
        case "$target" in "$2" | "$2"/*) echo "$target" ;; esac
    done
}

# Prints the ids of the visible windows titled Ships.
ships_windows() {
    xdotool search --onlyvisible --name '^Ships$' 2>/dev/null
}

if [ "${1:-}" = "--inside" ]; then
    program=$2
    game=$3
    scratch=$4
    enter_x11_session "$scratch"

    "$program" >"$scratch/out" 2>"$scratch/err" </dev/null &
    pid=$!
    stop() { kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }

    if ! main=$(window_of Ships) ||
        [ -z "$main" ]; then
        stop
        fail "no Ships window appeared; standard error: $(cat "$scratch/err")"
    fi
    open=$(open_files_under "$pid" "$game")
    [ -z "$open" ] || { stop; fail "after the first card Ships holds open: $open"; }

    # No window manager: give the window the keyboard, then move down the
    # list that has the focus, which fills another card.
    xdotool windowfocus --sync "$main" && xdotool key --clearmodifiers Down ||
        { stop; fail "xdotool could not press Down in the Ships window"; }
    sleep 1
    kill -0 "$pid" 2>/dev/null || { wait "$pid"; fail "Ships ended (status $?) on a good selection: $(cat "$scratch/err")"; }
    open=$(open_files_under "$pid" "$game")
    [ -z "$open" ] || { stop; fail "after a later selection Ships holds open: $open"; }
    [ ! -s "$scratch/err" ] || { stop; fail "Ships reported on a good selection: $(cat "$scratch/err")"; }

    # Every picture gone: the next card cannot load its picture.
    rm -f "$game"/BMP/*.BMP
    xdotool windowfocus --sync "$main" && xdotool key --clearmodifiers Down ||
        { stop; fail "xdotool could not press Down a second time"; }

    box=""
    for _ in $(seq 200); do
        box=$(ships_windows | grep -vx "$main" | head -n 1)
        [ -n "$box" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ -z "$box" ]; then
        if kill -0 "$pid" 2>/dev/null; then
            stop
            fail "no message box appeared; standard error: $(cat "$scratch/err")"
        fi
        wait "$pid"
        fail "Ships ended (status $?) without showing its report; standard error: $(cat "$scratch/err")"
    fi
    # While the box is up the program waits for it.
    kill -0 "$pid" 2>/dev/null || { wait "$pid"; fail "Ships ended (status $?) while its box was up"; }
    dismiss_box "$pid" "$box" Ships
    status=$?
    [ "$status" -eq 1 ] || fail "expected status 1 after the failure, got $status"

    lines=$(grep -c '' "$scratch/err")
    report=$(cat "$scratch/err")
    [ "$lines" -eq 1 ] || fail "expected one line on standard error, got: $report"
    case "$report" in
    "Ships: $game/BMP/KAV"*".BMP: file not found") ;;
    *) fail "expected the missing picture named on standard error, got: $report" ;;
    esac
    [ ! -s "$scratch/out" ] || fail "expected nothing on standard output: $(cat "$scratch/out")"
    echo "PASS: no file held open; a later failure was reported, shown and ended Ships with status 1"
    exit 0
fi

[ $# -eq 2 ] || fail "usage: $0 SHIPS_PROGRAM GAME_WRITER"
require_x11_tools
make_scratch
game="$scratch/game"
"$2" "$game" || fail "cannot write the test game"
game=$(cd "$game" && pwd -P)
cp "$1" "$game/Ships" || fail "cannot copy the program into the game"

run_under_xvfb "$0" "$game/Ships" "$game" "$scratch"

#!/usr/bin/env bash
# Qt's own command-line options reach no window: Ships started with -reverse,
# -qwindowtitle, -qwindowgeometry and -style shows the same window, pixel for
# pixel, under its own caption and at its own place and size, as Ships started
# bare; Hullcard 47 with the same options after the number shows the card of
# hull 47 exactly as Hullcard 47 does (it reads its whole command line).
#
# Usage: qt_options_test.sh SHIPS_PROGRAM HULLCARD_PROGRAM GAME_WRITER
# Skips (status 77) without Xvfb, xdotool, xprop, xwininfo or
# ImageMagick's import and compare.
set -uo pipefail
# shellcheck source=../support/x11_test.sh
source "$(dirname "$0")/../support/x11_test.sh"

readonly OPTIONS=(-reverse -qwindowtitle Foo -qwindowgeometry 200x100+7+9 -style windows)

# Prints "X Y WIDTH HEIGHT" of a window's client area on the screen.
geometry_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}

# shot TITLE FILE: waits for the window titled TITLE and writes its picture to
# FILE once two pictures in a row are the same (it has drawn itself); prints
# the window's geometry.
shot() {
    local title=$1 file=$2 id tries=100
    id=$(window_of "$title")
    [ -n "$id" ] || return 1
    import -window "$id" "$file.last.png" || return 1
    while ((tries-- > 0)); do
        sleep 0.1
        import -window "$id" "$file" || return 1
        [ "$(compare -metric AE "$file" "$file.last.png" null: 2>&1)" = 0 ] && break
        mv "$file" "$file.last.png"
    done
    [ "$(xprop -id "$id" WM_NAME)" = "WM_NAME(STRING) = \"$title\"" ] || return 1
    geometry_of "$id"
}

# run_and_shoot NAME TITLE PROGRAM ARGS...: starts the program, takes its
# window's picture as $scratch/NAME.png and its geometry as $scratch/NAME.geo.
run_and_shoot() {
    local name=$1 title=$2
    shift 2
    "$@" </dev/null >"$scratch/$name.err" 2>&1 &
    local pid=$!
    shot "$title" "$scratch/$name.png" >"$scratch/$name.geo"
    local status=$?
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        fail "$name ended with status $?: $(cat "$scratch/$name.err")"
    fi
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    [ "$status" -eq 0 ] || fail "$name: no window titled $title; xdotool found: $(
        xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' ' ')"
}

# same NAME OTHER: both runs showed the same window at the same place.
same() {
    [ "$(cat "$scratch/$1.geo")" = "$(cat "$scratch/$2.geo")" ] ||
        fail "$2 is at $(cat "$scratch/$2.geo"), $1 at $(cat "$scratch/$1.geo")"
    local differing
    differing=$(compare -metric AE "$scratch/$1.png" "$scratch/$2.png" null: 2>&1)
    [ "$differing" = 0 ] || fail "$2 looks different from $1 ($differing pixels differ)"
}

if [ "${1:-}" = "--inside" ]; then
    ships=$2
    hullcard=$3
    scratch=$4
    enter_x11_session "$scratch"

    run_and_shoot ships Ships "$ships"
    run_and_shoot ships-options Ships "$ships" "${OPTIONS[@]}"
    same ships ships-options
    run_and_shoot hullcard Hullcard "$hullcard" 47
    run_and_shoot hullcard-options Hullcard "$hullcard" 47 "${OPTIONS[@]}"
    same hullcard hullcard-options
    echo "PASS: ${OPTIONS[*]} change neither window"
    exit 0
fi

[ $# -eq 3 ] || fail "usage: $0 SHIPS_PROGRAM HULLCARD_PROGRAM GAME_WRITER"
require_x11_tools xprop xwininfo import compare
make_scratch
game_with_programs "$3" "$1" "$2"

XVFB_SCREEN=1280x1024x24 run_under_xvfb "$0" "$game/Ships" "$game/Hullcard" "$scratch"

#!/usr/bin/env bash
# What the two windows ask of a window manager, read back from a real X server:
# Hullcard's frame allows no close, minimise or maximise and may be resized,
# and its caption carries no menu, minimise or maximise; Ships's allows
# minimise and close but no maximise, at a fixed size.
#
# Usage: frame_hints_test.sh SHIPS_PROGRAM HULLCARD_PROGRAM GAME_WRITER
# Skips (status 77) without Xvfb, xdotool or xprop (Debian: xvfb,
# xdotool, x11-utils).
set -uo pipefail
# shellcheck source=../support/x11_test.sh
source "$(dirname "$0")/../support/x11_test.sh"

# The window functions and decorations a client may ask for in _MOTIF_WM_HINTS.
readonly FLAG_FUNCTIONS=0x1 RESIZE=0x2 MINIMIZE=0x8 MAXIMIZE=0x10 CLOSE=0x20
readonly FLAG_DECORATIONS=0x2 DECOR_TITLE=0x8 DECOR_MENU=0x10 DECOR_MINIMIZE=0x20 DECOR_MAXIMIZE=0x40

# Prints the flags, functions and decorations words of a window's _MOTIF_WM_HINTS.
motif_hints() {
    xprop -id "$1" _MOTIF_WM_HINTS |
        sed -n 's/.*= *\(0x[0-9a-f]*\), *\(0x[0-9a-f]*\), *\(0x[0-9a-f]*\).*/\1 \2 \3/p'
}

has() { (($1 & $2)); }

if [ "${1:-}" = "--inside" ]; then
    ships=$2
    hullcard=$3
    scratch=$4
    enter_x11_session "$scratch"
    "$ships" </dev/null >"$scratch/ships.err" 2>&1 &
    ships_pid=$!
    "$hullcard" 1 </dev/null >"$scratch/hullcard.err" 2>&1 &
    hullcard_pid=$!
    trap 'kill -9 $ships_pid $hullcard_pid 2>/dev/null' EXIT

    id=$(window_of Hullcard) && [ -n "$id" ] ||
        fail "no Hullcard window; it wrote: $(cat "$scratch/hullcard.err")"
    read -r flags functions decorations <<<"$(motif_hints "$id")"
    [ -n "${decorations:-}" ] || fail "Hullcard's window has no _MOTIF_WM_HINTS"
    has "$flags" $FLAG_FUNCTIONS || fail "Hullcard's hints do not restrict its functions ($flags)"
    for function in CLOSE MINIMIZE MAXIMIZE; do
        ! has "$functions" "${!function}" || fail "Hullcard's frame allows $function ($functions)"
    done
    has "$functions" $RESIZE || fail "Hullcard's frame cannot be resized ($functions)"
    has "$flags" $FLAG_DECORATIONS || fail "Hullcard's hints leave its decorations open ($flags)"
    for decoration in DECOR_MENU DECOR_MINIMIZE DECOR_MAXIMIZE; do
        ! has "$decorations" "${!decoration}" ||
            fail "Hullcard's caption carries $decoration ($decorations)"
    done
    has "$decorations" $DECOR_TITLE || fail "Hullcard's window has no caption ($decorations)"

    id=$(window_of Ships) && [ -n "$id" ] ||
        fail "no Ships window; it wrote: $(cat "$scratch/ships.err")"
    read -r flags functions decorations <<<"$(motif_hints "$id")"
    [ -n "${decorations:-}" ] || fail "Ships's window has no _MOTIF_WM_HINTS"
    has "$flags" $FLAG_FUNCTIONS || fail "Ships's hints do not restrict its functions ($flags)"
    has "$functions" $MINIMIZE || fail "Ships's frame has no minimise ($functions)"
    has "$functions" $CLOSE || fail "Ships's frame has no close ($functions)"
    ! has "$functions" $MAXIMIZE || fail "Ships's frame allows maximise ($functions)"
    if has "$flags" $FLAG_DECORATIONS; then
        ! has "$decorations" $DECOR_MAXIMIZE || fail "Ships's caption carries maximise ($decorations)"
        has "$decorations" $DECOR_MINIMIZE || fail "Ships's caption carries no minimise ($decorations)"
    fi
    sizes=$(xprop -id "$id" WM_NORMAL_HINTS)
    grep -q 'minimum size: 632 by 403' <<<"$sizes" && grep -q 'maximum size: 632 by 403' <<<"$sizes" ||
        fail "Ships's window is not fixed at 632 by 403: $sizes"
    echo "PASS: Hullcard has no frame buttons or menu; Ships has minimise and close at a fixed size"
    exit 0
fi

[ $# -eq 3 ] || fail "usage: $0 SHIPS_PROGRAM HULLCARD_PROGRAM GAME_WRITER"
require_x11_tools xprop
make_scratch
game_with_programs "$3" "$1" "$2"

run_under_xvfb "$0" "$game/Ships" "$game/Hullcard" "$scratch"

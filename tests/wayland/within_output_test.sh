#!/usr/bin/env bash
# Hullfinder opens within a 1366 by 768 screen under Weston at scale 1 or 2:
# the window with the frame Qt draws there lies wholly on the output and
# clear of Weston's panel, which the compositor tells no client of, and its
# least size fits beside that panel. Where the window and the panel are is
# read from Weston's own account of its scene (weston-debug).
#
# Usage: within_output_test.sh HULLFINDER_PROGRAM GAME_WRITER SCALE
# Skips (status 77) without weston, weston-debug or Qt's Wayland platform
# plugin.
set -uo pipefail
# shellcheck source=../support/x11_test.sh
source "$(dirname "$0")/../support/x11_test.sh"
# shellcheck source=../support/wayland_test.sh
source "$(dirname "$0")/../support/wayland_test.sh"

[ $# -eq 3 ] || fail "usage: $0 HULLFINDER_PROGRAM GAME_WRITER SCALE"
scale=$3
command -v weston-debug >/dev/null || skip "weston-debug is not installed"
make_scratch
# 1366 by 768 device pixels; Weston takes the size in logical ones.
start_headless_weston --debug --scale="$scale" --width=$((1366 / scale)) --height=$((768 / scale))

game="$scratch/game"
"$2" "$game" >/dev/null || fail "cannot write the test game"
WAYLAND_DEBUG=client "$1" "$game" </dev/null 2>"$scratch/requests" &
pids+=($!)

# place_of WHAT: the place of the output, Weston's panel or Hullfinder's
# window as "LEFT TOP RIGHT BOTTOM" in logical pixels, from Weston's scene.
place_of() {
    local pattern
    case $1 in
        output) pattern='^Output 0 ' ;;
        panel) pattern='panel for output' ;;
        window) pattern="top-level window 'Hullfinder – " ;;
    esac
    grep -A 1 -E "$pattern" "$scratch/scene" |
        sed -n -E 's/.*position: \((-?[0-9]+), (-?[0-9]+)\) -> \((-?[0-9]+), (-?[0-9]+)\).*/\1 \2 \3 \4/p' |
        head -n 1
}

# True once the window is shown wholly on the output, below the panel.
window_within() {
    timeout 10 weston-debug scene-graph >"$scratch/scene" 2>&1 || return 1
    read -r _ _ width height <<<"$(place_of output)"
    read -r _ _ _ panel <<<"$(place_of panel)"
    read -r left top right bottom <<<"$(place_of window)"
    [ -n "${bottom:-}" ] && [ -n "${height:-}" ] || return 1
    window="window from $left,$top to $right,$bottom on ${width}x$height, below a panel to ${panel:-0}"
    [ "$left" -ge 0 ] && [ "$top" -ge "${panel:-0}" ] &&
        [ "$right" -le "$width" ] && [ "$bottom" -le "$height" ]
}

window=""
if ! wait_until 30 window_within; then
    kill -0 "${pids[-1]}" 2>/dev/null || grep -q 'wl_display' "$scratch/requests" ||
        skip "Qt's Wayland platform did not start: $(tail -n 3 "$scratch/requests")"
    fail "at scale $scale the ${window:-window never showed: $(grep -v '^\[' "$scratch/requests" | tail -n 3)}"
fi

# The least size the window asks of Weston, its frame included.
read -r least_width least_height <<<"$(sed -n -E 's/.*set_min_size\(([0-9]+), ([0-9]+)\).*/\1 \2/p' \
    "$scratch/requests" | tail -n 1)"
[ -n "${least_height:-}" ] || fail "Hullfinder asked Weston for no least size"
if [ "$least_width" -gt "$width" ] || [ "$least_height" -gt $((height - ${panel:-0})) ]; then
    fail "at scale $scale the least size ${least_width}x$least_height is more than the" \
        "room beside the panel on ${width}x$height"
fi
echo "PASS at scale $scale: $window; least size ${least_width}x$least_height"

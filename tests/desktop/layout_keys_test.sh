#!/usr/bin/env bash
# The letter shortcuts under keyboard layouts with and without Latin letters,
# on a real X server: layout_keys_test (the Qt test) once per layout, set
# with setxkbmap before it starts. With --wayland the same on Wayland: the
# programs are clients of one Weston nested in the X server, which passes
# the X server's keys on in its layout.
#
# Usage: layout_keys_test.sh [--wayland] LAYOUT_KEYS_TEST
# Skips (status 77) without Xvfb, xdotool or setxkbmap, and with --wayland
# without weston or Qt's Wayland platform plugin.
set -uo pipefail
# shellcheck source=../support/x11_test.sh
source "$(dirname "$0")/../support/x11_test.sh"
# shellcheck source=../support/wayland_test.sh
source "$(dirname "$0")/../support/wayland_test.sh"

# LAYOUT|setxkbmap's arguments: one layout alone without Latin letters, Russian
# beside US, and Dvorak, whose letters lie elsewhere than on a US keyboard.
readonly LAYOUTS=(
    "us|-layout us"
    "ru|-layout ru"
    "gr|-layout gr"
    "il|-layout il"
    "ru,us|-layout ru,us"
    "dvorak|-layout us -variant dvorak"
)

if [ "${1:-}" = "--inside" ]; then
    platform=$2
    program=$3
    scratch=$4
    enter_x11_session "$scratch"
    export QT_QPA_PLATFORM=xcb
    if [ "$platform" = wayland ]; then
        start_nested_weston 1024 768
        # In sanitizer builds: Qt unloads its Wayland plugins before the leak
        # check, which then cannot tell whose a buffer was; the programs' own
        # memory is checked on X11.
        export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    fi
    status=0
    for entry in "${LAYOUTS[@]}"; do
        layout=${entry%%|*}
        # shellcheck disable=SC2086 # the arguments as listed
        setxkbmap ${entry#*|} || fail "setxkbmap could not set the layout $layout"
        if ! SHIPCARD_LAYOUT=$layout "$program" >"$scratch/out" 2>&1; then
            ! grep -qE 'Could not (find|load) the Qt platform plugin' "$scratch/out" ||
                skip "Qt's $platform platform plugin is missing"
            echo "FAIL on $platform under the layout $layout:"
            grep -E '^(FAIL|   )' "$scratch/out"
            status=1
        else
            echo "PASS: every letter shortcut on $platform under the layout $layout"
        fi
    done
    exit "$status"
fi

platform=x11
if [ "${1:-}" = "--wayland" ]; then
    platform=wayland
    shift
fi
[ $# -eq 1 ] || fail "usage: $0 [--wayland] LAYOUT_KEYS_TEST"
require_x11_tools setxkbmap
make_scratch
run_under_xvfb "$0" "$platform" "$1" "$scratch"

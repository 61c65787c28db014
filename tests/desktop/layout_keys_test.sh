#!/usr/bin/env bash
# The letter shortcuts under keyboard layouts with and without Latin letters,
# on a real X server: layout_keys_test (the Qt test) once per layout, set
# with setxkbmap before it starts.
#
# Usage: layout_keys_test.sh LAYOUT_KEYS_TEST
# Skips (status 77) without Xvfb, xdotool or setxkbmap.
set -uo pipefail
# shellcheck source=../support/x11_test.sh
source "$(dirname "$0")/../support/x11_test.sh"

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
    program=$2
    scratch=$3
    enter_x11_session "$scratch"
    status=0
    for entry in "${LAYOUTS[@]}"; do
        layout=${entry%%|*}
        # shellcheck disable=SC2086 # the arguments as listed
        setxkbmap ${entry#*|} || fail "setxkbmap could not set the layout $layout"
        if ! SHIPCARD_LAYOUT=$layout QT_QPA_PLATFORM=xcb "$program" >"$scratch/out" 2>&1; then
            echo "FAIL under the layout $layout:"
            grep -E '^(FAIL|   )' "$scratch/out"
            status=1
        else
            echo "PASS: every letter shortcut under the layout $layout"
        fi
    done
    exit "$status"
fi

[ $# -eq 1 ] || fail "usage: $0 LAYOUT_KEYS_TEST"
require_x11_tools setxkbmap
make_scratch
run_under_xvfb "$0" "$1" "$scratch"

#!/usr/bin/env bash
# Hullfinder's sorts by keys alone and Shift+click for a second key, on a
# real X server: sort_keys_test (the Qt test) under Xvfb, its keys and
# clicks sent with xdotool.
#
# Usage: sort_keys_test.sh SORT_KEYS_TEST
# Skips (status 77) without Xvfb or xdotool (Debian: xvfb, xdotool).
set -uo pipefail
# shellcheck source=../support/x11_test.sh
source "$(dirname "$0")/../support/x11_test.sh"

if [ "${1:-}" = "--inside" ]; then
    program=$2
    scratch=$3
    enter_x11_session "$scratch"
    if ! QT_QPA_PLATFORM=xcb "$program" >"$scratch/out" 2>&1; then
        grep -E '^(FAIL|   |QFATAL)' "$scratch/out"
        fail "the sorts by keys under X"
    fi
    echo "PASS: every sort by keys alone, and a second key by Shift+click"
    exit 0
fi

[ $# -eq 1 ] || fail "usage: $0 SORT_KEYS_TEST"
# shellcheck disable=SC2119
require_x11_tools
make_scratch
run_under_xvfb "$0" "$1" "$scratch"

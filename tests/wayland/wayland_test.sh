#!/usr/bin/env bash
# Both programs on a Wayland compositor of the test's own (a headless Weston):
# they run natively there, and each window, asked to maximise, keeps its size
# and lives on (MAXIMISE_TEST, which opens both windows in one process and
# asks as the title bar that Qt draws there does; Weston itself never
# maximises a window on its own).
#
# Usage: wayland_test.sh SHIPS_PROGRAM HULLCARD_PROGRAM GAME_WRITER MAXIMISE_TEST
# Skips (status 77) without weston or Qt's Wayland platform plugin.
set -uo pipefail
# shellcheck source=../support/x11_test.sh
source "$(dirname "$0")/../support/x11_test.sh"
# shellcheck source=../support/wayland_test.sh
source "$(dirname "$0")/../support/wayland_test.sh"

[ $# -eq 4 ] || fail "usage: $0 SHIPS_PROGRAM HULLCARD_PROGRAM GAME_WRITER MAXIMISE_TEST"
make_scratch
start_headless_weston

game_with_programs "$3" "$1" "$2"

# start NAME PROGRAM ARGS...: runs the program with its Wayland requests logged
# and waits until its window is up: titled NAME and its first configure taken.
start() {
    local name=$1 log=$scratch/$1.log
    shift
    WAYLAND_DEBUG=client "$@" </dev/null 2>"$log" &
    pids+=($!)
    for _ in $(seq 300); do
        grep -q "set_title(\"$name\")" "$log" && grep -q 'ack_configure' "$log" && return 0
        kill -0 "${pids[-1]}" 2>/dev/null || break
        sleep 0.1
    done
    grep -q 'wl_display' "$log" || skip "Qt's Wayland platform did not start: $(tail -n 3 "$log")"
    fail "$name did not put up its window; it wrote: $(grep -v '^\[' "$log" | tail -n 5)"
}
start Ships "$game/Ships"
start Hullcard "$game/Hullcard" 47

# In sanitizer builds: Qt unloads its Wayland plugins before the leak check,
# which then cannot tell whose a buffer was; the program's own memory is
# checked by the other suites.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$4" ||
    fail "a window did not keep its size under a maximise request"

for i in 0 1; do
    name=$([ "$i" = 0 ] && echo Ships || echo Hullcard)
    kill -0 "${pids[i]}" 2>/dev/null ||
        fail "$name ended under Weston: $(grep -v '^\[' "$scratch/$name.log" | tail -n 5)"
    ! grep -q 'error' "$scratch/$name.log" ||
        fail "$name had a protocol error: $(grep 'error' "$scratch/$name.log" | head -n 3)"
done
echo "PASS: both programs run under Weston and keep their size when asked to maximise"

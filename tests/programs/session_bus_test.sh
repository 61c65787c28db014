#!/usr/bin/env bash
# The D-Bus session bus, under a real X server. Without one (no
# DBUS_SESSION_BUS_ADDRESS, no bus in the runtime folder), Ships and Hullcard
# open their windows and start none: once they have ended, no process they
# started is left (dbus-launch, dbus-daemon) and their home holds no new file
# (~/.dbus). With a session bus and its accessibility bus, a screen reader
# finds each window's elements by name, as it does without this rule.
#
# Usage: session_bus_test.sh SHIPS_PROGRAM HULLCARD_PROGRAM GAME_WRITER
# Skips (status 77) without Xvfb, xdotool, dbus-launch (Debian: dbus-x11),
# dbus-run-session, the accessibility bus (at-spi2-core) or pyatspi
# (python3-pyatspi).
set -uo pipefail
# shellcheck source=../support/x11_test.sh
source "$(dirname "$0")/../support/x11_test.sh"

# Debian's own Python, the one python3-pyatspi is installed for.
readonly PYTHON=/usr/bin/python3

# Prints "PID COMMAND" of every process whose environment holds the mark of
# this run: whatever the programs started inherits it.
marked_processes() {
    local process
    for process in /proc/[0-9]*; do
        [ "${process#/proc/}" != "$$" ] || continue
        if grep -qzx "SHIPCARD_BUS_TEST=$scratch" "$process/environ" 2>/dev/null; then
            echo "${process#/proc/} $(tr '\0' ' ' <"$process/cmdline" 2>/dev/null)"
        fi
    done
}

# without_bus TITLE PROGRAM ARGS...: the program opens its window, ends, and
# leaves nothing behind.
without_bus() {
    local title=$1 pid left before after process
    shift
    before=$(find "$HOME" | LC_ALL=C sort)
    SHIPCARD_BUS_TEST=$scratch "$@" </dev/null >"$scratch/out" 2>"$scratch/err" &
    pid=$!
    if [ -z "$(window_of "$title")" ]; then
        kill -9 "$pid" 2>/dev/null
        fail "no $title window appeared; standard error: $(cat "$scratch/err")"
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null
    # A bus launched for the display would be up by now; give it a moment.
    sleep 1
    left=$(marked_processes)
    if [ -n "$left" ]; then
        # Ours: this run's mark is in their environment.
        while read -r process _; do
            kill -9 "$process" 2>/dev/null
        done <<<"$left"
        fail "$title without a session bus left running: $left"
    fi
    after=$(find "$HOME" | LC_ALL=C sort)
    [ "$after" = "$before" ] ||
        fail "$title without a session bus wrote into its home: $(comm -13 <(echo "$before") <(echo "$after"))"
    [ ! -s "$scratch/err" ] || fail "$title without a session bus reported: $(cat "$scratch/err")"
}

# Prints the names of the elements a screen reader finds in the application
# named $1, one a line; nothing while it is not there.
accessible_names() {
    "$PYTHON" - "$1" <<'PYTHON'
import sys
import pyatspi

def names(element, depth=0):
    if element is None or depth > 8:
        return
    if element.name:
        print(element.name)
    for index in range(element.childCount):
        names(element.getChildAtIndex(index), depth + 1)

desktop = pyatspi.Registry.getDesktop(0)
for index in range(desktop.childCount):
    application = desktop.getChildAtIndex(index)
    if application is not None and application.name == sys.argv[1]:
        names(application)
PYTHON
}

# with_bus TITLE ELEMENT PROGRAM ARGS...: a screen reader finds the element
# named ELEMENT in the program's window.
with_bus() {
    local title=$1 element=$2 pid found=""
    shift 2
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" </dev/null >"$scratch/out" 2>"$scratch/err" &
    pid=$!
    if [ -z "$(window_of "$title")" ]; then
        kill -9 "$pid" 2>/dev/null
        fail "no $title window appeared on the session bus; standard error: $(cat "$scratch/err")"
    fi
    for _ in $(seq 50); do
        accessible_names "$title" >"$scratch/names" 2>"$scratch/names.err"
        if grep -qx "$element" "$scratch/names"; then
            found=yes
            break
        fi
        sleep 0.2
    done
    kill "$pid"
    wait "$pid" 2>/dev/null
    [ -n "$found" ] || fail "a screen reader on the session bus found no \"$element\" in $title;" \
        "it found: $(tr '\n' ',' <"$scratch/names") $(tail -n 3 "$scratch/names.err")"
}

if [ "${1:-}" = "--inside" ]; then
    mode=$2
    ships=$3
    hullcard=$4
    scratch=$5
    enter_x11_session "$scratch"
    unset DBUS_SESSION_BUS_ADDRESS
    if [ "$mode" = without-bus ]; then
        without_bus Ships "$ships"
        without_bus Hullcard "$hullcard" 45
        exit 0
    fi
    # A session bus of its own, and the accessibility bus on it.
    on_own_session_bus "$ships" "$hullcard" "$scratch"
fi

if [ "${1:-}" = "--on-bus" ]; then
    ships=$2
    hullcard=$3
    scratch=$4
    start_accessibility_bus
    trap 'kill "$bus" 2>/dev/null' EXIT
    with_bus Ships Races "$ships"
    with_bus Hullcard Close "$hullcard" 45
    exit 0
fi

[ $# -eq 3 ] || fail "usage: $0 SHIPS_PROGRAM HULLCARD_PROGRAM GAME_WRITER"
require_x11_tools dbus-launch dbus-run-session
require_accessibility_bus
"$PYTHON" -c 'import pyatspi' 2>/dev/null || skip "pyatspi (python3-pyatspi) is not installed"
make_scratch
game="$scratch/game"
"$3" "$game" >/dev/null || fail "cannot write the test game"
cp "$1" "$game/Ships" || fail "cannot copy Ships into the game"
cp "$2" "$game/Hullcard" || fail "cannot copy Hullcard into the game"

run_under_xvfb "$0" without-bus "$game/Ships" "$game/Hullcard" "$scratch" || exit $?
echo "PASS: without a session bus neither program starts one"
run_under_xvfb "$0" with-bus "$game/Ships" "$game/Hullcard" "$scratch" || exit $?
echo "PASS: on a session bus a screen reader finds both windows' elements"

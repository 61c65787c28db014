#!/usr/bin/env bash
# Hullfinder heard through a real screen reader: Orca, on a session bus and
# accessibility bus of the test's own under Xvfb, writes what it would speak
# to its debug log ("SPEECH OUTPUT" lines; no synthesizer needed). Keys are
# pressed with xdotool and each step waits for the words it must bring:
# - the start: the window's title and the search field;
# - a filter change: the count of hulls on show, once the typing stops,
#   with the focus (and so no table row) left in the search field;
# - a failed reload: the failure bar's whole text, file and cause, as it
#   comes up; a good reload: the new count, again no table row;
# - the table: a row by its hull's name, an empty Cloak cell as "no";
# - the compare window: its table, the figures with their marks.
#
# Usage: orca_test.sh HULLFINDER_PROGRAM GAME_WRITER
# Skips (status 77) without Xvfb, xdotool, dbus-run-session, the
# accessibility bus (at-spi2-core) or Orca.
set -uo pipefail
# shellcheck source=../support/x11_test.sh
source "$(dirname "$0")/../support/x11_test.sh"

# Generous: Orca and the buses start slowly on a loaded machine.
readonly SPEECH_WAIT=60

# What Orca has said since line $1 of its log, one utterance a line.
speech_since() {
    tail -n "+$(($1 + 1))" "$scratch/orca.log" 2>/dev/null |
        tr -d '\r' | sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)'[ ]*{.*$/\1/p"
}

log_lines() {
    wc -l <"$scratch/orca.log" 2>/dev/null || echo 0
}

# wait_for_speech FROM PATTERN WHAT [OUTPUT]: waits until Orca has said
# something matching the extended regular expression PATTERN since line FROM;
# a failure shows the file OUTPUT too, if given.
wait_for_speech() {
    local from=$1 pattern=$2 what=$3 output=${4:-/dev/null}
    for _ in $(seq $((SPEECH_WAIT * 5))); do
        if speech_since "$from" | grep -Eq -- "$pattern"; then
            return 0
        fi
        sleep 0.2
    done
    fail "Orca never said $what (/$pattern/); it said: $(speech_since "$from" | tr '\n' '|')" \
        "$(cat "$output")"
}

# refuse_speech FROM PATTERN WHAT: Orca said nothing matching since FROM.
refuse_speech() {
    local from=$1 pattern=$2 what=$3
    if speech_since "$from" | grep -Eq -- "$pattern"; then
        fail "Orca said $what: $(speech_since "$from" | tr '\n' '|')"
    fi
}

press() {
    xdotool key --clearmodifiers "$@" || fail "xdotool could not press $*"
}

if [ "${1:-}" = "--inside" ]; then
    scratch=$4
    enter_x11_session "$scratch"
    unset DBUS_SESSION_BUS_ADDRESS
    on_own_session_bus "$2" "$3" "$scratch"
fi

if [ "${1:-}" = "--on-bus" ]; then
    program=$2
    game=$3
    scratch=$4
    start_accessibility_bus
    # Orca needs the accessibility bus up first: its name owned (asked
    # without starting a second one).
    for _ in $(seq $((SPEECH_WAIT * 5))); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null |
            grep -q "boolean true" && break
        sleep 0.2
    done
    # Orca runs once per user: it refuses to start beside another one (and
    # its --replace would end those of other sessions), so wait for any.
    for _ in $(seq $((SPEECH_WAIT * 5))); do
        pgrep -u "$(id -u)" -x orca >/dev/null || break
        sleep 0.2
    done
    if pgrep -u "$(id -u)" -x orca >/dev/null; then
        skip "another Orca runs for this user, and Orca runs once per user"
    fi
    # No synthesizer: the speech server is never started (its start
    # command fails at once), and Orca logs what it would have said. Orca
    # writes its log line by line only to a terminal: it runs in one of
    # script's, which copies each line to the log as it comes.
    SPEECHD_CMD=/bin/false script -qfec \
        "orca -u '$scratch/orca-settings' --debug-file=/dev/tty 2>'$scratch/orca.out'" \
        "$scratch/orca.log" </dev/null >/dev/null 2>&1 &
    orca=$!
    pid=""
    trap 'kill $pid "$orca" "$bus" 2>/dev/null; wait "$orca" 2>/dev/null' EXIT
    wait_for_speech 0 "Screen reader on" "that it started" "$scratch/orca.out"

    # Start: the window and the field that has the focus.
    from=$(log_lines)
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" "$game" </dev/null >"$scratch/out" 2>"$scratch/err" &
    pid=$!
    window=$(window_of "Hullfinder – $(basename "$game")")
    [ -n "$window" ] || fail "no Hullfinder window; standard error: $(cat "$scratch/err")"
    xdotool windowfocus --sync "$window" || fail "xdotool could not focus the window"
    wait_for_speech "$from" "^Hullfinder – $(basename "$game")" "the window's title"
    wait_for_speech "$from" "^Search" "the search field"
    echo "PASS: the start is heard"

    # A filter change: the count once typing stops, and no table row (the
    # test game's masses are 6001 to 6105).
    from=$(log_lines)
    # A phrase: HULL 1, HULL 10 to 19 and HULL 100 to 105.
    xdotool type --delay 80 '"HULL 1"' || fail "xdotool could not type"
    wait_for_speech "$from" "^17 of 105 hulls" "the count after the search"
    refuse_speech "$from" "^60[0-9][0-9]\.|table with" "a table row while the search had the focus"
    echo "PASS: a filter change is heard as its count, the focus staying in the search"

    # A failed reload: the bar's whole text as it comes up.
    from=$(log_lines)
    cp "$game/HULLSPEC.DAT" "$scratch/HULLSPEC.DAT"
    head -c 100 "$scratch/HULLSPEC.DAT" >"$game/HULLSPEC.DAT"
    wait_for_speech "$from" "could not be read again.*HULLSPEC\.DAT: .*100" \
        "the failed reload with its file and cause"
    echo "PASS: a failed reload is heard whole as it happens"

    # A good reload, hull 2 now named HULL 1X: the search finds one more.
    from=$(log_lines)
    cp "$scratch/HULLSPEC.DAT" "$scratch/HULLSPEC.new"
    printf 'HULL 1X' | dd of="$scratch/HULLSPEC.new" bs=1 seek=60 conv=notrunc 2>/dev/null
    mv "$scratch/HULLSPEC.new" "$game/HULLSPEC.DAT"
    wait_for_speech "$from" "^18 of 105 hulls" "the count after the good reload"
    refuse_speech "$from" "^60[0-9][0-9]\.|table with" "a table row after the reload"
    echo "PASS: a good reload is heard as its count, the focus staying in the search"

    # The table: Tab to it past the other controls, then a row down to
    # hull 2, read by its name, its empty Cloak cell as "no".
    from=$(log_lines)
    for _ in $(seq 10); do
        press Tab
        # Orca speaks each control the focus comes to.
        for _ in $(seq 50); do
            [ "$(speech_since "$from" | grep -c -v "^tab")" -gt 0 ] && break
            sleep 0.2
        done
        speech_since "$from" | grep -q "table with" && break
        from=$(log_lines)
    done
    wait_for_speech "$from" "table with 18 rows" "the table"
    from=$(log_lines)
    press Down
    wait_for_speech "$from" "^HULL 1X\.?$" "the row by its hull's name"
    wait_for_speech "$from" "^no\.?$" "the empty Cloak cell as no"
    echo "PASS: moving through the table, rows by their names"

    # The compare window on hulls 2 and 10: its table, and down to the mass,
    # marked (hull 10's 6010 the highest).
    from=$(log_lines)
    press shift+Down
    press ctrl+Return
    wait_for_speech "$from" "^Comparison" "the compare window's table"
    wait_for_speech "$from" "table with [0-9]+ rows 2 columns" "the comparison's size"
    from=$(log_lines)
    press Down Down
    wait_for_speech "$from" "^▼ 6002" "hull 2's mass marked lowest"
    wait_for_speech "$from" "^▲ 6010" "hull 10's mass marked highest"
    wait_for_speech "$from" "^lowest\.?$" "the mark's description"
    echo "PASS: the compare window is heard"
    exit 0
fi

[ $# -eq 2 ] || fail "usage: $0 HULLFINDER_PROGRAM GAME_WRITER"
require_x11_tools dbus-run-session dbus-send script orca
require_accessibility_bus
# Orca's log comes through a pseudo-terminal of script's: a root without
# /dev/pts mounted (a bare chroot) has none to give.
if ! why=$(script -qfec true /dev/null 2>&1 </dev/null); then
    skip "no pseudo-terminal for Orca's log: ${why:-script failed}"
fi
make_scratch
game="$scratch/game"
"$2" "$game" >/dev/null || fail "cannot write the test game"
XVFB_SCREEN=1366x768x24 run_under_xvfb "$0" "$1" "$game" "$scratch"

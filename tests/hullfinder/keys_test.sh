#!/usr/bin/env bash
# Hullfinder by keys alone under a real X server, as a player drives it:
# Alt+O, Down, Return hide the first column (Hull); Shift+Tab from the
# search field to the table (the last of the tab order), Shift+Down chooses
# two rows, Ctrl+Return opens the compare window and
# Escape closes it; F1 opens the keys overview and Escape closes it; Ctrl+S
# opens the save dialog, where the path typed and Return save the rows on
# show, in the columns on show, as CSV, and again as a workbook (through the
# workbook module beside the program, loaded then).
#
# Usage: keys_test.sh HULLFINDER_PROGRAM GAME_WRITER
# Skips (status 77) without Xvfb or xdotool (Debian: xvfb, xdotool).
set -uo pipefail
# shellcheck source=../support/x11_test.sh
source "$(dirname "$0")/../support/x11_test.sh"

# until_true COMMAND...: runs COMMAND every tenth of a second until it
# succeeds, for up to 20 seconds; fails when it never does.
until_true() {
    for _ in $(seq 200); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

no_window_titled() {
    ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}

keys() {
    xdotool key --clearmodifiers "$@"
    # Each key handled before the next: a menu or a window comes up in
    # between.
    sleep 0.3
}

# save_by_keys MAIN_WINDOW FILE: Ctrl+S in the main window, the file's name
# typed over the one offered, Return; fails unless FILE is written and the
# dialog closes.
save_by_keys() {
    xdotool windowfocus --sync "$1"
    keys ctrl+s
    local dialog
    dialog=$(window_of "Save the rows on show")
    [ -n "$dialog" ] || fail "Ctrl+S opened no window titled Save the rows on show"
    xdotool windowfocus --sync "$dialog"
    keys ctrl+a
    xdotool type --delay 20 "$(basename "$2")"
    keys Return
    until_true test -s "$2" ||
        fail "nothing was saved as $2; standard error: $(cat "$scratch/err")"
    until_true no_window_titled "Save the rows on show" || fail "the save dialog stayed open"
}

if [ "${1:-}" = "--inside" ]; then
    # Runs under Xvfb: $2 the program, $3 scratch, $4 the game folder.
    program=$2
    scratch=$3
    game=$4
    enter_x11_session "$scratch"
    # The dialog opens in the home folder (there is no Documents folder):
    # a name typed there alone, with no folder for its completer to offer.
    saved="$HOME/saved rows.csv"

    "$program" "$game" >"$scratch/out" 2>"$scratch/err" </dev/null &
    pid=$!
    trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT
    main=$(window_of "Hullfinder – $(basename "$game")")
    [ -n "$main" ] || fail "no Hullfinder window; standard error: $(cat "$scratch/err")"
    xdotool windowfocus --sync "$main" || fail "cannot give the window the keyboard"
    sleep 0.5

    # The Columns menu: its first entry, Hull, hidden.
    keys alt+o
    keys Down
    keys Return

    # Two rows chosen and compared; Escape closes the comparison. The menu
    # gave the keyboard back to the search field, which has it at first.
    keys shift+Tab
    keys shift+Down
    keys ctrl+Return
    compare=$(window_of Compare)
    [ -n "$compare" ] || fail "Ctrl+Return opened no window titled Compare"
    xdotool windowfocus --sync "$compare"
    keys Escape
    until_true no_window_titled Compare || fail "Escape left the compare window open"

    # F1, then Escape.
    xdotool windowfocus --sync "$main"
    keys F1
    overview=$(window_of "Hullfinder keys")
    [ -n "$overview" ] || fail "F1 opened no window titled Hullfinder keys"
    xdotool windowfocus --sync "$overview"
    keys Escape
    until_true no_window_titled "Hullfinder keys" || fail "Escape left the keys overview open"

    # Ctrl+S, the name typed over the one offered, Return.
    save_by_keys "$main" "$saved"

    # Every hull on show, heading first; Hull hidden, so Name comes first.
    lines=$(wc -l <"$saved")
    [ "$lines" -eq 106 ] || fail "expected 106 lines in $saved, got $lines"
    heading=$(head -n 1 "$saved")
    case ",$heading," in
    ,Name,Mass,*) ;;
    *) fail "expected the saved heading to begin Name,Mass, got [$heading]" ;;
    esac
    case ",$heading," in
    *,Hull,*) fail "the hidden column Hull was saved: [$heading]" ;;
    esac
    first=$(sed -n 2p "$saved")
    case "$first" in
    "HULL 1,6001,"*) ;;
    *) fail "expected the first row to begin HULL 1,6001, got [$first]" ;;
    esac
    leftovers=$(find "$HOME" -maxdepth 1 -name '*rows*' | wc -l)
    [ "$leftovers" -eq 1 ] || fail "the save left more than the one file: $(ls -A "$HOME")"

    # The same as a workbook: a zip archive whose texts hold the names.
    workbook="$HOME/saved rows.xlsx"
    save_by_keys "$main" "$workbook"
    python3 -c 'import sys, zipfile
texts = zipfile.ZipFile(sys.argv[1]).read("xl/sharedStrings.xml").decode()
sys.exit(0 if "HULL 1<" in texts and ">Name<" in texts else 1)' "$workbook" ||
        fail "$workbook is no workbook holding the names"
    echo "PASS: a column hidden, two hulls compared, the keys overview shown and the rows saved, by keys alone"
    exit 0
fi

[ $# -eq 2 ] || fail "usage: $0 HULLFINDER_PROGRAM GAME_WRITER"
# Xvfb and xdotool, nothing more.
# shellcheck disable=SC2119
require_x11_tools
make_scratch
game="$scratch/my fleet"
"$2" "$game" >/dev/null || fail "cannot write the test game"
run_under_xvfb "$0" "$1" "$scratch" "$game"

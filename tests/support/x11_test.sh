# shellcheck shell=bash
# Shared by the shell tests that need a real X server. Source it, then:
#   require_x11_tools [TOOL...]    skip (status 77) unless Xvfb, xdotool and
#                                  the extra tools are there
#   make_scratch                   sets $scratch, a folder removed at exit
#   wait_until SECONDS COMMAND...  polls until COMMAND succeeds (status 1 if not)
#   run_under_xvfb SCRIPT ARGS...  runs "SCRIPT --inside ARGS..." on a fresh
#                                  X server, failing the test if it hangs (its
#                                  screen WxHxDEPTH from $XVFB_SCREEN if set)
#   enter_x11_session SCRATCH      inside: the environment of a desktop session
#   window_of TITLE                prints the id of the visible window titled
#                                  exactly TITLE, waiting up to 20 s for one
#   dismiss_box PID BOX NAME       presses Return on the message box BOX of the
#                                  program NAME (process PID) and waits for the
#                                  program to end; returns its exit status
#   suppress_leaks_in LIBRARY...   in sanitizer builds: leaks inside these
#                                  libraries are not the programs' own
#   start_window_manager WM        inside: starts the window manager WM, as
#                                  $wm_pid, and waits until it owns the screen
#   on_own_session_bus ARGS...     inside: runs this script again as
#                                  "SCRIPT --on-bus ARGS..." on a session bus
#                                  of its own, in place of this shell (the
#                                  bus's messages in $scratch/bus.log)
#   require_accessibility_bus      skip unless the accessibility bus
#                                  (at-spi2-core) is installed
#   start_accessibility_bus        on the session bus in use: starts the
#                                  accessibility bus, as $bus (its output in
#                                  $scratch/a11y.log)

readonly ACCESSIBILITY_BUS=/usr/libexec/at-spi-bus-launcher

skip() {
    echo "SKIP: $*"
    exit 77
}

fail() {
    echo "FAIL: $*"
    exit 1
}

require_x11_tools() {
    local tool
    for tool in Xvfb xdotool "$@"; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
}

# wait_until SECONDS COMMAND...: polls until the command succeeds; a guard
# against a hang, not a measure of speed.
wait_until() {
    local tries=$(($1 * 20))
    shift
    while ! "$@"; do
        ((--tries > 0)) || return 1
        sleep 0.05
    done
}

make_scratch() {
    scratch=$(mktemp -d) || fail "cannot make a scratch folder"
    trap 'rm -rf "$scratch"' EXIT
}

# game_with_programs GAME_WRITER SHIPS HULLCARD: the test game in
# $scratch/game, as $game, with both programs copied in, as a player keeps
# them.
game_with_programs() {
    game="$scratch/game"
    "$1" "$game" >/dev/null || fail "cannot write the test game"
    if ! cp "$2" "$game/Ships" || ! cp "$3" "$game/Hullcard"; then
        fail "cannot copy the programs into the game"
    fi
}

suppress_leaks_in() {
    printf 'leak:%s\n' "$@" >"$scratch/leaks.supp"
    export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$scratch/leaks.supp:print_suppressions=0"
}

run_under_xvfb() {
    # The D-Bus library the X11 platform loads keeps a buffer to the end.
    suppress_leaks_in libdbus-1.so
    # The server picks a free display number itself and writes it once it
    # takes connections, so tests that start servers at the same moment never
    # pick the same number (as xvfb-run -a can). It writes to a pipe of its
    # own, made afresh for each server: read from there, the number is whole
    # (the line ends) and is this server's, never one an earlier server of
    # the same test left behind. Without XVFB_SCREEN the screen is 1280x1024
    # at depth 24.
    local pipe number="" server status
    pipe=$(mktemp -u "$scratch/xvfb-display.XXXXXX") || fail "cannot name a pipe for Xvfb"
    mkfifo "$pipe" || fail "cannot make the pipe $pipe for Xvfb"
    Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset \
        3>"$pipe" >"$scratch/xvfb.log" 2>&1 &
    server=$!
    # Ends at the line, at the end of the pipe (Xvfb ended without a
    # number), or after a minute on a machine too loaded to start it.
    read -r -t 60 number <"$pipe"
    rm -f "$pipe"
    if ! [[ "$number" =~ ^[0-9]+$ ]]; then
        kill "$server" 2>/dev/null
        wait "$server" 2>/dev/null
        fail "Xvfb gave no display number${number:+ (it wrote \"$number\")}:" \
            "$(cat "$scratch/xvfb.log")"
    fi
    DISPLAY=":$number" timeout 90 bash "$1" --inside "${@:2}"
    status=$?
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    [ "$status" -ne 124 ] || fail "the test under Xvfb hung"
    return "$status"
}

enter_x11_session() {
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    export HOME="$1/home" XDG_RUNTIME_DIR="$1/runtime" LC_ALL=C.UTF-8
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
}

window_of() {
    timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

dismiss_box() {
    local pid=$1 box=$2 name=$3 problem=""
    # No window manager: give the box the keyboard, then press Return.
    if ! { xdotool windowfocus --sync "$box" && xdotool key --clearmodifiers Return; }; then
        problem="xdotool could not press Return on the message box"
    else
        for _ in $(seq 200); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        ! kill -0 "$pid" 2>/dev/null ||
            problem="$name still running 20 s after its message box was dismissed"
    fi
    if [ -n "$problem" ]; then
        kill -9 "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        fail "$problem"
    fi
    wait "$pid"
}

start_window_manager() {
    "$1" >"$scratch/wm.err" 2>&1 &
    # shellcheck disable=SC2034 # read by the script that sources this
    wm_pid=$!
    # The window manager is up once it owns the screen.
    wait_until 20 eval 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        fail "$1 did not start: $(cat "$scratch/wm.err")"
}

on_own_session_bus() {
    exec dbus-run-session -- bash "$0" --on-bus "$@" 2>>"$scratch/bus.log"
}

require_accessibility_bus() {
    [ -x "$ACCESSIBILITY_BUS" ] ||
        skip "the accessibility bus ($ACCESSIBILITY_BUS, at-spi2-core) is not installed"
}

start_accessibility_bus() {
    "$ACCESSIBILITY_BUS" --launch-immediately >"$scratch/a11y.log" 2>&1 &
    # shellcheck disable=SC2034 # read by the script that sources this
    bus=$!
}

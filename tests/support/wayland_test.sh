# shellcheck shell=bash
# Shared by the shell tests that need a Wayland compositor of their own. Source
# it after x11_test.sh (for skip, fail and make_scratch), then:
#   start_headless_weston [OPTION...]
#                           after make_scratch: starts a headless Weston (with
#                           these options of weston's) with a runtime folder
#                           and a home in $scratch, waits for its socket and
#                           points Qt at it; skips (status 77) without weston
#                           or when it does not come up. At exit Weston ends,
#                           with every process in $pids.
#   start_nested_weston W H  inside an X session: Weston in an X window, keys
#                           from the X server reaching its clients (below)

start_headless_weston() {
    command -v weston >/dev/null || skip "weston is not installed"
    # In sanitizer builds: what the D-Bus, Wayland and EGL libraries keep to
    # the end is no leak of the programs'.
    suppress_leaks_in libdbus-1.so libwayland-client.so libEGL

    export XDG_RUNTIME_DIR=${scratch:?make_scratch first}/runtime HOME=$scratch/home LC_ALL=C.UTF-8
    mkdir -m 700 "$XDG_RUNTIME_DIR" "$HOME" || fail "cannot make the session folders"
    weston --backend=headless-backend.so --socket=wayland-test --idle-time=0 "$@" \
        >"$scratch/weston.log" 2>&1 &
    weston_pid=$!
    pids=()
    trap 'kill "${pids[@]}" "$weston_pid" 2>/dev/null; rm -rf "$scratch"' EXIT
    for _ in $(seq 100); do
        [ -S "$XDG_RUNTIME_DIR/wayland-test" ] && break
        sleep 0.1
    done
    [ -S "$XDG_RUNTIME_DIR/wayland-test" ] || skip "weston did not start: $(cat "$scratch/weston.log")"
    unset DISPLAY
    export WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland
}

# start_nested_weston WIDTH HEIGHT: inside an X session (enter_x11_session):
# starts Weston's X11 backend in a window of WIDTH by HEIGHT on that X
# server, waits for its socket, gives its window the X keyboard and points Qt
# at it. Keys sent to the X server (xdotool) then reach Weston's Wayland
# clients by the X server's keycodes and its layout, which Weston follows as
# setxkbmap changes it. Skips (status 77) without weston or when it does not
# come up; at exit Weston ends.
start_nested_weston() {
    command -v weston >/dev/null || skip "weston is not installed"
    suppress_leaks_in libdbus-1.so libwayland-client.so libEGL
    weston --backend=x11-backend.so --use-pixman --width="$1" --height="$2" \
        --socket=wayland-test --idle-time=0 >"$scratch/weston.log" 2>&1 &
    weston_pid=$!
    trap 'kill "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null' EXIT
    wait_until 20 test -S "$XDG_RUNTIME_DIR/wayland-test" ||
        skip "weston did not start: $(tail -n 5 "$scratch/weston.log")"
    local window
    window=$(timeout 20 xdotool search --sync --class '^Weston Compositor$' | head -n 1)
    if [ -z "$window" ] || ! xdotool windowfocus --sync "$window"; then
        fail "Weston's window did not take the X keyboard: $(tail -n 5 "$scratch/weston.log")"
    fi
    export WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland
}

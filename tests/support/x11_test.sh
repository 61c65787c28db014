# Shared by the shell tests that need a real X server. Source it, then:
#   require_x11_tools [TOOL...]    skip (status 77) unless xvfb-run, xauth,
#                                  xdotool and the extra tools are there
#   make_scratch                   sets $scratch, a folder removed at exit
#   run_under_xvfb SCRIPT ARGS...  runs "SCRIPT --inside ARGS..." on a fresh
#                                  X server, failing the test if it hangs (its
#                                  screen WxHxDEPTH from $XVFB_SCREEN if set)
#   enter_x11_session SCRATCH      inside: the environment of a desktop session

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
    for tool in xvfb-run xauth xdotool "$@"; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
}

make_scratch() {
    scratch=$(mktemp -d) || fail "cannot make a scratch folder"
    trap 'rm -rf "$scratch"' EXIT
}

run_under_xvfb() {
    # In sanitizer builds: the D-Bus library the X11 platform loads keeps a
    # buffer to the end, which is no leak of the programs'.
    printf 'leak:libdbus-1.so\n' >"$scratch/leaks.supp"
    export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$scratch/leaks.supp:print_suppressions=0"
    timeout 90 xvfb-run -a ${XVFB_SCREEN:+-s "-screen 0 $XVFB_SCREEN"} bash "$1" --inside "${@:2}"
    local status=$?
    [ "$status" -ne 124 ] || fail "the test under xvfb-run hung"
    return "$status"
}

enter_x11_session() {
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    export HOME="$1/home" XDG_RUNTIME_DIR="$1/runtime" LC_ALL=C.UTF-8
    mkdir -p "$HOME" && mkdir -m 700 -p "$XDG_RUNTIME_DIR"
}

# shellcheck shell=bash
# shellcheck disable=SC2034 # the names it sets are read by the script that sources this
# Shared by the whole-process timings on game folder shapes (game_shapes.h):
# startup_shapes.sh and hullfinder_shapes.sh. Source it, then:
#   start_shape_runs "$@"   reads [BUILD_DIR [ROUNDS [N...]]] into `build`,
#                           `rounds` and `counts` (build, 60 and 3000 30000
#                           100000 by default), puts Qt on its offscreen
#                           platform and makes the scratch folder `work`,
#                           removed at the end
#   shapes_for N            sets `shapes` to the shapes of N other files:
#                           exact, capitals-N and lower-N, and mixed-N when
#                           N is 3000
#   listings FOLDER COMMAND...
#                           prints how many times COMMAND opens FOLDER or a
#                           folder inside it for a listing (strace)

start_shape_runs() {
    build=${1:-build}
    rounds=${2:-60}
    counts=("${@:3}")
    if [ ${#counts[@]} -eq 0 ]; then
        counts=(3000 30000 100000)
    fi
    export QT_QPA_PLATFORM=offscreen
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
}

shapes_for() {
    local count=$1
    shapes=(exact "capitals-$count" "lower-$count")
    if [ "$count" = 3000 ]; then
        shapes+=("mixed-$count")
    fi
}

listings() {
    local folder=$1
    shift
    strace -f -qq -e trace=open,openat -o "$work/trace" "$@" >/dev/null 2>&1
    grep -F "\"$folder" "$work/trace" | grep -c O_DIRECTORY || true
}

#!/usr/bin/env bash
# Hullfinder's start on game folder shapes (game_shapes.h), whole processes
# in turns, as startup_shapes.sh times the other programs: for each count N
# of other files, hullfinder_shown on exact, capitals-N and lower-N (and
# mixed-N when N is 3000), each round in a new order. Prints each shape's
# median and 10th percentile in milliseconds and their ratios to exact, the
# times the process opens the game folder or its picture folder for a
# listing (strace; "-" without it), and the peak memory (GNU time's maximum
# resident set, the median of five runs) and its ratio to exact.
#
#     bench/hullfinder_shapes.sh [BUILD_DIR [ROUNDS [N...]]]
#                                (build, 60 and 3000 30000 100000 by default)
set -euo pipefail
# shellcheck source=interleaved_runs.sh
source "$(dirname "$0")/interleaved_runs.sh"
# shellcheck source=shape_runs.sh
source "$(dirname "$0")/shape_runs.sh"
start_shape_runs "$@"
program=$build/bench/hullfinder_shown

peak() {
    local i
    for ((i = 0; i < 5; ++i)); do
        /usr/bin/time -f %M "$program" "$1" 2>&1 >/dev/null | tail -n 1
    done | sort -n | awk '{ k[NR] = $1 } END { print k[int((NR + 1) / 2)] }'
}

for count in "${counts[@]}"; do
    shapes_for "$count"
    rm -rf "$work/shapes" "$work/results" "$work/extra"
    "$build/bench/write_shapes" "$work/shapes" "${shapes[@]}"
    names=()
    commands=()
    for shape in "${shapes[@]}"; do
        folder=$work/shapes/$shape
        names+=("$shape")
        commands+=("$program $folder")
        listed=-
        if command -v strace >/dev/null; then
            listed=$(listings "$folder" "$program" "$folder")
        fi
        echo "$listed $(peak "$folder")" >>"$work/extra"
    done
    run_in_turns "$rounds" "$work/results"
    medians "$work/results" | paste -d ' ' - "$work/extra" |
        awk '{ name[NR] = $1; median[NR] = $2; p10[NR] = $3; listed[NR] = $4; kb[NR] = $5 }
        END {
            printf "%-16s %9s %7s %9s %7s %7s %9s %7s\n", "shape", "median ms", "x exact",
                   "p10 ms", "x exact", "listed", "peak KiB", "x exact"
            for (i = 1; i <= NR; i++) {
                printf "%-16s %9.1f %7.2f %9.1f %7.2f %7s %9d %7.2f\n", name[i], median[i],
                       median[i] / median[1], p10[i], p10[i] / p10[1], listed[i], kb[i],
                       kb[i] / kb[1]
            }
        }'
done

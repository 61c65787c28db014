#!/usr/bin/env bash
# Times whole processes from start to window shown on each game shape
# (game_shapes.h), in turns: in every round, ships_shown and then
# hullcard_shown once on each of the shapes a to f, so a machine that slows
# down or speeds up weighs on every shape alike. Prints each one's median and
# 10th percentile in milliseconds, and their ratios to shape (a) of the same
# program.
#
#     bench/startup_shapes.sh [BUILD_DIR [ROUNDS]]      (build and 60 by default)
set -euo pipefail
# shellcheck source=interleaved_runs.sh
source "$(dirname "$0")/interleaved_runs.sh"
build=${1:-build}
rounds=${2:-60}
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/write_shapes" "$work/shapes"
shapes=(a b c d e f)
names=()
commands=()
for program in ships_shown hullcard_shown; do
    for shape in "${shapes[@]}"; do
        names+=("$program $shape")
        commands+=("$build/bench/$program $work/shapes/$shape")
    done
done
results=$work/results
run_in_turns "$rounds" "$results"
medians "$results" | awk '{ key = $1 " " $2; median[NR] = $3; p10[NR] = $4; name[NR] = key
        if ($2 == "a") { base = NR } first[NR] = base }
    END {
        printf "%-20s %12s %8s %12s %8s\n", "process shape", "median ms", "x (a)", "p10 ms", "x (a)"
        for (i = 1; i <= NR; i++) {
            printf "%-20s %12.1f %8.2f %12.1f %8.2f\n", name[i], median[i],
                   median[i] / median[first[i]], p10[i], p10[i] / p10[first[i]]
        }
    }'

#!/usr/bin/env bash
# Times whole processes on game folder shapes (game_shapes.h), in turns. For
# each count N of other files, the shapes exact, capitals-N and lower-N (and
# mixed-N when N is 3000) are written; then in every round ships_shown,
# hullcard_shown and Hulltable run once on each, so a machine that slows down
# or speeds up weighs on every shape alike. Prints each one's median and 10th
# percentile in milliseconds and their ratios to the exact shape of the same
# program, and, seen from outside with strace, how many times the process
# opens the game folder or its picture folder for a listing; for Ships also
# the listings of a card change to every hull of every race after its start
# (ships_shown --card-changes); without strace both columns read "-". The
# shapes of one count are removed before the next are written.
#
#     bench/startup_shapes.sh [BUILD_DIR [ROUNDS [N...]]]
#                             (build, 60 and 3000 30000 100000 by default)
set -euo pipefail
# shellcheck source=interleaved_runs.sh
source "$(dirname "$0")/interleaved_runs.sh"
# shellcheck source=shape_runs.sh
source "$(dirname "$0")/shape_runs.sh"
start_shape_runs "$@"

for count in "${counts[@]}"; do
    shapes_for "$count"
    rm -rf "$work/shapes" "$work/results" "$work/listed"
    "$build/bench/write_shapes" "$work/shapes" "${shapes[@]}"
    names=()
    commands=()
    for program in ships_shown hullcard_shown Hulltable; do
        path=$build/bench/$program
        [ "$program" != Hulltable ] || path=$build/demo-game/Hulltable
        for shape in "${shapes[@]}"; do
            folder=$work/shapes/$shape
            names+=("$program $shape")
            commands+=("$path $folder")
            if ! command -v strace >/dev/null; then
                listed="- -"
            else
                listed=$(listings "$folder" "$path" "$folder")
            fi
            if [ "$program" = ships_shown ] && [ "$listed" != "- -" ]; then
                changes=$(listings "$folder" "$path" "$folder" --card-changes)
                listed="$listed $((changes - listed))"
            fi
            echo "$listed" >>"$work/listed"
        done
    done
    run_in_turns "$rounds" "$work/results"
    medians "$work/results" | paste -d ' ' - "$work/listed" |
        awk '{ name[NR] = $1 " " $2; median[NR] = $3; p10[NR] = $4; listed[NR] = $5
               changes[NR] = NF > 5 ? $6 : "-"
               if ($2 == "exact") { base = NR } first[NR] = base }
        END {
            printf "%-30s %9s %7s %9s %7s %7s %8s\n", "process shape", "median ms", "x exact",
                   "p10 ms", "x exact", "listed", "changes"
            for (i = 1; i <= NR; i++) {
                printf "%-30s %9.1f %7.2f %9.1f %7.2f %7s %8s\n", name[i], median[i],
                       median[i] / median[first[i]], p10[i], p10[i] / p10[first[i]], listed[i],
                       changes[i]
            }
        }'
done

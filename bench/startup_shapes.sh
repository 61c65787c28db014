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
for ((round = 0; round < rounds + 3; ++round)); do
    for i in "${!commands[@]}"; do
        start=$EPOCHREALTIME
        ${commands[$i]} >/dev/null 2>&1
        end=$EPOCHREALTIME
        # The first three rounds only warm the caches.
        if ((round >= 3)); then
            echo "$i ${start/./} ${end/./}" >>"$results"
        fi
    done
done
for i in "${!commands[@]}"; do
    awk -v i="$i" '$1 == i { print ($3 - $2) / 1000 }' "$results" | sort -n |
        awk -v name="${names[$i]}" '{ t[NR] = $1 }
            END { printf "%s %.1f %.1f\n", name, t[int((NR + 1) / 2)], t[int(NR / 10) + 1] }'
done | awk '{ key = $1 " " $2; median[NR] = $3; p10[NR] = $4; name[NR] = key
        if ($2 == "a") { base = NR } first[NR] = base }
    END {
        printf "%-20s %12s %8s %12s %8s\n", "process shape", "median ms", "x (a)", "p10 ms", "x (a)"
        for (i = 1; i <= NR; i++) {
            printf "%-20s %12.1f %8.2f %12.1f %8.2f\n", name[i], median[i],
                   median[i] / median[first[i]], p10[i], p10[i] / p10[first[i]]
        }
    }'

#!/usr/bin/env bash
# Times whole processes from start to window shown, in turns: ships_shown
# (Ships's own start), bare_ships (a bare Qt program with the same widgets)
# and bare_ships --empty (Qt with an empty window), one run of each per
# round, so a machine that slows down or speeds up weighs on all three alike.
# Prints each one's median and 10th percentile in milliseconds, and their
# ratios to bare_ships.
#
#     bench/startup.sh [BUILD_DIR [ROUNDS]]      (build and 100 by default)
set -euo pipefail
build=${1:-build}
rounds=${2:-100}
export QT_QPA_PLATFORM=offscreen
names=(ships_shown bare_ships bare_ships_empty)
commands=("$build/bench/ships_shown" "$build/bench/bare_ships" "$build/bench/bare_ships --empty")
results=$(mktemp)
trap 'rm -f "$results"' EXIT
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
done | awk '{ name[NR] = $1; median[NR] = $2; p10[NR] = $3 }
    END {
        printf "%-20s %12s %8s %12s %8s\n", "process", "median ms", "x bare", "p10 ms", "x bare"
        for (i = 1; i <= NR; i++) {
            printf "%-20s %12.1f %8.2f %12.1f %8.2f\n", name[i], median[i], median[i] / median[2],
                   p10[i], p10[i] / p10[2]
        }
    }'

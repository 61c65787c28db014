#!/usr/bin/env bash
# Runs the benchmark binaries of a build and prints, for each case, the
# median of its repetitions and its ratio to the floor of the same pair.
#
#     bench/ratios.sh [BUILD_DIR [REPETITIONS]]      (build and 10 by default)
#
# Repetitions are interleaved at random, so a machine that slows down or
# speeds up part-way through weighs on every case alike.
set -euo pipefail
build=${1:-build}
repetitions=${2:-10}
for binary in bench_files bench_card bench_load; do
    "$build/bench/$binary" --benchmark_repetitions="$repetitions" \
        --benchmark_enable_random_interleaving=true \
        --benchmark_report_aggregates_only=true 2>/dev/null
done | awk '
    BEGIN { printf "%-44s %14s %8s\n", "case (median)", "time", "x floor" }
    $1 ~ /_median$/ {
        name = $1; sub(/_median$/, "", name)
        split(name, part, "/")
        ns = $2 * ($3 == "us" ? 1000 : $3 == "ms" ? 1000000 : 1)
        order[++count] = name; time[name] = ns; pair[name] = part[1]
        if (part[2] == "floor") floor[part[1]] = ns
    }
    END {
        for (i = 1; i <= count; i++) {
            name = order[i]
            printf "%-44s %11.1f us %8.2f\n", name, time[name] / 1000, time[name] / floor[pair[name]] | "sort"
        }
    }'

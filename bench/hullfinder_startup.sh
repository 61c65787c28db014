#!/usr/bin/env bash
# Hullfinder against its floor, a bare Qt program with the same widgets
# (bare_hullfinder), and against Ships, on the same demo game, whole
# processes in turns: start to window shown, the median and 10th percentile
# and their ratios to the floor; then the peak memory (maximum resident set)
# of each, the median of a few runs, and its ratio to the floor.
#
#     bench/hullfinder_startup.sh [BUILD_DIR [ROUNDS]]      (build and 100 by default)
set -euo pipefail
# shellcheck source=interleaved_runs.sh
source "$(dirname "$0")/interleaved_runs.sh"
build=${1:-build}
rounds=${2:-100}
export QT_QPA_PLATFORM=offscreen
names=(bare_hullfinder hullfinder_shown ships_shown)
commands=("$build/bench/bare_hullfinder" "$build/bench/hullfinder_shown" "$build/bench/ships_shown")
results=$(mktemp)
trap 'rm -f "$results"' EXIT
run_in_turns "$rounds" "$results"
ratio_table "$results" 0 floor

# Peak memory: GNU time's maximum resident set size, in kilobytes.
peak() {
    local i
    for ((i = 0; i < 9; ++i)); do
        /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1
    done | sort -n | awk '{ k[NR] = $1 } END { print k[int((NR + 1) / 2)] }'
}
floor_kb=$(peak "$build/bench/bare_hullfinder")
printf "%-20s %12s %9s\n" "process" "peak KiB" "x floor"
for i in "${!names[@]}"; do
    kb=$(peak "${commands[$i]}")
    printf "%-20s %12d %9.2f\n" "${names[$i]}" "$kb" "$(awk -v a="$kb" -v b="$floor_kb" 'BEGIN { print a / b }')"
done

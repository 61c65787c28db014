#!/usr/bin/env bash
# Hullfinder against Ships on the same demo game, whole processes in turns:
# start to window shown (hullfinder_shown against ships_shown), the median
# and 10th percentile and their ratio; then the peak memory (maximum resident
# set) of each, the median of a few runs, and its ratio.
#
#     bench/hullfinder_startup.sh [BUILD_DIR [ROUNDS]]      (build and 100 by default)
set -euo pipefail
# shellcheck source=interleaved_runs.sh
source "$(dirname "$0")/interleaved_runs.sh"
build=${1:-build}
rounds=${2:-100}
export QT_QPA_PLATFORM=offscreen
names=(ships_shown hullfinder_shown)
commands=("$build/bench/ships_shown" "$build/bench/hullfinder_shown")
results=$(mktemp)
trap 'rm -f "$results"' EXIT
run_in_turns "$rounds" "$results"
ratio_table "$results" 0 Ships

# Peak memory: GNU time's maximum resident set size, in kilobytes.
peak() {
    local i
    for ((i = 0; i < 9; ++i)); do
        /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1
    done | sort -n | awk '{ k[NR] = $1 } END { print k[int((NR + 1) / 2)] }'
}
ships_kb=$(peak "$build/bench/ships_shown")
finder_kb=$(peak "$build/bench/hullfinder_shown")
printf "%-20s %12s %9s\n" "process" "peak KiB" "x Ships"
printf "%-20s %12d %9.2f\n" ships_shown "$ships_kb" 1
printf "%-20s %12d %9.2f\n" hullfinder_shown "$finder_kb" "$(awk -v a="$finder_kb" -v b="$ships_kb" 'BEGIN { print a / b }')"

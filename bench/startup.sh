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
# shellcheck source=interleaved_runs.sh
source "$(dirname "$0")/interleaved_runs.sh"
build=${1:-build}
rounds=${2:-100}
export QT_QPA_PLATFORM=offscreen
names=(ships_shown bare_ships bare_ships_empty)
commands=("$build/bench/ships_shown" "$build/bench/bare_ships" "$build/bench/bare_ships --empty")
results=$(mktemp)
trap 'rm -f "$results"' EXIT
run_in_turns "$rounds" "$results"
ratio_table "$results" 1 bare

#!/usr/bin/env bash
# Hullfinder's web page of every hull against Hulltable's workbook of the same
# demo game, whole processes in turns (Hullfinder --html --no-date against
# Hulltable --xlsx, both into /dev/null): the median and 10th percentile and
# their ratio to the workbook's.
#
#     bench/catalogue_page.sh [BUILD_DIR [ROUNDS]]      (build and 30 by default)
set -euo pipefail
# shellcheck source=interleaved_runs.sh
source "$(dirname "$0")/interleaved_runs.sh"
build=${1:-build}
rounds=${2:-30}
names=(hulltable_xlsx hullfinder_html)
commands=("$build/demo-game/Hulltable --xlsx" "$build/demo-game/Hullfinder --html --no-date")
results=$(mktemp)
trap 'rm -f "$results"' EXIT
run_in_turns "$rounds" "$results"
ratio_table "$results" 0 workbook

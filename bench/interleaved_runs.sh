# shellcheck shell=bash
# shellcheck disable=SC2154 # names and commands are filled by the script that sources this
# Shared by the whole-process timings. Source it, fill the arrays `names` and
# `commands` (one entry per process to time), then:
#   run_in_turns ROUNDS RESULTS   runs every command once a round, in turns,
#                                 so a machine that slows down or speeds up
#                                 weighs on all of them alike; each round in
#                                 a new random order, so none always runs
#                                 right after the same one; three more
#                                 rounds before the timed ones only warm the
#                                 caches; appends "INDEX START END" lines
#                                 (microseconds) to the file RESULTS
#   medians RESULTS               prints "NAME MEDIAN P10" per command, in
#                                 milliseconds
#   ratio_table RESULTS BASE LABEL
#                                 prints each command's median and 10th
#                                 percentile with its ratio to those of
#                                 command BASE (an index), headed "x LABEL"

run_in_turns() {
    local rounds=$1 results=$2 round i start end
    for ((round = 0; round < rounds + 3; ++round)); do
        for i in $(shuf -i "0-$((${#commands[@]} - 1))"); do
            start=$EPOCHREALTIME
            ${commands[$i]} >/dev/null 2>&1
            end=$EPOCHREALTIME
            if ((round >= 3)); then
                echo "$i ${start/./} ${end/./}" >>"$results"
            fi
        done
    done
}

medians() {
    local results=$1 i
    for i in "${!commands[@]}"; do
        awk -v i="$i" '$1 == i { print ($3 - $2) / 1000 }' "$results" | sort -n |
            awk -v name="${names[$i]}" '{ t[NR] = $1 }
                END { printf "%s %.1f %.1f\n", name, t[int((NR + 1) / 2)], t[int(NR / 10) + 1] }'
    done
}

ratio_table() {
    local results=$1 base=$2 label=$3
    medians "$results" | awk -v base=$((base + 1)) -v label="x $label" '
        { name[NR] = $1; median[NR] = $2; p10[NR] = $3 }
        END {
            printf "%-20s %12s %9s %12s %9s\n", "process", "median ms", label, "p10 ms", label
            for (i = 1; i <= NR; i++) {
                printf "%-20s %12.1f %9.2f %12.1f %9.2f\n", name[i], median[i],
                       median[i] / median[base], p10[i], p10[i] / p10[base]
            }
        }'
}

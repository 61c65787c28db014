#!/usr/bin/env bash
# On a game whose every name is in mixed case ("Hullspec.dat", "Bmp/Kav1.bmp"),
# among other files, so that every lookup of a name needs a listing: each
# program lists each folder of the game at most once in its start, and at
# most once in each step after it (each of Ships's card changes, Hullfinder's
# reload, card changes and the rows a filter brings into view), counted in a
# trace of the system calls. Hulltable's whole run is its start.
#
# Usage: listings_test.sh LISTING_PHASES HULLTABLE GAME_WRITER
# Skips (status 77) without strace (Debian: strace).
set -uo pipefail
# shellcheck source=../support/x11_test.sh
source "$(dirname "$0")/../support/x11_test.sh"

phases=$1
hulltable=$2
writer=$3
command -v strace >/dev/null || skip "strace is not installed"
# LeakSanitizer cannot run under a tracer (ptrace): in a sanitizer build it
# would end every traced program with a fatal error of its own.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
make_scratch
game=$scratch/game
"$writer" "$game" || fail "cannot write the test game"

# Every name in mixed case, deepest first, and other files beside the game's.
while IFS= read -r path; do
    name=${path##*/}
    lower=${name,,}
    mv "$path" "${path%/*}/${lower^}" || fail "cannot rename $path"
done < <(find "$game" -mindepth 1 -depth)
for n in $(seq 1 40); do
    : >"$game/Player$n.Trn"
    : >"$game/Bmp/Other$n.Bmp"
done

# check_trace TRACE WHAT: fails unless the trace shows the game folder listed
# in the start, and no folder of the game listed twice in one step.
check_trace() {
    local report
    report=$(awk -v game="$game" '
        BEGIN { step = "start" }
        match($0, /"[^"]*\.listing-phase"/) {
            step = substr($0, RSTART + 1, RLENGTH - 16)
            next
        }
        /openat\(/ && /O_DIRECTORY/ && match($0, /"[^"]*"/) {
            path = substr($0, RSTART + 1, RLENGTH - 2)
            sub(/\/+$/, "", path)
            if (path == game || index(path, game "/") == 1) {
                listed[step " " path]++
                if (step == "start" && path == game) { gameListed = 1 }
            }
        }
        END {
            if (!gameListed) { print "the start never listed the game folder" }
            for (key in listed) {
                if (listed[key] > 1) { print key " listed " listed[key] " times" }
            }
        }' "$1")
    [ -z "$report" ] || fail "$2: $report"
}

strace -f -qq -e trace=openat -o "$scratch/hulltable" "$hulltable" "$game" >/dev/null ||
    fail "Hulltable failed on the mixed-case game"
check_trace "$scratch/hulltable" Hulltable

for program in ships hullcard hullfinder; do
    strace -f -qq -e trace=openat,access,faccessat,faccessat2 -o "$scratch/$program" \
        "$phases" "$program" "$game" >/dev/null 2>"$scratch/$program.err" ||
        fail "$program failed on the mixed-case game: $(cat "$scratch/$program.err")"
    grep -q '"steps-ended\.listing-phase"' "$scratch/$program" ||
        fail "$program: its steps did not run to the end"
    check_trace "$scratch/$program" "$program"
done
echo "PASS: every folder listed at most once per start and per step"

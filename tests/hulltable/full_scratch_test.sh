#!/usr/bin/env bash
# Hulltable --xlsx with its scratch folder ($TMPDIR) on a file system of
# 40 KiB, as good as full before it starts or with room for less than the
# Hulls sheet's part: status 1, nothing on standard output, and one line on
# standard error naming the part cut short and the scratch folder. With room
# enough, the same run makes the workbook. The small file system is a tmpfs
# mounted in a mount namespace of the test's own (as root, or in a user
# namespace); where neither can be had, the test is skipped (77).
# Usage: full_scratch_test.sh HULLTABLE WRITE_TEST_GAME
set -euo pipefail
hulltable=$1
write_test_game=$2
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
mkdir "$work/game" "$work/scratch"
"$write_test_game" "$work/game"

# In the namespace: mount SIZE as the scratch folder, fill FILL KiB of it,
# run Hulltable and print its status; its output and errors go to files.
run_in_namespace='
    set -eu
    mount -t tmpfs -o "size=$1" tmpfs "$2/scratch"
    if [ "$3" -gt 0 ]; then
        dd if=/dev/zero of="$2/scratch/fill" bs=1024 count="$3" 2>/dev/null
    fi
    status=0
    TMPDIR="$2/scratch" "$4" --xlsx "$2/game" >"$2/out" 2>"$2/err" || status=$?
    echo "$status"
'
namespace=(unshare --mount --propagation private)
if [ "$(id -u)" -ne 0 ]; then
    namespace=(unshare --user --map-root-user --mount --propagation private)
fi
if ! "${namespace[@]}" true 2>/dev/null; then
    echo "no mount namespace of our own here (unshare fails): skipped"
    exit 77
fi

failures=0
# check NAME SIZE FILL: a run that must fail on the part cut short.
check() {
    local status
    status=$("${namespace[@]}" sh -c "$run_in_namespace" sh "$2" "$work" "$3" "$hulltable")
    local errors
    errors=$(cat "$work/err")
    if [ "$status" != 1 ] || [ -s "$work/out" ] ||
        [ "$(wc -l <"$work/err")" -ne 1 ] ||
        [[ $errors != "Hulltable: cannot make the workbook: its part "*" is cut short: "* ]] ||
        [[ $errors != *" in $work/scratch"* ]]; then
        echo "FAIL $1: status $status, $(wc -c <"$work/out") bytes out, errors: $errors"
        failures=$((failures + 1))
    else
        echo "ok $1"
    fi
}

check "40 KiB, empty" 40k 0
check "40 KiB, 36 KiB of it taken" 40k 36
check "40 KiB, 38 KiB of it taken" 40k 38

status=$("${namespace[@]}" sh -c "$run_in_namespace" sh 400k "$work" 0 "$hulltable")
if [ "$status" != 0 ] || [ "$(head -c 4 "$work/out")" != $'PK\x03\x04' ] || [ -s "$work/err" ]; then
    echo "FAIL 400 KiB: status $status, errors: $(cat "$work/err")"
    failures=$((failures + 1))
else
    echo "ok 400 KiB: the workbook"
fi
exit $((failures > 0))

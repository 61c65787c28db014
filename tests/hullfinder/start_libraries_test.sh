#!/usr/bin/env bash
# Hullfinder starts without the workbook library: neither libxlsxwriter nor
# what it brings (minizip, libcrypto) is among the libraries the program
# loads at start; its workbook module, which it loads at the first workbook
# saved, needs libxlsxwriter.
#   start_libraries_test.sh HULLFINDER MODULE
set -euo pipefail
program=$1
module=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

started=$(ldd "$program") || fail "ldd cannot read $program"
if grep -E 'lib(xlsxwriter|minizip|crypto)\.' <<<"$started"; then
    fail "$program loads the workbook library or what it needs at start"
fi
grep -q 'libxlsxwriter\.' <<<"$(ldd "$module")" || fail "$module does not load libxlsxwriter"
echo "PASS: $(basename "$program") starts with $(wc -l <<<"$started") libraries, none of the workbook's"

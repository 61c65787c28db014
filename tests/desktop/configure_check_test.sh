#!/usr/bin/env bash
# Configuring on a machine that lacks Hulltable's workbook library, or zlib
# which it links with, or another library its pkg-config file names, stops
# with a message naming what is missing and the package to install, before
# any linker runs. Each case hands pkg-config a folder of .pc files of its own.
# Usage: configure_check_test.sh CMAKE SOURCE_DIR GENERATOR MAKE_PROGRAM CXX_COMPILER
# (the build's own, so that nothing else needs to be installed)
set -euo pipefail
cmake=$1
source_dir=$2
generator=(-G "$3" -DCMAKE_MAKE_PROGRAM="$4" -DCMAKE_CXX_COMPILER="$5")
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
failures=0

# write_pc FOLDER NAME LIBS: a pkg-config file whose libraries are in FOLDER/lib.
write_pc() {
    mkdir -p "$1/lib"
    cat >"$1/$2.pc" <<PC
libdir=$1/lib
Name: $2
Description: a stand-in for the test
Version: 1
Libs: -L\${libdir} $3
PC
}

# check NAME STATUS EXPECTED...: configures with the .pc files of $work/NAME;
# STATUS 0 or 1 (failed), and standard error must hold each EXPECTED text.
check() {
    local name=$1 status=$2 actual=0 text before=$failures
    shift 2
    PKG_CONFIG_LIBDIR=$work/$name PKG_CONFIG_PATH='' "$cmake" -S "$source_dir/tests/desktop/workbook_library" \
        -B "$work/build-$name" "${generator[@]}" -DSHIPCARD_SOURCE_DIR="$source_dir" \
        >"$work/$name.out" 2>"$work/$name.err" || actual=1
    if [ "$actual" != "$status" ]; then
        echo "FAIL $name: configure ended with $actual, expected $status"; cat "$work/$name.err"
        failures=$((failures + 1))
        return
    fi
    for text in "$@"; do
        if ! tr -s ' \n' ' ' <"$work/$name.err" | grep -qF -- "$text"; then
            echo "FAIL $name: no \"$text\" in what configure said:"; cat "$work/$name.err"
            failures=$((failures + 1))
        fi
    done
    [ "$(grep -c 'cannot find' "$work/$name.err")" = 0 ] || { echo "FAIL $name: a linker's words"; failures=$((failures + 1)); }
    [ "$failures" != "$before" ] || echo "ok $name"
}

mkdir -p "$work/no-library"
check no-library 1 "libxlsxwriter" "install the package libxlsxwriter-dev"

write_pc "$work/no-zlib" xlsxwriter "-lxlsxwriter -lz"
touch "$work/no-zlib/lib/libxlsxwriter.so"
check no-zlib 1 "zlib" "install the package zlib1g-dev"

write_pc "$work/library-missing" xlsxwriter "-lxlsxwriter -lz -lshipcardgone"
touch "$work/library-missing/lib/libxlsxwriter.so" "$work/library-missing/lib/libz.so"
write_pc "$work/library-missing" zlib "-lz"
check library-missing 1 "libshipcardgone" "(-lshipcardgone)"

write_pc "$work/zlib-files-missing" xlsxwriter "-lxlsxwriter -lshipcardz"
touch "$work/zlib-files-missing/lib/libxlsxwriter.so"
write_pc "$work/zlib-files-missing" zlib "-lshipcardz"
check zlib-files-missing 1 "libshipcardz"

write_pc "$work/everything" xlsxwriter "-lxlsxwriter -lz"
touch "$work/everything/lib/libxlsxwriter.so" "$work/everything/lib/libz.so"
write_pc "$work/everything" zlib "-lz"
check everything 0

[ "$failures" = 0 ]

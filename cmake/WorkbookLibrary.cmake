# The workbook library Hulltable and Hullfinder write with, libxlsxwriter,
# found through pkg-config as the target PkgConfig::XLSXWRITER, and zlib,
# which the workbook's check links itself to read the parts back, as
# PkgConfig::WORKBOOK_ZLIB. When either or anything they need is missing,
# configuring stops with a message naming it and the Debian package that
# brings it, instead of the linker's "cannot find -lz" later:
# Debian's xlsxwriter.pc asks for zlib with a bare -lz in its Libs (no
# Requires), and libxlsxwriter-dev does not bring zlib1g-dev.
include_guard(GLOBAL)

set(workbook_help "scripts/install-packages installs every package the build needs")

find_package(PkgConfig QUIET)
if(NOT PKG_CONFIG_FOUND)
    message(FATAL_ERROR "pkg-config is not installed, and the build finds the workbook "
        "library (libxlsxwriter) and zlib through it: install the package pkg-config "
        "(${workbook_help}).")
endif()

pkg_check_modules(XLSXWRITER QUIET IMPORTED_TARGET xlsxwriter)
if(NOT XLSXWRITER_FOUND)
    message(FATAL_ERROR "libxlsxwriter, the library Hulltable and Hullfinder write "
        "workbooks with, is not installed (pkg-config finds no xlsxwriter): install the "
        "package libxlsxwriter-dev (${workbook_help}).")
endif()

pkg_check_modules(WORKBOOK_ZLIB QUIET IMPORTED_TARGET zlib)
if(NOT WORKBOOK_ZLIB_FOUND)
    message(FATAL_ERROR "zlib, which libxlsxwriter needs to pack its workbooks, is not "
        "installed for building (pkg-config finds no zlib): install the package zlib1g-dev "
        "(${workbook_help}).")
endif()

# Every library xlsxwriter.pc names with -l must be there to link with;
# FindPkgConfig keeps what it found for each in pkgcfg_lib_XLSXWRITER_NAME.
foreach(library IN LISTS XLSXWRITER_LIBRARIES)
    if(NOT pkgcfg_lib_XLSXWRITER_${library})
        if(library STREQUAL "z")
            set(package "zlib1g-dev")
        else()
            set(package "that brings lib${library}.so")
        endif()
        message(FATAL_ERROR "lib${library}, which libxlsxwriter's pkg-config file asks to be "
            "linked with (-l${library}), is not installed for building: install the package "
            "${package} (${workbook_help}).")
    endif()
endforeach()

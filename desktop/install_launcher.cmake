# Runs at install time (component launcher) with SHIPCARD_APP_ID,
# SHIPCARD_VERSION, SHIPCARD_RELEASE_DATE, SHIPS_ICON_SOURCE,
# SHIPS_DESKTOP_TEMPLATE, SHIPS_METAINFO_TEMPLATE and SHIPCARD_MANUALS set.
#
# Writes the menu entry of the Ships in the install prefix, its icon, its
# metainfo and the manual pages. Staged (DESTDIR set): under
# DESTDIR/PREFIX/share. Otherwise into the user's data folder: $XDG_DATA_HOME,
# or ~/.local/share. Every file written is named on a line
# "-- Installing: PATH" and listed in the install manifest.

set(destdir "$ENV{DESTDIR}")
if(destdir STREQUAL "" AND NOT CMAKE_INSTALL_COMPONENT)
    # A plain full install into a game folder puts the programs there and
    # nothing into the user's data folder: the launcher is asked for by name.
    return()
endif()

if(destdir STREQUAL "")
    if(NOT "$ENV{XDG_DATA_HOME}" STREQUAL "")
        set(share "$ENV{XDG_DATA_HOME}")
    elseif(NOT "$ENV{HOME}" STREQUAL "")
        set(share "$ENV{HOME}/.local/share")
    else()
        message(FATAL_ERROR "Neither XDG_DATA_HOME nor HOME is set: nowhere to put the launcher")
    endif()
    # The folder as the running program finds its own: every symlink resolved.
    file(REAL_PATH "${CMAKE_INSTALL_PREFIX}" folder)
else()
    set(share "${CMAKE_INSTALL_PREFIX}/share")
    cmake_path(SET folder NORMALIZE "${CMAKE_INSTALL_PREFIX}")
endif()
if(NOT IS_ABSOLUTE "${folder}")
    message(FATAL_ERROR "The install prefix must be an absolute path, not \"${folder}\"")
endif()
string(REGEX REPLACE "(.)/+$" "\\1" folder "${folder}")
if(folder STREQUAL "/")
    set(program "/Ships")
    set(folder_name "/")
else()
    set(program "${folder}/Ships")
    cmake_path(GET folder FILENAME folder_name)
endif()

# One entry per game folder: the application id, then "game_" and the first
# eight hex digits of the SHA-256 of the folder's path. The programs compute
# the same name from their own folder.
string(SHA256 digest "${folder}")
string(SUBSTRING "${digest}" 0 8 digest)
set(SHIPCARD_ENTRY_ID "${SHIPCARD_APP_ID}.game_${digest}")

# Replaces in `value`, one pair after the other, each FROM by its TO:
# replace_in_order(out value FROM TO [FROM TO ...]).
function(replace_in_order out value)
    math(EXPR last "${ARGC} - 1")
    foreach(from RANGE 2 ${last} 2)
        math(EXPR to "${from} + 1")
        string(REPLACE "${ARGV${from}}" "${ARGV${to}}" value "${value}")
    endforeach()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# A string value of a desktop entry: backslash, line breaks and tabs escaped.
function(desktop_string out value)
    replace_in_order(value "${value}" "\\" "\\\\" "\n" "\\n" "\t" "\\t" "\r" "\\r")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# The Exec key holds one quoted argument: inside the quotes ", `, $ and \ are
# escaped with a backslash, then the value's own escapes double every
# backslash, and a literal % is written %%.
replace_in_order(exec "${program}" "\\" "\\\\" "\"" "\\\"" "`" "\\`" "$" "\\$")
desktop_string(exec "\"${exec}\"")
string(REPLACE "%" "%%" SHIPS_EXEC "${exec}")

desktop_string(SHIPS_TRYEXEC "${program}")
desktop_string(SHIPS_NAME "Ships (${folder_name})")
desktop_string(SHIPS_COMMENT "Browse the races and the hulls each can build, in the game folder ${folder}")

# Text of an XML element: &, < and > as entities.
function(xml_text out value)
    replace_in_order(value "${value}" "&" "&amp;" "<" "&lt;" ">" "&gt;")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()
xml_text(SHIPS_XML_NAME "Ships (${folder_name})")
xml_text(SHIPS_XML_FOLDER "${folder}")

# Writes one file under DESTDIR, as file(INSTALL) would.
macro(install_text path template)
    file(READ "${template}" text)
    string(CONFIGURE "${text}" text @ONLY)
    message(STATUS "Installing: ${destdir}${path}")
    file(WRITE "${destdir}${path}" "${text}")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${destdir}${path}")
endmacro()

install_text("${share}/applications/${SHIPCARD_ENTRY_ID}.desktop" "${SHIPS_DESKTOP_TEMPLATE}")
install_text("${share}/metainfo/${SHIPCARD_ENTRY_ID}.metainfo.xml" "${SHIPS_METAINFO_TEMPLATE}")
file(INSTALL "${SHIPS_ICON_SOURCE}" DESTINATION "${share}/icons/hicolor/scalable/apps"
     RENAME "${SHIPCARD_ENTRY_ID}.svg")
file(INSTALL ${SHIPCARD_MANUALS} DESTINATION "${share}/man/man6")

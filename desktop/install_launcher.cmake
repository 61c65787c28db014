# Runs at install time (component launcher) with SHIPCARD_ID_ROOT,
# SHIPCARD_VERSION, SHIPCARD_RELEASE_DATE, SHIPCARD_MENU_PROGRAMS,
# SHIPCARD_TEMPLATE_DIR, SHIPCARD_ICON_<program> (its SVG), SHIPCARD_BITMAP_DIR,
# SHIPCARD_ICON_SIZES and SHIPCARD_MANUALS set.
#
# Writes, for each program with a menu entry, the entry for the program in
# the install prefix, its icon (SVG and PNGs), its metainfo; and the manual
# pages. They belong in a data folder ("share"): staged (DESTDIR set), in
# PREFIX/share; otherwise the user's: $XDG_DATA_HOME, or ~/.local/share.
# Every file is written under DESTDIR, named on a line "-- Installing: PATH"
# and listed in the install manifest.
#
# scripts/install stages the launcher: with SHIPCARD_GAME_FOLDER and
# SHIPCARD_DATA_FOLDER set in the environment, it is written straight under
# the prefix (a stage standing for that data folder), for that game folder.
# CMake is then given neither path, as it would take a backslash in one for a
# separator and trim blanks at its end.

set(destdir "$ENV{DESTDIR}")
set(staged_for "$ENV{SHIPCARD_GAME_FOLDER}")
if(destdir STREQUAL "" AND staged_for STREQUAL "" AND NOT CMAKE_INSTALL_COMPONENT)
    # A plain full install into a game folder puts the programs there and
    # nothing into the user's data folder: the launcher is asked for by name.
    return()
endif()

if(NOT staged_for STREQUAL "")
    set(folder "${staged_for}")
    set(share "$ENV{SHIPCARD_DATA_FOLDER}")
    set(written "${CMAKE_INSTALL_PREFIX}")
elseif(destdir STREQUAL "")
    if(NOT "$ENV{XDG_DATA_HOME}" STREQUAL "")
        set(share "$ENV{XDG_DATA_HOME}")
    elseif(NOT "$ENV{HOME}" STREQUAL "")
        set(share "$ENV{HOME}/.local/share")
    else()
        message(FATAL_ERROR "Neither XDG_DATA_HOME nor HOME is set: nowhere to put the launcher")
    endif()
    # The folder as the running program finds its own: every symlink resolved.
    file(REAL_PATH "${CMAKE_INSTALL_PREFIX}" folder)
    set(written "${share}")
else()
    set(share "${CMAKE_INSTALL_PREFIX}/share")
    cmake_path(SET folder NORMALIZE "${CMAKE_INSTALL_PREFIX}")
    set(written "${share}")
endif()
if(NOT IS_ABSOLUTE "${folder}")
    message(FATAL_ERROR "The install prefix must be an absolute path, not \"${folder}\"")
endif()
string(REGEX REPLACE "(.)/+$" "\\1" folder "${folder}")
if(folder STREQUAL "/")
    set(folder_name "/")
    set(in_folder "")
else()
    cmake_path(GET folder FILENAME folder_name)
    set(in_folder "${folder}")
endif()

# One entry per game folder: the program's id, then "game_" and the first
# eight hex digits of the SHA-256 of the folder's path. The programs compute
# the same name from their own folder.
string(SHA256 digest "${folder}")
string(SUBSTRING "${digest}" 0 8 digest)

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

# Text of an XML element: &, < and > as entities, & first.
function(xml_text out value)
    replace_in_order(value "${value}" "&" "&amp;" "<" "&lt;" ">" "&gt;")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Writes one file under DESTDIR, as file(INSTALL) would.
macro(install_text path template)
    file(READ "${template}" text)
    string(CONFIGURE "${text}" text @ONLY)
    message(STATUS "Installing: ${destdir}${path}")
    file(WRITE "${destdir}${path}" "${text}")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${destdir}${path}")
endmacro()

foreach(program ${SHIPCARD_MENU_PROGRAMS})
    string(TOLOWER "${program}" name)
    set(ENTRY_ID "${SHIPCARD_ID_ROOT}.${program}.game_${digest}")

    # GLib looks for the program named first in Exec as written, %% and
    # all, and drops an entry whose program it does not find; so for a
    # folder with a % the entry starts a symlink to the program, under the
    # data folder. The program reads the folder the link points to.
    set(command "${in_folder}/${program}")
    if(command MATCHES "%")
        set(command "${share}/shipcard/launch/game_${digest}/${program}")
        if(command MATCHES "%")
            message(FATAL_ERROR "Both the game folder's path and the data folder's (${share}) "
                                "hold a %, which no menu entry can start")
        endif()
        set(link "${destdir}${written}/shipcard/launch/game_${digest}/${program}")
        message(STATUS "Installing: ${link}")
        file(MAKE_DIRECTORY "${destdir}${written}/shipcard/launch/game_${digest}")
        file(CREATE_LINK "${in_folder}/${program}" "${link}" SYMBOLIC)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${link}")
    endif()

    # The Exec key holds one quoted argument: inside the quotes ", `, $ and
    # \ are escaped with a backslash, then the value's own escapes double
    # every backslash.
    replace_in_order(exec "${command}" "\\" "\\\\" "\"" "\\\"" "`" "\\`" "$" "\\$")
    desktop_string(ENTRY_EXEC "\"${exec}\"")
    desktop_string(ENTRY_TRYEXEC "${command}")
    desktop_string(ENTRY_NAME "${program} (${folder_name})")
    desktop_string(ENTRY_FOLDER "${folder}")
    xml_text(ENTRY_XML_NAME "${program} (${folder_name})")
    xml_text(ENTRY_XML_FOLDER "${folder}")

    install_text("${written}/applications/${ENTRY_ID}.desktop"
                 "${SHIPCARD_TEMPLATE_DIR}/${name}.desktop.in")
    install_text("${written}/metainfo/${ENTRY_ID}.metainfo.xml"
                 "${SHIPCARD_TEMPLATE_DIR}/${name}.metainfo.xml.in")
    file(INSTALL "${SHIPCARD_ICON_${program}}"
         DESTINATION "${written}/icons/hicolor/scalable/apps" RENAME "${ENTRY_ID}.svg")
    foreach(size ${SHIPCARD_ICON_SIZES})
        file(INSTALL "${SHIPCARD_BITMAP_DIR}/${size}/${name}.png"
             DESTINATION "${written}/icons/hicolor/${size}x${size}/apps" RENAME "${ENTRY_ID}.png")
    endforeach()
endforeach()
file(INSTALL ${SHIPCARD_MANUALS} DESTINATION "${written}/man/man6")

# Runs at install time with SHIPS_PROGRAM, SHIPS_ICON_SOURCE and
# SHIPS_DESKTOP_TEMPLATE set. Writes the desktop entry and icon into
# $XDG_DATA_HOME (or ~/.local/share).

if(DEFINED ENV{XDG_DATA_HOME} AND NOT "$ENV{XDG_DATA_HOME}" STREQUAL "")
    set(data_home "$ENV{XDG_DATA_HOME}")
elseif(DEFINED ENV{HOME})
    set(data_home "$ENV{HOME}/.local/share")
else()
    message(FATAL_ERROR "Neither XDG_DATA_HOME nor HOME is set: nowhere to put the launcher")
endif()

# The Exec key holds one quoted argument: inside the quotes ", `, $ and \ are
# escaped with a backslash, then the value's own escapes double every
# backslash, and a literal % is written %%.
set(exec "${SHIPS_PROGRAM}")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "\"" "\\\"" exec "${exec}")
string(REPLACE "`" "\\`" exec "${exec}")
string(REPLACE "$" "\\$" exec "${exec}")
set(exec "\"${exec}\"")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")

set(SHIPS_EXEC "${exec}")
configure_file("${SHIPS_DESKTOP_TEMPLATE}" "${data_home}/applications/shipcard-ships.desktop" @ONLY)
file(INSTALL "${SHIPS_ICON_SOURCE}" DESTINATION "${data_home}/icons/hicolor/scalable/apps"
     RENAME shipcard-ships.svg)
message(STATUS "Launcher: ${data_home}/applications/shipcard-ships.desktop")

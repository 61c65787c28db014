#pragma once

#include <QString>

#include <string>

namespace formkit {

// The menu entries a game folder can have, each named after its application
// id. Hullcard has none of its own: it shows itself as its folder's Ships.
enum class DesktopEntry {
    Ships,      // org.shipcard.Ships: Ships and Hullcard
    Hullfinder, // org.shipcard.Hullfinder
};

// The application id an entry is named after.
QString ApplicationId(DesktopEntry entry);

// The desktop entry that stands for a program of one game folder: the
// entry's application id, a dot, "game_" and the first eight hex digits of
// the SHA-256 of the folder's path (as the install writes it, so the entry
// of each game folder has a name of its own). The programs give it to Qt as
// their desktop file name, so a compositor matches their windows to the
// entry, its name and its icon.
QString DesktopFileName(const std::string& programFolder, DesktopEntry entry = DesktopEntry::Ships);

// Gives Qt the desktop file name of that entry of that folder.
void SetDesktopFileNameOf(const std::string& programFolder, DesktopEntry entry);

} // namespace formkit

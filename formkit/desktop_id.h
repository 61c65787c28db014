#pragma once

#include <QString>

#include <string>

namespace formkit {

// The desktop entry that stands for a program of one game folder: the
// application id of the program's menu entry (each program names its own),
// a dot, "game_" and the first eight hex digits of the SHA-256 of the
// folder's path (as the install writes it, so the entry of each game folder
// has a name of its own). The programs give it to Qt as their desktop file
// name, so a compositor matches their windows to the entry, its name and its
// icon.
QString DesktopFileName(const std::string& programFolder, const QString& applicationId);

// Gives Qt the desktop file name of that entry of that folder.
void SetDesktopFileNameOf(const std::string& programFolder, const QString& applicationId);

} // namespace formkit

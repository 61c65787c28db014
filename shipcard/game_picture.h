#pragma once

#include <QPixmap>

#include <string>

namespace shipcard {

// Loads a game picture (a Windows BMP, found without regard to letter case).
// A picture that is missing, unreadable, damaged or of absurd dimensions is a
// GameDataError naming the file.
QPixmap LoadPicture(const std::string& path);

} // namespace shipcard

#pragma once

#include <QPixmap>

#include <string>

class QLabel;

namespace formkit {

// Loads a game picture (a Windows BMP, found without regard to letter case).
// A picture that is missing, unreadable, damaged or of absurd dimensions is a
// GameDataError naming the file.
QPixmap LoadPicture(const std::string& path);

// Shows a picture in a picture box at its own size: the box keeps its
// top-left corner and takes the picture's width and height.
void ShowPicture(QLabel* pictureBox, const QPixmap& picture);

} // namespace formkit

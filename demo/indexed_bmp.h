#pragma once

#include <QImage>
#include <QString>

namespace demo {

// Saves `picture` as an 8-bit Windows BMP with a 256-colour palette, as the
// game's own pictures are. The palette holds the picture's own colours when
// there are 256 or fewer; otherwise a fixed colour cube stands in. Throws
// std::runtime_error when the file cannot be written or does not come out
// with 8 bits a pixel.
void SaveIndexedBmp(const QImage& picture, const QString& path);

} // namespace demo

#pragma once

// Pictures as PNG files, written quickly: the pages that carry every card
// write a hundred of them at once.

#include <QByteArray>
#include <QImage>

namespace shipcard {

// The picture as the bytes of a PNG file: 8 bits a channel, RGB, or RGBA
// when the picture has an alpha channel; rows unfiltered, deflated at zlib's
// fastest level. The same picture always gives the same bytes.
QByteArray PngBytes(const QImage& image);

} // namespace shipcard

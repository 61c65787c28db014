#include "demo/indexed_bmp.h"

#include <QFile>
#include <QList>

#include <cstring>
#include <set>
#include <stdexcept>
#include <string>

namespace demo {

namespace {

constexpr qsizetype kPaletteSize = 256;

// 96 dots an inch, written into the header whatever screen the program finds.
constexpr int kDotsPerMeter = 3780;

// The picture's colours in the order they are first met, row by row, or an
// empty list when there are too many for one palette.
QList<QRgb> ExactPalette(const QImage& picture) {
    QList<QRgb> palette;
    std::set<QRgb> seen;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb colour = picture.pixel(x, y);
            if (seen.insert(colour).second) {
                if (palette.size() == kPaletteSize) {
                    return {};
                }
                palette.append(colour);
            }
        }
    }
    return palette;
}

// Six levels of red, green and blue, then forty greys.
QList<QRgb> ColourCubePalette() {
    QList<QRgb> palette;
    for (int r = 0; r < 6; ++r) {
        for (int g = 0; g < 6; ++g) {
            for (int b = 0; b < 6; ++b) {
                palette.append(qRgb(r * 51, g * 51, b * 51));
            }
        }
    }
    while (palette.size() < kPaletteSize) {
        const int grey = static_cast<int>((palette.size() - 216) * 255 / 39);
        palette.append(qRgb(grey, grey, grey));
    }
    return palette;
}

// The BMP writer copies whole scan lines, the bytes that pad each line to a
// multiple of four included, and the conversion leaves those bytes as it found
// them in memory. Zeroing them keeps the files the same from run to run.
void ClearRowPadding(QImage& indexed) {
    const auto used = static_cast<std::size_t>(indexed.width());
    const auto line = static_cast<std::size_t>(indexed.bytesPerLine());
    for (int y = 0; y < indexed.height(); ++y) {
        std::memset(indexed.scanLine(y) + used, 0, line - used);
    }
}

// Bits a pixel, from bytes 28-29 of the BMP file header.
int BmpBitsPerPixel(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QByteArray header = file.read(30);
    if (header.size() < 30) {
        return 0;
    }
    return static_cast<unsigned char>(header[28]) | static_cast<unsigned char>(header[29]) << 8;
}

} // namespace

void SaveIndexedBmp(const QImage& picture, const QString& path) {
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    QList<QRgb> palette = ExactPalette(opaque);
    if (palette.isEmpty()) {
        palette = ColourCubePalette();
    }
    // Unused entries are black, so every file carries a full palette.
    while (palette.size() < kPaletteSize) {
        palette.append(qRgb(0, 0, 0));
    }

    QImage indexed = opaque.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
    ClearRowPadding(indexed);
    indexed.setDotsPerMeterX(kDotsPerMeter);
    indexed.setDotsPerMeterY(kDotsPerMeter);
    if (!indexed.save(path, "BMP")) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
    if (const int bits = BmpBitsPerPixel(path); bits != 8) {
        throw std::runtime_error(path.toStdString() + " came out with " + std::to_string(bits) +
                                 " bits a pixel, not 8");
    }
}

} // namespace demo

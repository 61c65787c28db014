#include "shipcard/png_writer.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace shipcard {

namespace {

void AppendBigEndian(QByteArray& bytes, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) {
        bytes.append(static_cast<char>((value >> shift) & 0xFF));
    }
}

// One chunk: its length, type and data, and the CRC of type and data.
void AppendChunk(QByteArray& png, const char (&type)[5], const QByteArray& data) {
    AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const qsizetype typeAt = png.size();
    png.append(type, 4);
    png.append(data);
    const auto* checked = reinterpret_cast<const Bytef*>(png.constData() + typeAt);
    AppendBigEndian(
        png, static_cast<std::uint32_t>(crc32(0, checked, static_cast<uInt>(png.size() - typeAt))));
}

} // namespace

QByteArray PngBytes(const QImage& image) {
    const bool alpha = image.hasAlphaChannel();
    // Read as 32-bit pixels, unpremultiplied, whatever the picture's own format.
    const QImage pixels =
        image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const int width = pixels.width();
    const int height = pixels.height();
    const std::size_t channels = alpha ? 4 : 3;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * channels;

    // Each row after its filter type, 0: none. Filters made the cards no
    // smaller, black as they mostly are, and took longer.
    std::vector<Bytef> rows((rowBytes + 1) * static_cast<std::size_t>(height));
    Bytef* out = rows.data();
    for (int y = 0; y < height; ++y) {
        *out++ = 0;
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = line[x];
            *out++ = static_cast<Bytef>(qRed(pixel));
            *out++ = static_cast<Bytef>(qGreen(pixel));
            *out++ = static_cast<Bytef>(qBlue(pixel));
            if (alpha) {
                *out++ = static_cast<Bytef>(qAlpha(pixel));
            }
        }
    }
    uLongf deflatedSize = compressBound(static_cast<uLong>(rows.size()));
    QByteArray deflated(static_cast<qsizetype>(deflatedSize), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(deflated.data()), &deflatedSize, rows.data(),
                  static_cast<uLong>(rows.size()), Z_BEST_SPEED) != Z_OK) {
        throw std::bad_alloc();
    }
    deflated.truncate(static_cast<qsizetype>(deflatedSize));

    QByteArray header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width));
    AppendBigEndian(header, static_cast<std::uint32_t>(height));
    // 8 bits a channel; colour type 6 (RGBA) or 2 (RGB); deflate; no
    // filter method but the standard one; not interlaced.
    for (const char field : {'\x08', alpha ? '\x06' : '\x02', '\x00', '\x00', '\x00'}) {
        header.append(field);
    }

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", deflated);
    AppendChunk(png, "IEND", {});
    return png;
}

} // namespace shipcard

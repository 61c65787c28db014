#include "shipcard/png_writer.h"

#include <zlib.h>

#include <array>
#include <climits>
#include <cstdint>
#include <new>
#include <vector>

namespace shipcard {

namespace {

// The colour types of the PNG header.
constexpr char kIndexed = 3;
constexpr char kRgb = 2;
constexpr char kRgba = 6;

constexpr std::size_t kMostColours = 256;

// Pictures up to this many pixels, such as the table's small pictures, are
// written in both forms when they fit a palette, and the smaller is kept.
constexpr qsizetype kSmallPicturePixels = 128 * 128;

void AppendBigEndian(QByteArray& bytes, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) {
        bytes.append(static_cast<char>((value >> shift) & 0xFF));
    }
}

// One chunk: its length, type and data, and the CRC of type and data.
void AppendChunk(QByteArray& png, const char (&type)[5], const char* data, std::size_t size) {
    AppendBigEndian(png, static_cast<std::uint32_t>(size));
    const qsizetype typeAt = png.size();
    png.append(type, 4);
    png.append(data, static_cast<qsizetype>(size));
    const auto* checked = reinterpret_cast<const Bytef*>(png.constData() + typeAt);
    AppendBigEndian(
        png, static_cast<std::uint32_t>(crc32(0, checked, static_cast<uInt>(png.size() - typeAt))));
}

constexpr std::size_t kChunkFrame = 12; // length, type and CRC

// The colours of a picture as a palette, looked up by an open-addressed
// table far larger than the palette can grow, so a lookup rarely probes.
class Palette {
public:
    Palette() { clear(); }

    void clear() {
        colours_.clear();
        slots_.fill(kEmpty);
    }

    // The colour's index, added when new; -1 when the palette is full.
    int indexOf(QRgb colour) {
        std::size_t slot = (colour * 2654435761U) >> (32 - kSlotBits);
        while (slots_[slot] != kEmpty) {
            if (colours_[static_cast<std::size_t>(slots_[slot])] == colour) {
                return slots_[slot];
            }
            slot = (slot + 1) & (kSlots - 1);
        }
        if (colours_.size() == kMostColours) {
            return -1;
        }
        slots_[slot] = static_cast<std::int16_t>(colours_.size());
        colours_.push_back(colour);
        return slots_[slot];
    }

    const std::vector<QRgb>& colours() const { return colours_; }

private:
    static constexpr int kSlotBits = 10;
    static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;
    static constexpr std::int16_t kEmpty = -1;
    std::vector<QRgb> colours_;
    std::array<std::int16_t, kSlots> slots_;
};

} // namespace

struct PngWriter::State {
    z_stream stream{};
    Palette palette;
    // Each row after its filter type, 0: none. Unfiltered, the cards' black
    // runs deflate as well as they do filtered, and sooner (docs/benchmarks.md).
    std::vector<Bytef> rows;
    std::vector<Bytef> deflated;

    // Each pixel's palette index into `rows`; false when the picture has
    // more colours than a palette holds.
    bool indexRows(const QImage& pixels, QRgb opaque) {
        palette.clear();
        const auto width = static_cast<std::size_t>(pixels.width());
        rows.resize((width + 1) * static_cast<std::size_t>(pixels.height()));
        Bytef* out = rows.data();
        for (int y = 0; y < pixels.height(); ++y) {
            *out++ = 0;
            const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
            // Cards are runs of one colour mostly: looked up once a run.
            QRgb last = 0;
            int lastIndex = -1;
            for (std::size_t x = 0; x < width; ++x) {
                const QRgb colour = line[x] | opaque;
                if (lastIndex < 0 || colour != last) {
                    lastIndex = palette.indexOf(colour);
                    if (lastIndex < 0) {
                        return false;
                    }
                    last = colour;
                }
                *out++ = static_cast<Bytef>(lastIndex);
            }
        }
        return true;
    }

    // Each pixel's red, green, blue, and alpha when asked, into `rows`.
    void channelRows(const QImage& pixels, bool alpha) {
        const auto width = static_cast<std::size_t>(pixels.width());
        const std::size_t channels = alpha ? 4 : 3;
        rows.resize((width * channels + 1) * static_cast<std::size_t>(pixels.height()));
        Bytef* out = rows.data();
        for (int y = 0; y < pixels.height(); ++y) {
            *out++ = 0;
            const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
            for (std::size_t x = 0; x < width; ++x) {
                const QRgb pixel = line[x];
                *out++ = static_cast<Bytef>(qRed(pixel));
                *out++ = static_cast<Bytef>(qGreen(pixel));
                *out++ = static_cast<Bytef>(qBlue(pixel));
                if (alpha) {
                    *out++ = static_cast<Bytef>(qAlpha(pixel));
                }
            }
        }
    }

    QByteArray indexedPng(QSize size) {
        bool alpha = false;
        QByteArray colours;
        QByteArray opacities;
        for (const QRgb colour : palette.colours()) {
            colours.append(static_cast<char>(qRed(colour)));
            colours.append(static_cast<char>(qGreen(colour)));
            colours.append(static_cast<char>(qBlue(colour)));
            opacities.append(static_cast<char>(qAlpha(colour)));
            alpha = alpha || qAlpha(colour) != 255;
        }
        if (!alpha) {
            opacities.clear();
        }
        return png(size, kIndexed, colours, opacities);
    }

    QByteArray channelPng(const QImage& pixels) {
        bool alpha = false;
        for (int y = 0; y < pixels.height() && !alpha && pixels.hasAlphaChannel(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
            for (int x = 0; x < pixels.width() && !alpha; ++x) {
                alpha = qAlpha(line[x]) != 255;
            }
        }
        channelRows(pixels, alpha);
        return png(pixels.size(), alpha ? kRgba : kRgb, {}, {});
    }

    // The file of `rows`: a palette and its opacities only when given.
    QByteArray png(QSize size, char colourType, const QByteArray& colours,
                   const QByteArray& opacities) {
        const std::size_t deflatedSize = deflateRows();
        QByteArray header;
        AppendBigEndian(header, static_cast<std::uint32_t>(size.width()));
        AppendBigEndian(header, static_cast<std::uint32_t>(size.height()));
        // 8 bits a channel or index; the colour type; deflate; no filter
        // method but the standard one; not interlaced.
        for (const char field : {'\x08', colourType, '\x00', '\x00', '\x00'}) {
            header.append(field);
        }
        static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
        QByteArray file;
        file.reserve(static_cast<qsizetype>(sizeof kSignature - 1 + 5 * kChunkFrame) +
                     header.size() + colours.size() + opacities.size() +
                     static_cast<qsizetype>(deflatedSize));
        file.append(kSignature, sizeof kSignature - 1);
        AppendChunk(file, "IHDR", header.constData(), static_cast<std::size_t>(header.size()));
        if (!colours.isEmpty()) {
            AppendChunk(file, "PLTE", colours.constData(),
                        static_cast<std::size_t>(colours.size()));
        }
        if (!opacities.isEmpty()) {
            AppendChunk(file, "tRNS", opacities.constData(),
                        static_cast<std::size_t>(opacities.size()));
        }
        AppendChunk(file, "IDAT", reinterpret_cast<const char*>(deflated.data()), deflatedSize);
        AppendChunk(file, "IEND", nullptr, 0);
        return file;
    }

    // `rows` deflated into `deflated`, its size returned.
    std::size_t deflateRows() {
        if (rows.size() > UINT_MAX || deflateReset(&stream) != Z_OK) {
            throw std::bad_alloc();
        }
        deflated.resize(deflateBound(&stream, static_cast<uLong>(rows.size())));
        stream.next_in = rows.data();
        stream.avail_in = static_cast<uInt>(rows.size());
        stream.next_out = deflated.data();
        stream.avail_out = static_cast<uInt>(deflated.size());
        if (deflate(&stream, Z_FINISH) != Z_STREAM_END) {
            throw std::bad_alloc();
        }
        return deflated.size() - stream.avail_out;
    }
};

PngWriter::PngWriter() : state_(std::make_unique<State>()) {
    // zlib's fastest level, its default window and memory: on the cards,
    // black mostly with antialiased text, the slower levels and the run-length
    // strategy cost more time than they save bytes (docs/benchmarks.md).
    if (deflateInit2(&state_->stream, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
}

PngWriter::~PngWriter() {
    deflateEnd(&state_->stream);
}

QByteArray PngWriter::write(const QImage& image) {
    // Read as 32-bit pixels, unpremultiplied, whatever the picture's own format.
    const QImage pixels = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                        : QImage::Format_RGB32);
    // An opaque format's pixels count as opaque whatever their top byte holds.
    const QRgb opaque = pixels.hasAlphaChannel() ? 0 : 0xFF000000U;
    if (state_->indexRows(pixels, opaque)) {
        const QByteArray indexed = state_->indexedPng(pixels.size());
        // On a small picture the palette, written as it is, can outweigh
        // what it saves: there the other form is tried too.
        if (static_cast<qsizetype>(pixels.width()) * pixels.height() > kSmallPicturePixels) {
            return indexed;
        }
        const QByteArray channels = state_->channelPng(pixels);
        return channels.size() < indexed.size() ? channels : indexed;
    }
    return state_->channelPng(pixels);
}

QByteArray PngBytes(const QImage& image) {
    return PngWriter().write(image);
}

} // namespace shipcard

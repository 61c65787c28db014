#include "shipcard/game_picture.h"

#include "gamedata/file_bytes.h"
#include "gamedata/game_data_error.h"
#include "gamedata/name_case.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <cstdint>
#include <cstdlib>

namespace shipcard {

namespace {

// The game's pictures are a few hundred pixels at most; anything far larger
// is a damaged header, refused before any pixel memory is taken.
constexpr std::int64_t kMaxPictureFileSize = 64 * 1024 * 1024;
constexpr int kMaxPictureSide = 8192;
constexpr std::int64_t kMaxPicturePixels = 16 * 1024 * 1024;

} // namespace

QPixmap LoadPicture(const std::string& path) {
    return DecodePicture(ReadPictureBytes(path));
}

PictureBytes ReadPictureBytes(const std::string& path) {
    std::string real = gamedata::ResolveNameCase(path);
    std::vector<std::byte> bytes = gamedata::ReadWholeFile(real, kMaxPictureFileSize, "a picture");
    return {std::move(real), std::move(bytes)};
}

QPixmap DecodePicture(const PictureBytes& picture) {
    const std::string& real = picture.realPath;
    const std::vector<std::byte>& bytes = picture.bytes;
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    // The size as the header claims it. A picture stored from its top row
    // down has a negative height in its header, and Qt reports it so; its
    // size is the height's absolute value all the same. A header Qt cannot
    // read comes back as an invalid size, with a negative width.
    const QSize claimed = reader.size();
    const std::int64_t width = claimed.width();
    const std::int64_t height = std::abs(std::int64_t{claimed.height()});
    if (width <= 0 || height == 0) {
        throw gamedata::GameDataError(gamedata::ErrorKind::Damaged, real,
                                      "is not a BMP picture, or a damaged one");
    }
    if (width > kMaxPictureSide || height > kMaxPictureSide || width * height > kMaxPicturePixels) {
        throw gamedata::GameDataError(gamedata::ErrorKind::Damaged, real,
                                      "damaged picture: it claims " + std::to_string(width) +
                                          " x " + std::to_string(height) + " pixels");
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        throw gamedata::GameDataError(gamedata::ErrorKind::Damaged, real,
                                      "damaged picture: " + reader.errorString().toStdString());
    }
    return QPixmap::fromImage(image);
}

} // namespace shipcard

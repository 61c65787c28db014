// Game pictures: loading a BMP of any kind, refusing a damaged one, showing one
// at its size.

#include "formkit/form_layout.h"
#include "gamedata/game_data_error.h"
#include "shipcard/game_picture.h"

#include "game_folder.h"
#include "overstated_file.h"

#include <QImage>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <optional>

// Writes small BMP files into a throwaway game folder, loads them through shipcard::LoadPicture
// and compares the resulting pixmap, or the GameDataError thrown, with what the row expects. The
// data slots build the file bytes and the expected image by hand, so the loader is judged against
// the file format and not against another decoder. Tests that expect a refusal go through
// LoadError, which turns the exception into a value; tests that expect a picture load directly,
// some catching the error to print its text. Each test makes its own folder, so nothing carries
// over between tests or rows. The two metatype declarations let byte vectors and error kinds
// travel as test columns.
Q_DECLARE_METATYPE(std::vector<std::byte>)
Q_DECLARE_METATYPE(gamedata::ErrorKind)

namespace {

// Hands back a copy of the error, so a test can look at its path, reason and kind after the
// handler has ended. Empty means the picture loaded. Another type of exception is not caught here
// and passes on to the caller.
std::optional<gamedata::GameDataError> LoadError(const std::string& path) {
    try {
        // The picture itself is dropped; only whether loading throws matters here.
        shipcard::LoadPicture(path);
    } catch (const gamedata::GameDataError& error) {
        return error;
    }
    return std::nullopt;
}

// Overwrites four bytes in place, lowest byte first as BMP headers store numbers: 100000 is
// 0x000186A0 and becomes A0 86 01 00. The vector must already reach offset + 3, since the index is
// not checked.
void PutLe32(std::vector<std::byte>& bytes, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<std::byte>((value >> (8 * i)) & 0xFF);
    }
}

// Takes ints because plain number literals do not convert to std::byte by themselves. The cast
// keeps the low eight bits, so values are meant to lie in 0 to 255.
std::vector<std::byte> Bytes(std::initializer_list<int> values) {
    std::vector<std::byte> out;
    for (const int value : values) {
        out.push_back(static_cast<std::byte>(value));
    }
    return out;
}

// Lays the same row end to end, with nothing between copies, so a row must come with its padding
// already in it. Zero times gives an empty vector.
std::vector<std::byte> Repeated(const std::vector<std::byte>& row, int times) {
    std::vector<std::byte> out;
    for (int i = 0; i < times; ++i) {
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

// The picture most kinds below hold, 3 x 2 pixels: red, green, blue on top,
// white, black, yellow below. As palette indexes: 0 1 2 over 3 4 5.
const std::vector<std::array<std::uint8_t, 3>> kSixColours = {
    {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}, {0, 0, 0}, {255, 255, 0}};

// Rows are given top first, as seen on screen, whatever order the file under test stores them in.
// The width is taken from the first row, so there must be at least one row and the others must be
// no shorter.
QImage PictureOf(const std::vector<std::vector<QColor>>& rows) {
    QImage image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()),
                 QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixelColor(x, y,
                                rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
        }
    }
    return image;
}

// The expected image for the rows made from kSixColours or from the same colours written directly
// as pixels. All six pixels differ, so a flipped, mirrored or channel-swapped picture cannot match
// it.
QImage SixColours() {
    return PictureOf({{Qt::red, Qt::green, Qt::blue}, {Qt::white, Qt::black, Qt::yellow}});
}

// Where `shown` differs from `expected`, or empty. Five- and six-bit
// channels may be widened to eight bits either way (31 as 248 or as 255).
QString Difference(const QImage& shown, const QImage& expected) {
    // Sizes come first: the loops run over the bounds of `shown`, and reading `expected` outside
    // its own bounds would give no valid colour.
    if (shown.size() != expected.size()) {
        return QStringLiteral("size %1 x %2, expected %3 x %4")
            .arg(shown.width())
            .arg(shown.height())
            .arg(expected.width())
            .arg(expected.height());
    }
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor got = shown.pixelColor(x, y);
            const QColor want = expected.pixelColor(x, y);
            // The allowance of 7 is the widest gap between the two ways of widening: five bits
            // give 31 * 8 = 248 against 255, six bits give 63 * 4 = 252 against 255. The test
            // colours lie much further apart than that, so a wrong colour still shows up.
            if (std::abs(got.red() - want.red()) > 7 || std::abs(got.green() - want.green()) > 7 ||
                std::abs(got.blue() - want.blue()) > 7) {
                return QStringLiteral("pixel (%1, %2) is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(got.name(), want.name());
            }
        }
    }
    return {};
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// the slot of the same name, which then runs once for each row.
class PictureTest : public QObject {
    Q_OBJECT

private slots:
    void loadsAtItsOwnSize_data();
    void loadsAtItsOwnSize();
    void showsEveryKindOfBmp_data();
    void showsEveryKindOfBmp();
    void sizeBoundByAbsoluteHeight_data();
    void sizeBoundByAbsoluteHeight();
    void foundWithoutRegardToCase();
    void missingPictureNamedInItsRealFolder();
    void unusablePictures_data();
    void unusablePictures();
    void pictureFolderInsteadOfPicture();
    void pictureThatOverstatesItsSize();
    void showPictureKeepsTheCorner();
};

void PictureTest::loadsAtItsOwnSize_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    QTest::newRow("one pixel") << 1 << 1;
    // At three bytes a pixel 37 pixels take 111 bytes, one short of a multiple of four, so a
    // loader that forgot the padding would drift by a byte a row.
    QTest::newRow("rows padded to four bytes") << 37 << 21;
    QTest::newRow("wider than high") << 120 << 9;
    QTest::newRow("higher than wide") << 9 << 120;
}

void PictureTest::loadsAtItsOwnSize() {
    QFETCH(int, width);
    QFETCH(int, height);

    const fixture::GameFolder game;
    game.write("BMP/KAV9.BMP", fixture::BmpBytes(width, height, 200, 10, 30));

    const QPixmap picture = shipcard::LoadPicture(game.pathOf("BMP/KAV9.BMP"));

    // The size is settled before the corners are read, because a failed QCOMPARE leaves the method
    // and the pixel positions below are valid only for the right size.
    QCOMPARE(picture.size(), QSize(width, height));
    const QImage image = picture.toImage();
    QCOMPARE(image.pixelColor(0, 0), QColor(200, 10, 30));
    // The far corner shows that the colour reaches the last column and row. With one colour
    // throughout, this test cannot tell a flipped picture; the rows of showsEveryKindOfBmp can.
    QCOMPARE(image.pixelColor(width - 1, height - 1), QColor(200, 10, 30));
}

// Each row's braces give, in order: header size, width, height, bits a pixel, compression,
// palette, channel masks and pixel data. A negative height means the top row is stored first.
// Compression 0 is none, 1 is RLE8, 2 is RLE4 and 3 is bit fields. The pixel bytes are written out
// by hand, padding included.
void PictureTest::showsEveryKindOfBmp_data() {
    QTest::addColumn<std::vector<std::byte>>("bytes");
    QTest::addColumn<QImage>("expected");

    using fixture::BmpFileBytes;
    using fixture::BmpPicture;
    const QImage six = SixColours();

    // Rows of 24-bit pixels (blue, green, red), padded to four bytes.
    const std::vector<std::byte> top24 = Bytes({0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0});
    // White, black, yellow: yellow is 0, 255, 255 in blue, green, red order. The nine bytes of
    // three pixels are followed by three of padding, making twelve.
    const std::vector<std::byte> bottom24 = Bytes({255, 255, 255, 0, 0, 0, 0, 255, 255, 0, 0, 0});
    // The first row is taken by value, so appending to it leaves the original vector untouched and
    // both orders can be built from the same two rows.
    const auto join = [](std::vector<std::byte> first, const std::vector<std::byte>& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    };
    // With a positive height a BMP stores its bottom row first, so the lower half of the picture
    // leads the file.
    const std::vector<std::byte> bottomUp24 = join(bottom24, top24);
    const std::vector<std::byte> topDown24 = join(top24, bottom24);
    // The same picture in palette indexes, 8 and 4 bits a pixel.
    const std::vector<std::byte> bottomUp8 = Bytes({3, 4, 5, 0, 0, 1, 2, 0});
    // One byte a pixel makes three bytes, so each row needs a single byte of padding. That 0 is
    // also a valid palette index, red, but it lies beyond the width and must not be shown.
    const std::vector<std::byte> topDown8 = Bytes({0, 1, 2, 0, 3, 4, 5, 0});
    // The high half of a byte is the left pixel: 0x34 0x50 reads 3, 4, 5 and an unused half. Two
    // bytes hold a row and two more pad it to four.
    const std::vector<std::byte> bottomUp4 = Bytes({0x34, 0x50, 0, 0, 0x01, 0x20, 0, 0});

    // The highest bit is the leftmost pixel. 0x60 starts 0 1 1, giving blue, orange, orange for
    // the bottom row; 0xA0 starts 1 0 1, giving orange, blue, orange on top. The palette is not
    // black and white, so a loader that ignored it would fail.
    QTest::newRow("1 bit") << BmpFileBytes({40,
                                            3,
                                            2,
                                            1,
                                            0,
                                            {{0, 0, 128}, {255, 160, 0}},
                                            {},
                                            Bytes({0x60, 0, 0, 0, 0xA0, 0, 0, 0})})
                           << PictureOf(
                                  {{QColor(255, 160, 0), QColor(0, 0, 128), QColor(255, 160, 0)},
                                   {QColor(0, 0, 128), QColor(255, 160, 0), QColor(255, 160, 0)}});
    // The same picture with the two rows swapped in the file and the height negated, so the
    // expected image does not change.
    QTest::newRow("1 bit, top-down")
        << BmpFileBytes({40,
                         3,
                         -2,
                         1,
                         0,
                         {{0, 0, 128}, {255, 160, 0}},
                         {},
                         Bytes({0xA0, 0, 0, 0, 0x60, 0, 0, 0})})
        << PictureOf({{QColor(255, 160, 0), QColor(0, 0, 128), QColor(255, 160, 0)},
                      {QColor(0, 0, 128), QColor(255, 160, 0), QColor(255, 160, 0)}});
    // Only six of the sixteen colours four bits can name are supplied, and the pixels use indexes
    // 0 to 5 only.
    QTest::newRow("4 bit") << BmpFileBytes({40, 3, 2, 4, 0, kSixColours, {}, bottomUp4}) << six;
    // Bottom row in absolute mode (three nibbles, padded to a word); top row
    // as runs: two pixels alternating 0 and 1, then one pixel 2.
    QTest::newRow("4 bit, RLE4") << BmpFileBytes({40,
                                                  3,
                                                  2,
                                                  4,
                                                  2,
                                                  kSixColours,
                                                  {},
                                                  Bytes({0, 3, 0x34, 0x50, 0, 0, 2, 0x01, 1, 0x20,
                                                         0, 0, 0, 1})})
                                 << six;
    QTest::newRow("8 bit") << BmpFileBytes({40, 3, 2, 8, 0, kSixColours, {}, bottomUp8}) << six;
    // The height sign and the row order change together here; changing just one of them would
    // describe the picture upside down.
    QTest::newRow("8 bit, top-down")
        << BmpFileBytes({40, 3, -2, 8, 0, kSixColours, {}, topDown8}) << six;
    // Bottom row in absolute mode (three bytes, padded to a word); top row
    // as three runs of one pixel each.
    QTest::newRow("8 bit, RLE8") << BmpFileBytes({40,
                                                  3,
                                                  2,
                                                  8,
                                                  1,
                                                  kSixColours,
                                                  {},
                                                  Bytes({0, 3, 3, 4, 5, 0, 0, 0, 1, 0, 1, 1, 1, 2,
                                                         0, 0, 0, 1})})
                                 << six;
    // Runs of more than one pixel: four of colour 2 below, two of 0 and two
    // of 1 on top.
    QTest::newRow("8 bit, RLE8, longer runs")
        << BmpFileBytes({40, 4, 2, 8, 1, kSixColours, {}, Bytes({4, 2, 0, 0, 2, 0, 2, 1, 0, 1})})
        << PictureOf({{Qt::red, Qt::red, Qt::green, Qt::green},
                      {Qt::blue, Qt::blue, Qt::blue, Qt::blue}});
    // Five bits a channel: x rrrrr ggggg bbbbb.
    QTest::newRow("16 bit") << BmpFileBytes({40,
                                             3,
                                             2,
                                             16,
                                             0,
                                             {},
                                             {},
                                             Bytes({0xFF, 0x7F, 0x00, 0x00, 0xE0, 0x7F, 0, 0, //
                                                    0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0, 0})})
                            << six;
    // Bit fields: rrrrr gggggg bbbbb.
    QTest::newRow("16 bit, bit fields 5-6-5")
        << BmpFileBytes({40,
                         3,
                         2,
                         16,
                         3,
                         {},
                         {0xF800, 0x07E0, 0x001F},
                         Bytes({0xFF, 0xFF, 0x00, 0x00, 0xE0, 0xFF, 0, 0, //
                                0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0, 0})})
        << six;
    QTest::newRow("24 bit") << BmpFileBytes({40, 3, 2, 24, 0, {}, {}, bottomUp24}) << six;
    QTest::newRow("24 bit, top-down") << BmpFileBytes({40, 3, -2, 24, 0, {}, {}, topDown24}) << six;
    // A height of -1 is the smallest top-down picture: there is no second row to take an order
    // from, so only the sign handling is at stake.
    QTest::newRow("24 bit, top-down, one row") << BmpFileBytes({40, 3, -1, 24, 0, {}, {}, top24})
                                               << PictureOf({{Qt::red, Qt::green, Qt::blue}});
    // Four bytes a pixel need no row padding. The fourth byte is 0 in every pixel and is filler
    // here; read as opacity it would make the whole picture transparent.
    QTest::newRow("32 bit")
        << BmpFileBytes(
               {40, 3, 2, 32, 0, {}, {}, Bytes({255, 255, 255, 0, 0, 0,   0, 0, 0,   255, 255, 0, //
                                                0,   0,   255, 0, 0, 255, 0, 0, 255, 0,   0,   0})})
        << six;
    // Masks that put red in the lowest byte: a decoder that ignored them
    // would swap red and blue.
    QTest::newRow("32 bit, bit fields, version 4 header")
        << BmpFileBytes({108,
                         3,
                         2,
                         32,
                         3,
                         {},
                         {0x000000FF, 0x0000FF00, 0x00FF0000},
                         Bytes({255, 255, 255, 0, 0, 0,   0, 0, 255, 255, 0,   0, //
                                255, 0,   0,   0, 0, 255, 0, 0, 0,   0,   255, 0})})
        << six;
    // A 108-byte header puts the pixels 68 bytes further on than a 40-byte one, so a loader that
    // assumed the short header would read header bytes as colours.
    QTest::newRow("24 bit, version 4 header")
        << BmpFileBytes({108, 3, 2, 24, 0, {}, {}, bottomUp24}) << six;
    QTest::newRow("24 bit, version 5 header, top-down")
        << BmpFileBytes({124, 3, -2, 24, 0, {}, {}, topDown24}) << six;
    QTest::newRow("8 bit, version 5 header")
        << BmpFileBytes({124, 3, 2, 8, 0, kSixColours, {}, bottomUp8}) << six;
    // The 12-byte header keeps width and height in 16 bits each, so its fields lie at other
    // offsets than in the longer headers.
    QTest::newRow("24 bit, OS/2 header")
        << BmpFileBytes({12, 3, 2, 24, 0, {}, {}, bottomUp24}) << six;
    // The old header has no count of colours: its palette is always full.
    std::vector<std::array<std::uint8_t, 3>> fullPalette = kSixColours;
    // Eight bits a pixel name 256 colours, so black entries are added after the six in use.
    // Indexes 0 to 5 keep their colours, and the same pixel bytes still give the same picture.
    fullPalette.resize(256, {0, 0, 0});
    QTest::newRow("8 bit, OS/2 header, 3-byte palette")
        << BmpFileBytes({12, 3, 2, 8, 0, fullPalette, {}, bottomUp8}) << six;
    // One bit a pixel names two colours, so these two entries already fill the palette and nothing
    // has to be added.
    QTest::newRow("1 bit, OS/2 header, 3-byte palette")
        << BmpFileBytes({12,
                         3,
                         2,
                         1,
                         0,
                         {{0, 0, 128}, {255, 160, 0}},
                         {},
                         Bytes({0x60, 0, 0, 0, 0xA0, 0, 0, 0})})
        << PictureOf({{QColor(255, 160, 0), QColor(0, 0, 128), QColor(255, 160, 0)},
                      {QColor(0, 0, 128), QColor(255, 160, 0), QColor(255, 160, 0)}});
    // The 64-byte header does carry a count of colours, so the short palette of six can be used
    // again.
    QTest::newRow("8 bit, OS/2 2.x header")
        << BmpFileBytes({64, 3, 2, 8, 0, kSixColours, {}, bottomUp8}) << six;
}

// Whatever the kind, the picture shows at its own size with its rows the
// right way up and its colours as the file gives them.
void PictureTest::showsEveryKindOfBmp() {
    QFETCH(std::vector<std::byte>, bytes);
    QFETCH(QImage, expected);

    const fixture::GameFolder game;
    game.write("BMP/KAV21.BMP", bytes);

    // Declared outside the try block so that it outlives it. Loading is done here and not through
    // LoadError because the picture is needed, and a refusal should fail the row with the loader's
    // own words.
    QPixmap picture;
    try {
        picture = shipcard::LoadPicture(game.pathOf("BMP/KAV21.BMP"));
    } catch (const gamedata::GameDataError& error) {
        QFAIL(error.what());
    }

    QCOMPARE(picture.size(), expected.size());
    // The comparison returns text instead of a plain yes or no, so a failing row names the first
    // pixel that is wrong and both of its colours.
    const QString difference = Difference(picture.toImage(), expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// The rows sit on both sides of the bounds. A top-down picture must be measured by its height
// without the sign: compared as it stands, -8193 would pass as smaller than any upper limit.
void PictureTest::sizeBoundByAbsoluteHeight_data() {
    QTest::addColumn<std::int32_t>("width");
    QTest::addColumn<std::int32_t>("height");
    QTest::addColumn<QString>("reason"); // empty: shown

    // Exactly 8192 is still allowed, and the next row is one more, so the pair pins down where the
    // limit lies.
    QTest::newRow("8192 high, top-down") << 8 << -8192 << QString();
    QTest::newRow("8193 high, top-down")
        << 8 << -8193 << QStringLiteral("damaged picture: it claims 8 x 8193 pixels");
    QTest::newRow("100 x 9000, top-down")
        << 100 << -9000 << QStringLiteral("damaged picture: it claims 100 x 9000 pixels");
    // Both sides are far below 8192, yet the picture is refused, so the number of pixels, here
    // 16785409, is bounded as well as the sides.
    QTest::newRow("4097 x 4097, top-down")
        << 4097 << -4097 << QStringLiteral("damaged picture: it claims 4097 x 4097 pixels");
    // The same size stored bottom-up has to give the same message as the top-down one above.
    QTest::newRow("4097 x 4097") << 4097 << 4097
                                 << QStringLiteral("damaged picture: it claims 4097 x 4097 pixels");
    // The most negative height has no positive counterpart.
    QTest::newRow("height -2147483648") << 8 << std::numeric_limits<std::int32_t>::min()
                                        << QStringLiteral("is not a BMP picture, or a damaged one");
    // A picture without rows is refused with the general reason, not with one that names a size.
    QTest::newRow("height 0") << 8 << 0 << QStringLiteral("is not a BMP picture, or a damaged one");
}

// One-bit pictures, so a picture of the highest side allowed is small.
void PictureTest::sizeBoundByAbsoluteHeight() {
    QFETCH(std::int32_t, width);
    QFETCH(std::int32_t, height);
    QFETCH(QString, reason);

    // One bit a pixel, rounded up to whole groups of 32 bits: 8 pixels take 4 bytes, 100 take 16,
    // and 4097 take 129 groups, or 516 bytes.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) + 31) / 32 * 4;
    // The most negative height is picked out first because std::abs of it is undefined; one row of
    // data stands in for it. Other heights get their real number of rows up to 8192, so 9000 is
    // written with 8192 rows and height 0 with none.
    const int rows =
        height == std::numeric_limits<std::int32_t>::min() ? 1 : std::min(std::abs(height), 8192);
    fixture::BmpPicture bmp{40, width, height, 1, 0, {{0, 0, 0}, {255, 255, 255}}, {}, {}};
    // Every bit is 1, which picks palette entry 1, white, for each pixel.
    bmp.pixels = Repeated(std::vector<std::byte>(rowBytes, std::byte{0xFF}), rows);
    const fixture::GameFolder game;
    game.write("BMP/KAV21.BMP", fixture::BmpFileBytes(bmp));
    const std::string path = game.pathOf("BMP/KAV21.BMP");

    if (reason.isEmpty()) {
        QPixmap picture;
        try {
            picture = shipcard::LoadPicture(path);
        } catch (const gamedata::GameDataError& error) {
            QFAIL(error.what());
        }
        QCOMPARE(picture.size(), QSize(width, std::abs(height)));
        // In a top-down file the bottom row comes last, so a white corner there shows that the
        // data was read through to its end.
        QCOMPARE(picture.toImage().pixelColor(width - 1, std::abs(height) - 1), QColor(Qt::white));
        // Rows that should load finish here; what follows is for refusals only.
        return;
    }
    const auto error = LoadError(path);
    QVERIFY(error.has_value());
    QCOMPARE(error->path(), path);
    QCOMPARE(QString::fromStdString(error->reason()), reason);
}

// Both the folder and the file are in lower case on disk while the path asks for upper case, so
// each part of the path has to be matched without regard to case.
void PictureTest::foundWithoutRegardToCase() {
    const fixture::GameFolder game;
    game.write("bmp/kav7.bmp", fixture::BmpBytes(14, 6, 1, 2, 3));

    const QPixmap picture = shipcard::LoadPicture(game.pathOf("BMP/KAV7.BMP"));

    QCOMPARE(picture.size(), QSize(14, 6));
}

// When the file has no match, the error still gives the folder as it is spelled on disk, `bmp`,
// and keeps the file name as it was asked for. The neighbouring kav7.bmp is there to make that
// folder exist.
void PictureTest::missingPictureNamedInItsRealFolder() {
    const fixture::GameFolder game;
    game.write("bmp/kav7.bmp", fixture::BmpBytes(14, 6, 1, 2, 3));

    const auto error = LoadError(game.pathOf("BMP/KAV8.BMP"));

    QVERIFY(error.has_value());
    QCOMPARE(error->path(), game.pathOf("bmp/KAV8.BMP"));
}

// `written` tells a file that is absent from one that is present but empty, since both rows carry
// no bytes. They must come back as different kinds.
void PictureTest::unusablePictures_data() {
    QTest::addColumn<bool>("written");
    QTest::addColumn<std::vector<std::byte>>("bytes");
    QTest::addColumn<gamedata::ErrorKind>("kind");

    const std::vector<std::byte> good = fixture::BmpBytes(20, 10, 9, 9, 9);

    std::vector<std::byte> random;
    // A fixed seed gives the same 500 bytes on each run, with the unsigned product wrapping at 32
    // bits. The top byte is used because the low bits of such a generator repeat quickly. The
    // first x is 3554416254, whose top byte is 211, not the 66 of the letter B that opens a BMP.
    for (std::uint32_t i = 0, x = 12345; i < 500; ++i) {
        x = x * 1103515245U + 12345U;
        random.push_back(static_cast<std::byte>(x >> 24));
    }
    std::vector<std::byte> huge = good;
    // Offsets 18 and 22 are the width and height: 14 bytes of file header, then 4 of header size.
    // The remaining bytes stay those of a good 20 x 10 picture, so only the claimed size is wrong.
    PutLe32(huge, 18, 100000);
    PutLe32(huge, 22, 100000);

    using gamedata::ErrorKind;
    QTest::newRow("missing") << false << std::vector<std::byte>{} << ErrorKind::Missing;
    // Only the file with no bytes at all is TooShort; the cut files of 14 and 30 bytes below count
    // as Damaged.
    QTest::newRow("empty") << true << std::vector<std::byte>{} << ErrorKind::TooShort;
    QTest::newRow("random bytes") << true << random << ErrorKind::Damaged;
    QTest::newRow("text") << true << fixture::TextBytes("not a picture at all\n")
                          << ErrorKind::Damaged;
    // Thirty bytes are the 14-byte file header and 16 bytes of the header after it, so width and
    // height can be read but later fields are gone.
    QTest::newRow("header cut short")
        << true << std::vector<std::byte>(good.begin(), good.begin() + 30) << ErrorKind::Damaged;
    QTest::newRow("file header only")
        << true << std::vector<std::byte>(good.begin(), good.begin() + 14) << ErrorKind::Damaged;
    QTest::newRow("claims 100000 by 100000 pixels") << true << huge << ErrorKind::Damaged;
}

void PictureTest::unusablePictures() {
    QFETCH(bool, written);
    QFETCH(std::vector<std::byte>, bytes);
    QFETCH(gamedata::ErrorKind, kind);

    const fixture::GameFolder game;
    // A good neighbour makes the BMP folder exist in the row where nothing else is written, so
    // that row is about a missing file and not a missing folder.
    game.write("BMP/KAV1.BMP", fixture::BmpBytes(4, 4, 0, 0, 0));
    if (written) {
        game.write("BMP/KAV5.BMP", bytes);
    }
    const std::string path = game.pathOf("BMP/KAV5.BMP");

    const auto error = LoadError(path);

    QVERIFY(error.has_value());
    // The message has to name the file, so that a player or maintainer can find which one is at
    // fault.
    QVERIFY2(std::string(error->what()).find(path) != std::string::npos, error->what());
    QCOMPARE(error->kind(), kind);
}

void PictureTest::pictureFolderInsteadOfPicture() {
    const fixture::GameFolder game;
    // Makes a folder bearing the picture's name, parents included. The load must fail and name the
    // path; the kind of error is left open.
    std::filesystem::create_directories(game.pathOf("BMP/KAV5.BMP"));
    const std::string path = game.pathOf("BMP/KAV5.BMP");

    const auto error = LoadError(path);

    QVERIFY(error.has_value());
    QVERIFY2(std::string(error->what()).find(path) != std::string::npos, error->what());
}

// A picture that is a symlink to a file claiming more than it holds is
// judged by the bytes it really gives, which are no BMP, and its message
// claims no size.
void PictureTest::pictureThatOverstatesItsSize() {
    const std::optional<fixture::OverstatedFile> target = fixture::FindOverstatedFile();
    // Not every system has such a file, so the test is skipped there instead of failing.
    if (!target) {
        QSKIP("no file of /sys that claims more than it holds on this system");
    }
    const fixture::GameFolder game;
    // No picture is written in this test, so the folder has to be made by hand: creating the link
    // fails if its parent is absent.
    std::filesystem::create_directories(game.pathOf("BMP"));
    std::filesystem::create_symlink(target->path, game.pathOf("BMP/KAV5.BMP"));

    const auto error = LoadError(game.pathOf("BMP/KAV5.BMP"));

    QVERIFY(error.has_value());
    // The whole message is compared, so an added size would be noticed. The path in it is that of
    // the link in the game folder, not of the file it points to.
    QCOMPARE(QString::fromStdString(error->what()),
             QString::fromStdString(game.pathOf("BMP/KAV5.BMP") +
                                    ": is not a BMP picture, or a damaged one"));
    QCOMPARE(error->kind(), gamedata::ErrorKind::Damaged);
}

void PictureTest::showPictureKeepsTheCorner() {
    const fixture::GameFolder game;
    game.write("BMP/KAV1.BMP", fixture::BmpBytes(40, 30, 0, 0, 0));
    game.write("BMP/KAV2.BMP", fixture::BmpBytes(7, 90, 0, 0, 0));
    QLabel box;
    // The starting size differs from both pictures in width and height, so a box left unresized
    // would be caught.
    box.setGeometry(11, 22, 121, 97);

    formkit::ShowPicture(&box, shipcard::LoadPicture(game.pathOf("BMP/KAV1.BMP")));
    QCOMPARE(box.geometry(), QRect(11, 22, 40, 30));
    QCOMPARE(box.pixmap().size(), QSize(40, 30));

    // A smaller picture shrinks the box again; a taller one grows it.
    formkit::ShowPicture(&box, shipcard::LoadPicture(game.pathOf("BMP/KAV2.BMP")));
    // Going from 40 x 30 to 7 x 90 changes the two sides in opposite directions, while the corner
    // stays at 11, 22.
    QCOMPARE(box.geometry(), QRect(11, 22, 7, 90));
}

// QPixmap and QLabel need a running GUI application, which this macro sets up. The moc include
// follows because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(PictureTest)
#include "picture_test.moc"

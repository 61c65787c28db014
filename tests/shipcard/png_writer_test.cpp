// Pictures written as PNG read back, by Qt's own reader (libpng), to the very
// pixels written, in the form each picture calls for: a palette for few
// colours, with their opacities when some are see-through, RGB for many
// opaque colours, RGBA for many see-through ones; and a writer that has
// written one picture writes the next as a new writer would.

#include "shipcard/card_picture.h"
#include "shipcard/png_writer.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QTest>

namespace {

// The colour types of the PNG header.
constexpr int kIndexed = 3;
constexpr int kRgb = 2;
constexpr int kRgba = 6;

constexpr QSize kCardSize(459, 405);

// A card's black with a few flat boxes of colour over it.
QImage FewColours(QImage::Format format, int alpha) {
    QImage picture(kCardSize, format);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(10, 10, 100, 40, QColor(0, 255, 0, alpha));
    painter.fillRect(200, 120, 80, 200, QColor(192, 192, 192));
    painter.fillRect(30, 300, 400, 20, QColor(255, 255, 0, alpha));
    painter.fillRect(0, 0, 1, 1, QColor(0, 0, 255, 0));
    return picture;
}

// Exactly `colours` colours (at most 459 * 405), each pixel's its own
// until they are all used, black after.
QImage Counted(int colours) {
    QImage picture(kCardSize, QImage::Format_RGB32);
    picture.fill(Qt::black);
    for (int i = 1; i < colours; ++i) {
        picture.setPixel(i % kCardSize.width(), i / kCardSize.width(), qRgb(i & 0xFF, i >> 8, 7));
    }
    return picture;
}

// Smooth shades with noise over them, as a photograph has: a colour of its
// own for most pixels. `alpha` < 0: the opacity varies too.
QImage PhotoLike(QImage::Format format, int alpha) {
    QImage picture(kCardSize, format);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const auto noise = static_cast<int>(
                ((static_cast<unsigned>(x) * 2654435761U) ^ (static_cast<unsigned>(y) * 40503U)) >>
                28);
            picture.setPixel(x, y,
                             qRgba((x * 255 / picture.width() + noise) & 0xFF,
                                   (y * 255 / picture.height() + 2 * noise) & 0xFF,
                                   ((x + y) / 4 + 3 * noise) & 0xFF,
                                   alpha < 0 ? (x + 3 * y) & 0xFF : alpha));
        }
    }
    return picture;
}

// A card as painted, with a photograph-like picture of the hull.
QImage PaintedCard() {
    shipcard::CardContent card;
    card.hull = 7;
    card.name = QStringLiteral("SHADED SCOUT");
    card.mass = 120;
    card.note = QStringLiteral("Bio-Scanner");
    const QImage picture = PhotoLike(QImage::Format_RGB32, 255).copy(0, 0, 121, 97);
    return shipcard::CardPainter().paint(card, QPixmap::fromImage(picture));
}

int ColourType(const QByteArray& png) {
    // After the signature (8), the header's length and type (8), its width
    // and height (8) and bit depth (1).
    return png.size() > 25 ? static_cast<unsigned char>(png.at(25)) : -1;
}

QImage Read(QByteArray png) {
    QBuffer buffer(&png);
    QImageReader reader(&buffer, "PNG");
    const QImage read = reader.read();
    if (read.isNull()) {
        qWarning("%s", qPrintable(reader.errorString()));
    }
    return read;
}

} // namespace

class PngWriterTest : public QObject {
    Q_OBJECT

private slots:
    void readsBackInItsForm_data() {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<int>("colourType");
        QTest::newRow("few colours") << FewColours(QImage::Format_RGB32, 255) << kIndexed;
        QTest::newRow("256 colours: a palette's most") << Counted(256) << kIndexed;
        QTest::newRow("257 colours") << Counted(257) << kRgb;
        QTest::newRow("photograph-like") << PhotoLike(QImage::Format_RGB32, 255) << kRgb;
        QTest::newRow("a painted card") << PaintedCard() << kRgb;
        QTest::newRow("few colours, some see-through")
            << FewColours(QImage::Format_ARGB32, 100) << kIndexed;
        QTest::newRow("few colours, premultiplied, see-through")
            << FewColours(QImage::Format_ARGB32_Premultiplied, 100) << kIndexed;
        QTest::newRow("photograph-like, see-through")
            << PhotoLike(QImage::Format_ARGB32, -1) << kRgba;
        QTest::newRow("photograph-like, alpha channel all opaque")
            << PhotoLike(QImage::Format_ARGB32, 255) << kRgb;
    }

    void readsBackInItsForm() {
        QFETCH(QImage, picture);
        QFETCH(int, colourType);
        const QByteArray png = shipcard::PngBytes(picture);
        QCOMPARE(ColourType(png), colourType);
        const QImage read = Read(png);
        QVERIFY(!read.isNull());
        // Pixel for pixel, opacity too.
        QCOMPARE(read.convertToFormat(QImage::Format_ARGB32),
                 picture.convertToFormat(QImage::Format_ARGB32));
    }

    void writerKeepsNothingOfThePictureBefore() {
        const std::vector<QImage> pictures = {
            FewColours(QImage::Format_ARGB32, 100), PhotoLike(QImage::Format_RGB32, 255),
            FewColours(QImage::Format_RGB32, 255),  Counted(3).copy(0, 0, 40, 30),
            PhotoLike(QImage::Format_ARGB32, -1),   Counted(200)};
        shipcard::PngWriter writer;
        for (const QImage& picture : pictures) {
            QCOMPARE(writer.write(picture), shipcard::PngBytes(picture));
        }
    }
};

QTEST_MAIN(PngWriterTest)
#include "png_writer_test.moc"

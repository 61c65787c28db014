// A card painted off screen, for pages that carry it: the very pixels
// Hullcard's window shows for the same hull, at the card's own size on any
// desktop scale, and nothing left over from the card painted before.

#include "formkit/failure.h"
#include "formkit/look.h"
#include "gamedata/paths.h"
#include "gamedata/race_hull_table.h"
#include "shipcard/card_picture.h"
#include "shipcard/game_picture.h"
#include "shipcard/hull_cards.h"
#include "shipcard/png_writer.h"

#include "game_folder.h"
#include "hullcard_card.h"

#include <QBuffer>
#include <QImageReader>
#include <QTest>

class CardPictureTest : public QObject {
    Q_OBJECT

    fixture::GameFolder game_;
    shipcard::HullCards cards_;

    QPixmap pictureOf(int hull) const {
        const std::int16_t picture = cards_.cards.at(static_cast<std::size_t>(hull - 1)).picture;
        return shipcard::LoadPicture(
            gamedata::PicturePath(gamedata::BitmapDirOf(game_.folder() + "/", "bmp"), picture));
    }

private slots:
    void initTestCase() {
        formkit::InstallFontSubstitutes();
        game_.writeStandardGame("bmp");
        const std::string dataDir = game_.folder() + "/";
        cards_ = shipcard::ReadHullCards(dataDir, gamedata::ReadRaceHullTable(dataDir));
    }

    void paintedAsHullcardShowsIt_data() { AddHullcardCardRows(); }

    void paintedAsHullcardShowsIt() {
        QFETCH(int, hull);
        const auto hullcard = ShowHullcardCard(game_.folder(), hull);
        QVERIFY(!formkit::HasFailed());
        const QImage shown = hullcard->grab().toImage().convertToFormat(QImage::Format_RGB32);

        const shipcard::CardPainter painter;
        const QImage painted =
            painter.paint(cards_.cards.at(static_cast<std::size_t>(hull - 1)), pictureOf(hull));
        if (hullcard->devicePixelRatio() == 1.0) {
            QCOMPARE(painted, shown);
        } else {
            // On a scaled desktop the card keeps its own pixels: one for each
            // of the window's logical pixels.
            QCOMPARE(painted.size(), hullcard->size());
            QCOMPARE(painted.devicePixelRatio(), 1.0);
        }
    }

    void nothingLeftOfTheCardBefore() {
        const shipcard::CardPainter painter;
        const shipcard::CardContent& withCloak = cards_.cards.at(32); // hull 33
        const shipcard::CardContent& plain = cards_.cards.at(0);      // hull 1
        const QImage alone = shipcard::CardPainter().paint(plain, {});
        painter.paint(withCloak, pictureOf(33));
        // Hull 1 has no picture given: neither hull 33's picture nor its
        // cloaking line may stay.
        QCOMPARE(painter.paint(plain, {}), alone);
        QVERIFY(painter.paint(plain, pictureOf(1)) != alone);
    }

    // A canvas reused for the next card keeps its memory and nothing of the
    // card painted on it before.
    void paintedOverTheCardBefore() {
        const shipcard::CardPainter painter;
        const QImage alone = shipcard::CardPainter().paint(cards_.cards.at(0), {});
        QImage canvas = painter.paint(cards_.cards.at(32), pictureOf(33));
        const uchar* const pixels = canvas.constBits();
        painter.paint(cards_.cards.at(0), {}, canvas);
        QCOMPARE(canvas, alone);
        QCOMPARE(canvas.constBits(), pixels);
        // A canvas shared with another image is not painted over.
        const QImage shared = canvas;
        painter.paint(cards_.cards.at(32), pictureOf(33), canvas);
        QCOMPARE(shared, alone);
        QVERIFY(canvas != alone);
    }

    void pngReadsBack_data() {
        QTest::addColumn<QImage>("picture");
        QImage one(1, 1, QImage::Format_RGB32);
        one.fill(qRgb(1, 2, 3));
        QTest::newRow("one pixel") << one;
        QImage odd(5, 3, QImage::Format_RGB32);
        for (int y = 0; y < odd.height(); ++y) {
            for (int x = 0; x < odd.width(); ++x) {
                odd.setPixel(x, y, qRgb(x * 50, y * 100, 255 - x * y * 10));
            }
        }
        QTest::newRow("5 by 3, every pixel its own") << odd;
        QImage seeThrough(4, 2, QImage::Format_ARGB32);
        seeThrough.fill(qRgba(10, 20, 30, 40));
        seeThrough.setPixel(3, 1, qRgba(255, 0, 0, 255));
        QTest::newRow("with alpha") << seeThrough;
    }

    // Read back by Qt's own reader, libpng's.
    void pngReadsBack() {
        QFETCH(QImage, picture);
        QByteArray png = shipcard::PngBytes(picture);
        QBuffer buffer(&png);
        QImageReader reader(&buffer, "PNG");
        const QImage read = reader.read();
        QVERIFY2(!read.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(read.hasAlphaChannel(), picture.hasAlphaChannel());
        const QImage::Format format =
            picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        QCOMPARE(read.convertToFormat(format), picture.convertToFormat(format));
    }

    void pngHoldsThePicture() {
        const QImage painted = shipcard::CardPainter().paint(cards_.cards.at(0), pictureOf(1));
        QByteArray png = shipcard::PngBytes(painted);
        QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
        QBuffer buffer(&png);
        QImageReader reader(&buffer, "PNG");
        QCOMPARE(reader.read().convertToFormat(QImage::Format_RGB32), painted);
        // The same card, the same bytes: pages made twice compare equal.
        QCOMPARE(shipcard::PngBytes(painted), png);
    }
};

QTEST_MAIN(CardPictureTest)
#include "card_picture_test.moc"

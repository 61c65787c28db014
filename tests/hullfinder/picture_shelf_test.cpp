// The pictures the table and the comparison show, kept decoded while they
// are on show: the same file's bytes are decoded once, a file that changed is
// decoded again, and a picture nothing holds any more is let go, by itself or
// when the game is read again.

#include "hullfinder/picture_shelf.h"

#include "gamedata/paths.h"

#include "game_folder.h"

#include <QGuiApplication>
#include <QTest>

namespace {

constexpr std::int16_t kHeld = 201;
constexpr std::int16_t kLetGo = 202;

} // namespace

class PictureShelfTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void sameBytesDecodedOnce();
    void changedBytesDecodedAgain();
    void letsGoOfWhatNothingShows_data();
    void letsGoOfWhatNothingShows();

private:
    std::string bitmapDir() const { return gamedata::BitmapDirOf(game_.dataDir(), "BMP"); }

    fixture::GameFolder game_;
    hullfinder::PictureShelf shelf_;
};

void PictureShelfTest::init() {
    game_.writePicture("BMP", kHeld);
    game_.writePicture("BMP", kLetGo);
    shelf_ = hullfinder::PictureShelf();
    shelf_.lookUp(bitmapDir(), {kHeld, kLetGo});
}

void PictureShelfTest::sameBytesDecodedOnce() {
    const QPixmap first = shelf_.picture(kHeld, 20);
    QVERIFY(!first.isNull());
    QCOMPARE(shelf_.picture(kHeld, 20).cacheKey(), first.cacheKey());
    // Read again, as a reload does, with the same bytes.
    shelf_.lookUp(bitmapDir(), {kHeld, kLetGo});
    QCOMPARE(shelf_.picture(kHeld, 20).cacheKey(), first.cacheKey());
}

void PictureShelfTest::changedBytesDecodedAgain() {
    const QPixmap before = shelf_.picture(kHeld, 20);
    game_.write(fixture::PicturePathIn("BMP", kHeld), fixture::BmpBytes(30, 10, 200, 0, 0));
    const QPixmap after = shelf_.picture(kHeld, 20);
    QVERIFY(after.cacheKey() != before.cacheKey());
    QCOMPARE(after.size(), QSize(30, 10));
    QCOMPARE(after.toImage().pixelColor(15, 5), QColor(200, 0, 0));
}

void PictureShelfTest::letsGoOfWhatNothingShows_data() {
    QTest::addColumn<bool>("byReading");
    QTest::newRow("once nothing shows it") << false;
    QTest::newRow("when the game is read again") << true;
}

void PictureShelfTest::letsGoOfWhatNothingShows() {
    QFETCH(bool, byReading);
    // A copy held, as a table row or a comparison holds what it shows; the
    // other picture shown at two heights, then no more.
    const QPixmap held = shelf_.picture(kHeld, 20);
    const qint64 letGoKey = shelf_.picture(kLetGo, 20).cacheKey();
    shelf_.picture(kLetGo, 64);
    QVERIFY(shelf_.keeps(kLetGo, 20) && shelf_.keeps(kLetGo, 64));

    if (byReading) {
        shelf_.lookUp(bitmapDir(), {kHeld, kLetGo});
    } else {
        shelf_.forgetUnshown();
    }

    QVERIFY(!shelf_.keeps(kLetGo, 20));
    QVERIFY(!shelf_.keeps(kLetGo, 64));
    QVERIFY(shelf_.keeps(kHeld, 20));
    QCOMPARE(shelf_.picture(kHeld, 20).cacheKey(), held.cacheKey());
    // Decoded anew when it is asked for again.
    const QPixmap again = shelf_.picture(kLetGo, 20);
    QVERIFY(!again.isNull());
    QVERIFY(again.cacheKey() != letGoKey);
    QVERIFY(shelf_.keeps(kLetGo, 20));
}

QTEST_MAIN(PictureShelfTest)
#include "picture_shelf_test.moc"

// Game pictures: loading a BMP, refusing a damaged one, showing one at its size.

#include "formkit/picture.h"
#include "gamedata/game_data_error.h"

#include "game_folder.h"

#include <QImage>
#include <QLabel>
#include <QTest>

#include <filesystem>
#include <optional>

Q_DECLARE_METATYPE(std::vector<std::byte>)

namespace {

std::optional<gamedata::GameDataError> LoadError(const std::string& path) {
    try {
        formkit::LoadPicture(path);
    } catch (const gamedata::GameDataError& error) {
        return error;
    }
    return std::nullopt;
}

void PutLe32(std::vector<std::byte>& bytes, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<std::byte>((value >> (8 * i)) & 0xFF);
    }
}

} // namespace

class PictureTest : public QObject {
    Q_OBJECT

private slots:
    void loadsAtItsOwnSize_data();
    void loadsAtItsOwnSize();
    void foundWithoutRegardToCase();
    void missingPictureNamedInItsRealFolder();
    void unusablePictures_data();
    void unusablePictures();
    void pictureFolderInsteadOfPicture();
    void showPictureKeepsTheCorner();
};

void PictureTest::loadsAtItsOwnSize_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    QTest::newRow("one pixel") << 1 << 1;
    QTest::newRow("rows padded to four bytes") << 37 << 21;
    QTest::newRow("wider than high") << 120 << 9;
    QTest::newRow("higher than wide") << 9 << 120;
}

void PictureTest::loadsAtItsOwnSize() {
    QFETCH(int, width);
    QFETCH(int, height);

    const fixture::GameFolder game;
    game.write("BMP/KAV9.BMP", fixture::BmpBytes(width, height, 200, 10, 30));

    const QPixmap picture = formkit::LoadPicture(game.pathOf("BMP/KAV9.BMP"));

    QCOMPARE(picture.size(), QSize(width, height));
    const QImage image = picture.toImage();
    QCOMPARE(image.pixelColor(0, 0), QColor(200, 10, 30));
    QCOMPARE(image.pixelColor(width - 1, height - 1), QColor(200, 10, 30));
}

void PictureTest::foundWithoutRegardToCase() {
    const fixture::GameFolder game;
    game.write("bmp/kav7.bmp", fixture::BmpBytes(14, 6, 1, 2, 3));

    const QPixmap picture = formkit::LoadPicture(game.pathOf("BMP/KAV7.BMP"));

    QCOMPARE(picture.size(), QSize(14, 6));
}

void PictureTest::missingPictureNamedInItsRealFolder() {
    const fixture::GameFolder game;
    game.write("bmp/kav7.bmp", fixture::BmpBytes(14, 6, 1, 2, 3));

    const auto error = LoadError(game.pathOf("BMP/KAV8.BMP"));

    QVERIFY(error.has_value());
    QCOMPARE(error->path(), game.pathOf("bmp/KAV8.BMP"));
}

void PictureTest::unusablePictures_data() {
    QTest::addColumn<bool>("written");
    QTest::addColumn<std::vector<std::byte>>("bytes");

    const std::vector<std::byte> good = fixture::BmpBytes(20, 10, 9, 9, 9);

    std::vector<std::byte> random;
    for (std::uint32_t i = 0, x = 12345; i < 500; ++i) {
        x = x * 1103515245U + 12345U;
        random.push_back(static_cast<std::byte>(x >> 24));
    }
    std::vector<std::byte> huge = good;
    PutLe32(huge, 18, 100000);
    PutLe32(huge, 22, 100000);

    QTest::newRow("missing") << false << std::vector<std::byte>{};
    QTest::newRow("empty") << true << std::vector<std::byte>{};
    QTest::newRow("random bytes") << true << random;
    QTest::newRow("text") << true << fixture::TextBytes("not a picture at all\n");
    QTest::newRow("header cut short")
        << true << std::vector<std::byte>(good.begin(), good.begin() + 30);
    QTest::newRow("file header only")
        << true << std::vector<std::byte>(good.begin(), good.begin() + 14);
    QTest::newRow("claims 100000 by 100000 pixels") << true << huge;
}

void PictureTest::unusablePictures() {
    QFETCH(bool, written);
    QFETCH(std::vector<std::byte>, bytes);

    const fixture::GameFolder game;
    game.write("BMP/KAV1.BMP", fixture::BmpBytes(4, 4, 0, 0, 0));
    if (written) {
        game.write("BMP/KAV5.BMP", bytes);
    }
    const std::string path = game.pathOf("BMP/KAV5.BMP");

    const auto error = LoadError(path);

    QVERIFY(error.has_value());
    QVERIFY2(std::string(error->what()).find(path) != std::string::npos, error->what());
}

void PictureTest::pictureFolderInsteadOfPicture() {
    const fixture::GameFolder game;
    std::filesystem::create_directories(game.pathOf("BMP/KAV5.BMP"));
    const std::string path = game.pathOf("BMP/KAV5.BMP");

    const auto error = LoadError(path);

    QVERIFY(error.has_value());
    QVERIFY2(std::string(error->what()).find(path) != std::string::npos, error->what());
}

void PictureTest::showPictureKeepsTheCorner() {
    const fixture::GameFolder game;
    game.write("BMP/KAV1.BMP", fixture::BmpBytes(40, 30, 0, 0, 0));
    game.write("BMP/KAV2.BMP", fixture::BmpBytes(7, 90, 0, 0, 0));
    QLabel box;
    box.setGeometry(11, 22, 121, 97);

    formkit::ShowPicture(&box, formkit::LoadPicture(game.pathOf("BMP/KAV1.BMP")));
    QCOMPARE(box.geometry(), QRect(11, 22, 40, 30));
    QCOMPARE(box.pixmap().size(), QSize(40, 30));

    // A smaller picture shrinks the box again; a taller one grows it.
    formkit::ShowPicture(&box, formkit::LoadPicture(game.pathOf("BMP/KAV2.BMP")));
    QCOMPARE(box.geometry(), QRect(11, 22, 7, 90));
}

QTEST_MAIN(PictureTest)
#include "picture_test.moc"

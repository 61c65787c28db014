// Our SVG icons draw: the resource is built in and Qt's SVG support is there
// at run time (Debian package libqt6svg6). Each window and Hullcard's close
// button show theirs.

#include "desktop_checks.h"

#include "HULLCARD/hullcard_identity.h"
#include "SHIPS/ships_identity.h"
#include "hullfinder/hullfinder_identity.h"

#include <QIcon>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace {

// Used both as the size asked of each icon and as the size the result must have, so the pixel
// threshold below scales with it.
constexpr QSize kSize(32, 32);

// Converting to one fixed format lets two results be compared with ==, since images in different
// formats are unequal even when they look alike.
QImage Drawn(const QIcon& icon) {
    return icon.pixmap(kSize).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class IconsTest : public QObject {
    Q_OBJECT

private slots:
    void iconDraws_data();
    void iconDraws();
    void elementsShowTheirIcons();
};

void IconsTest::iconDraws_data() {
    // The column's name and type must match the QFETCH in iconDraws, which runs once per row.
    QTest::addColumn<QIcon>("icon");
    QTest::newRow("Ships") << ships::ShipsIcon();
    QTest::newRow("Hullcard") << hullcard::HullcardIcon();
    QTest::newRow("close button") << hullcard::CloseButtonPicture();
    QTest::newRow("Hullfinder") << hullfinder::HullfinderIcon();
}

void IconsTest::iconDraws() {
    QFETCH(QIcon, icon);

    // An icon can hold a file name and still draw nothing, so the pixels are counted as well.
    QVERIFY(!icon.isNull());
    const QImage image = Drawn(icon);
    QCOMPARE(image.size(), kSize);
    int opaque = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) >= 200) {
                ++opaque;
                colours.insert(pixel);
            }
        }
    }
    // At least a quarter of the area must be nearly opaque: 32 * 32 / 4 = 256 pixels with alpha
    // 200 or more.
    QVERIFY2(opaque >= kSize.width() * kSize.height() / 4, qPrintable(QString::number(opaque)));
    QVERIFY2(colours.size() >= 2, "a picture, not a plain patch");
}

void IconsTest::elementsShowTheirIcons() {
    fixture::GameFolder game;
    // The game must be written before the windows open on its folder.
    game.writeStandardGame();
    const auto ships = desktop::OpenShips(game);
    const auto hullcard = desktop::OpenHullcard(game);
    const auto* close = desktop::Child<QPushButton>(hullcard.get(), QStringLiteral("cmdAction(0)"));

    QVERIFY(!ships->windowIcon().isNull());
    QVERIFY(!hullcard->windowIcon().isNull());
    QCOMPARE(Drawn(ships->windowIcon()), Drawn(ships::ShipsIcon()));
    QCOMPARE(Drawn(hullcard->windowIcon()), Drawn(hullcard::HullcardIcon()));
    // Without this, the two comparisons above would still pass if the windows' icons were swapped
    // but drew the same picture.
    QVERIFY(Drawn(ships::ShipsIcon()) != Drawn(hullcard::HullcardIcon()));
    QCOMPARE(Drawn(close->icon()), Drawn(hullcard::CloseButtonPicture()));
    QVERIFY(close->text().isEmpty());
}

// Pixmaps and widgets need the application object that this macro's main creates.
QTEST_MAIN(IconsTest)
#include "icons_test.moc"

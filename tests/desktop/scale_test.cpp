// The windows on a scaled desktop. CTest runs this program at the scales 1,
// 1.5 and 2 (QT_SCALE_FACTOR): every element keeps its place and size in
// logical pixels, pictures keep their own size in logical pixels, and every
// text still fits its label.

#include "desktop_checks.h"

#include "formkit/look.h"

#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QTest>

namespace {

// Scale 1 unless the environment asks for another.
qreal ExpectedScale() {
    // An unset or unreadable variable leaves ok false, so the result falls back to 1. "1.5" gives
    // 1.5.
    bool ok = false;
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? scale : 1.0;
}

// Hull 45, which Hullcard opens on, shows picture 245.
constexpr int kHullcardPicture = 245;
// At the scale 1.5 this becomes 60 by 45 device pixels and at 2 it becomes 80 by 60, so the pixel
// counts below compare with whole numbers at every scale in use.
constexpr QSize kPictureSize(40, 30);
// One flat colour fills the whole picture, so its pixels can be told from the rest of the window
// and counted exactly.
constexpr QRgb kPictureColour = qRgb(200, 40, 90);

// Long texts as a real game has them: 30-character hull names, 12-character
// race names, two-digit weapon counts and five-digit figures.
void WriteLongestTexts(const fixture::GameFolder& game) {
    // Starts from the standard hulls and changes just the two that the windows open on, 1 in Ships
    // and 45 in Hullcard. Hull n sits at index n - 1, so the standard set has to hold at least 45
    // hulls.
    std::vector<fixture::Hull> hulls = fixture::StandardHulls();
    for (const int n : {1, 45}) {
        fixture::Hull& hull = hulls[static_cast<std::size_t>(n - 1)];
        hull.name = n == 1 ? "MERIDIAN CLASS STRIKE CRUISERS" : "NOCTURNE CLASS BATTLE CLOAKER";
        hull.beamWeapons = 10;
        hull.fighterBays = 14;
        // 32767 is the largest value an int16_t holds, and it has five digits, the widest figure
        // these fields can show without a sign.
        for (std::int16_t* figure :
             {&hull.mass, &hull.cargoRoom, &hull.fuelTank, &hull.crewSize, &hull.hullCost,
              &hull.duranium, &hull.tritanium, &hull.molybdenum}) {
            *figure = 32767;
        }
        hull.engines = 10;
        hull.techLevel = 10;
    }
    game.writeHulls(hulls);
    fixture::RaceNames names = fixture::StandardRaceNames();
    // One name for each of the eleven races, in race order. Each has twelve letters.
    names.shortNames = {"Sylvaranthes", "Tessarinians", "Kethranzaars", "Mirelithines",
                        "Vaskaronians", "Ulmethorians", "Pelorinaders", "Graukenfolks",
                        "Drossikaners", "Zepharitians", "Orvanicordes"};
    game.writeRaceNames(names);
}

} // namespace

// Both game folders are written once in initTestCase and then read by the tests. A slot ending in
// _data supplies the rows for the slot of the same name, which Qt Test runs once per row.
class ScaleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void screenIsScaled();
    void geometryInLogicalPixels_data();
    void geometryInLogicalPixels();
    void picturesKeepTheirLogicalSize();
    void singleLineTextsFit_data();
    void singleLineTextsFit();
    void notesFit_data();
    void notesFit();

private:
    fixture::GameFolder standard_;
    fixture::GameFolder longest_;
};

void ScaleTest::initTestCase() {
    // This has to come before a window opens, because the text widths and note heights measured
    // here depend on the font that is really used.
    formkit::InstallFontSubstitutes();
    standard_.writeStandardGame();
    // The picture number becomes part of the path, here BMP/KAV245.BMP, so Hullcard has a picture
    // of known size and colour to show for the hull it opens on.
    standard_.write("BMP/KAV" + std::to_string(kHullcardPicture) + ".BMP",
                    fixture::BmpBytes(kPictureSize.width(), kPictureSize.height(),
                                      qRed(kPictureColour), qGreen(kPictureColour),
                                      qBlue(kPictureColour)));
    // The standard game goes in first. WriteLongestTexts then replaces its hulls and race names,
    // and the rest stays standard.
    longest_.writeStandardGame();
    WriteLongestTexts(longest_);
}

// The checks in logical pixels could pass at scale 1 as well, so this one makes sure that the
// requested scale really reaches the window and what it draws.
void ScaleTest::screenIsScaled() {
    const auto form = desktop::OpenHullcard(standard_);
    QCOMPARE(form->devicePixelRatio(), ExpectedScale());
    const QPixmap picture = form->grab();
    QCOMPARE(picture.devicePixelRatio(), ExpectedScale());
    // A width of 459 at scale 1.5 would be 688.5 device pixels. The size converted back can
    // therefore be a fraction, and toSize rounds it before the comparison.
    QCOMPARE(picture.deviceIndependentSize().toSize(), form->size());
}

void ScaleTest::geometryInLogicalPixels_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("element"); // empty: the window itself
    QTest::addColumn<QRect>("geometry");

    // The twips of the element tables divided by 15; for a window, its size.
    QTest::newRow("Hullcard") << "Hullcard"
                              << "" << QRect(0, 0, 459, 405);
    // A left edge of 184 stands for 2760 twips, as 184 times 15 is 2760. The numbers are the same
    // at every scale.
    QTest::newRow("Hullcard lblHull") << "Hullcard"
                                      << "lblHull" << QRect(184, 112, 257, 17);
    QTest::newRow("Hullcard cmdAction(0)") << "Hullcard"
                                           << "cmdAction(0)" << QRect(396, 12, 53, 37);
    QTest::newRow("Hullcard lblInfo") << "Hullcard"
                                      << "lblInfo" << QRect(16, 320, 425, 73);
    QTest::newRow("Hullcard lblRace(11)") << "Hullcard"
                                          << "lblRace(11)" << QRect(304, 296, 121, 17);
    QTest::newRow("Ships") << "Ships"
                           << "" << QRect(0, 0, 632, 403);
    QTest::newRow("Ships lstShips") << "Ships"
                                    << "lstShips" << QRect(364, 4, 265, 264);
    QTest::newRow("Ships lstRace") << "Ships"
                                   << "lstRace" << QRect(4, 236, 97, 160);
    QTest::newRow("Ships lblDetail") << "Ships"
                                     << "lblDetail" << QRect(104, 320, 521, 77);
    QTest::newRow("Ships lblRace(11)") << "Ships"
                                       << "lblRace(11)" << QRect(276, 300, 85, 17);
}

void ScaleTest::geometryInLogicalPixels() {
    QFETCH(QString, window);
    QFETCH(QString, element);
    QFETCH(QRect, geometry);

    std::unique_ptr<QWidget> form;
    // A window name other than "Ships" opens Hullcard, so a misspelt row would test the wrong
    // window.
    if (window == QLatin1String("Ships")) {
        form = desktop::OpenShips(standard_);
    } else {
        form = desktop::OpenHullcard(standard_);
    }
    if (element.isEmpty()) {
        // Only the size counts for a window. Its position is up to the desktop, so the zeros in
        // the row are not compared.
        QCOMPARE(form->size(), geometry.size());
    } else {
        // A child's geometry is relative to its parent, so it does not depend on where the window
        // stands on the screen.
        QCOMPARE(desktop::Child(form.get(), element)->geometry(), geometry);
    }
}

void ScaleTest::picturesKeepTheirLogicalSize() {
    const auto form = desktop::OpenHullcard(standard_);
    const QLabel* box = form->card().imgShip;
    QCOMPARE(box->size(), kPictureSize);
    QCOMPARE(box->pixmap().deviceIndependentSize().toSize(), kPictureSize);

    // Drawn over the box's whole area at the desktop's scale, and no further.
    const QImage drawn = form->grab().toImage();
    // The box's area in device pixels of the grabbed image: 40 by 30 at scale 1, 60 by 45 at scale
    // 1.5.
    const QRect area = desktop::DeviceRect(drawn, form.get(), box);
    QCOMPARE(area.size(), (QSizeF(kPictureSize) * ExpectedScale()).toSize());
    // The mask drops the alpha byte, so only red, green and blue are compared.
    const auto isPicture = [](QRgb pixel) {
        return (pixel & 0xFFFFFF) == (kPictureColour & 0xFFFFFF);
    };
    // Every pixel of the area must have the picture's colour, 2700 of them at scale 1.5. A gap or
    // a blended edge would lower the count.
    QCOMPARE(desktop::CountPixels(drawn, area, isPicture), area.width() * area.height());
    // Two device pixels are added on each side. An unchanged count then means that the picture
    // does not spill over the box's edge.
    const QRect around = area.adjusted(-2, -2, 2, 2);
    QCOMPARE(desktop::CountPixels(drawn, around, isPicture), area.width() * area.height());
}

void ScaleTest::singleLineTextsFit_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("longest");

    QTest::newRow("Hullcard, standard game") << "Hullcard" << false;
    QTest::newRow("Hullcard, longest texts") << "Hullcard" << true;
    QTest::newRow("Ships, standard game") << "Ships" << false;
    QTest::newRow("Ships, longest texts") << "Ships" << true;
}

void ScaleTest::singleLineTextsFit() {
    QFETCH(QString, window);
    QFETCH(bool, longest);

    const fixture::GameFolder& game = longest ? longest_ : standard_;
    std::unique_ptr<QWidget> form;
    if (window == QLatin1String("Ships")) {
        form = desktop::OpenShips(game);
    } else {
        form = desktop::OpenHullcard(game);
    }
    // Counts the labels really measured, so that the test cannot pass because the loop found
    // nothing or skipped nearly everything.
    int checked = 0;
    for (const QLabel* label : form->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Labels that wrap their text are judged by height instead, in notesFit for the notes.
        // Labels without text have nothing to measure.
        if (label->wordWrap() || label->text().isEmpty()) {
            continue;
        }
        ++checked;
        // The font's advance and the label's width are both in logical pixels, so they compare
        // directly at any scale.
        const int width = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(width <= label->width(),
                 qPrintable(QStringLiteral("%1 \"%2\" needs %3 pixels, has %4")
                                .arg(label->objectName(), label->text())
                                .arg(width)
                                .arg(label->width())));
    }
    // Captions, figures, the hull's name and weapons, and the race names.
    QVERIFY2(checked >= 30, qPrintable(QString::number(checked)));
}

void ScaleTest::notesFit_data() {
    QTest::addColumn<int>("hull");
    QTest::addColumn<int>("raceRow"); // Ships: the race that lists it, and the hull's row
    QTest::addColumn<int>("hullRow");

    // List rows count from 0: hull 7 is the sixth hull listed for the first race, and hull 96 is
    // the fifth one for the tenth.
    QTest::newRow("hull 7, the longest note") << 7 << 0 << 5;
    QTest::newRow("hull 96, a note in two parts") << 96 << 9 << 4;
}

void ScaleTest::notesFit() {
    QFETCH(int, hull);
    QFETCH(int, raceRow);
    QFETCH(int, hullRow);

    const auto hullcard = desktop::OpenHullcard(standard_, std::to_string(hull));
    const auto ships = desktop::OpenShips(standard_);
    // The race comes first, because hullRow is a row in the list that belongs to that race.
    ships->lstRace->setCurrentRow(raceRow);
    ships->lstShips->setCurrentRow(hullRow);
    // Makes sure the two rows still lead to the intended hull. Otherwise a changed list order
    // would have the test measure some other note.
    QCOMPARE(ships->CurrentHull, hull);
    for (const QLabel* note : {hullcard->card().notes, ships->card().notes}) {
        // An empty note would fit without proving anything.
        QVERIFY(!note->text().isEmpty());
        // The height the text takes once it is wrapped to the label's present width, in logical
        // pixels.
        const int needed = note->heightForWidth(note->width());
        QVERIFY2(needed <= note->height(), qPrintable(QStringLiteral("%1 needs %2 pixels, has %3")
                                                          .arg(note->objectName())
                                                          .arg(needed)
                                                          .arg(note->height())));
    }
}

// Supplies main with a QApplication. The moc file has to be included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(ScaleTest)
#include "scale_test.moc"

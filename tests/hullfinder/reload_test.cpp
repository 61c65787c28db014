// Hullfinder follows its game folder: a hull file edited on disk shows by
// itself, F5 reloads at once, the current hull, the selection and the
// filters stay, a file that cannot be read leaves the last table on show
// under a bar naming it, and the bar goes once the file is good again.
// Every game file and the picture folder are followed in whatever letter
// case they are spelled, edited in place, renamed over, or removed and
// written again.

#include "formkit/look.h"
#include "hullfinder/hull_filter_proxy.h"
#include "hullfinder/hull_list_model.h"
#include "hullfinder/hullfinder_window.h"
#include "hullfinder/race_choice.h"
#include "hullfinder/sort_choice.h"

#include "game_folder.h"
#include "open_window.h"

#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTest>

#include <QSpinBox>

#include <filesystem>
#include <memory>

namespace {

// Generous against a loaded machine: the window reloads a quarter of a
// second after the last change it is told of.
constexpr int kGuardMs = 5000;

// The small picture beside a hull's name in the table.
QPixmap ThumbnailOf(const hullfinder::HullfinderWindow& window, int hull) {
    const hullfinder::HullListModel* hulls = window.hulls();
    return hulls->index(hulls->rowOfHull(hull), hullfinder::SectionOf(shipcard::ColumnId::Name))
        .data(Qt::DecorationRole)
        .value<QPixmap>();
}

QString NameOf(const hullfinder::HullfinderWindow& window, int hull) {
    const hullfinder::HullListModel* hulls = window.hulls();
    return hulls->index(hulls->rowOfHull(hull), 1).data().toString();
}

// The game files, each changed so that change `generation` (1, 2, ...)
// shows in its own way: hull 12 renamed, race 1 given hull 100 + generation
// in its empty slot 3, race 1's short name changed.
std::vector<std::byte> ChangedBytes(const std::string& file, int generation) {
    const std::string mark = std::to_string(generation);
    if (file == "HULLSPEC.DAT") {
        std::vector<fixture::Hull> hulls = fixture::StandardHulls();
        hulls[11].name = "GENERATION " + mark;
        return fixture::HullFileBytes(hulls);
    }
    if (file == "TRUEHULL.DAT") {
        fixture::RaceSlots table = fixture::StandardRaceSlots();
        table[1][3] = static_cast<std::int16_t>(100 + generation);
        return fixture::RaceSlotsBytes(table);
    }
    fixture::RaceNames names = fixture::StandardRaceNames();
    names.shortNames[0] = "Gen " + mark;
    return fixture::RaceNamesBytes(names);
}

bool ShowsChange(const hullfinder::HullfinderWindow& window, const std::string& file,
                 int generation) {
    const std::string mark = std::to_string(generation);
    if (file == "HULLSPEC.DAT") {
        return NameOf(window, 12) == QString::fromStdString("GENERATION " + mark);
    }
    if (file == "TRUEHULL.DAT") {
        const hullfinder::HullListModel* hulls = window.hulls();
        return hulls->cardAt(hulls->rowOfHull(100 + generation)).races[1].canBuild;
    }
    return window.races()->list()->item(0)->text() == QString::fromStdString("Gen " + mark);
}

// Writes `bytes` to `name` in the game folder: in place, or beside it and
// renamed over it, as a game writes a new turn.
void WriteGameFile(const fixture::GameFolder& game, const std::string& name,
                   const std::vector<std::byte>& bytes, bool renamedOver) {
    if (!renamedOver) {
        game.write(name, bytes);
        return;
    }
    game.write(name + ".new", bytes);
    std::filesystem::rename(game.pathOf(name + ".new"), game.pathOf(name));
}

// The standard game with `file` (any letter case) in place of its capital name.
void WriteGameWith(const fixture::GameFolder& game, const std::string& file,
                   const std::string& pictureFolder = "bmp") {
    game.writeStandardGame(pictureFolder);
    const std::string capitals = QString::fromStdString(file).toUpper().toStdString();
    if (file != capitals) {
        std::filesystem::rename(game.pathOf(capitals), game.pathOf(file));
    }
}

QSize PictureOnCard(const hullfinder::HullfinderWindow& window) {
    return window.card().imgShip->isVisible() ? window.card().imgShip->pixmap().size() : QSize();
}

} // namespace

class ReloadTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { formkit::InstallFontSubstitutes(); }
    void editedHullFileShowsByItself();
    void replacedHullFileShowsByItself();
    void f5ReloadsAtOnceKeepingRowsAndFilters();
    void brokenFileKeepsTheLastTableUnderABar();
    void followsEveryGameFile_data();
    void followsEveryGameFile();
    void removedFileWrittenAgainShowsByItself_data();
    void removedFileWrittenAgainShowsByItself();
    void followsThePictureFolder_data();
    void followsThePictureFolder();
    void pictureChangedBeforeItsWatchShows_data();
    void pictureChangedBeforeItsWatchShows();
    void techLevelFollowsTheHighest_data();
    void techLevelFollowsTheHighest();
    void reloadDecodesOnlyChangedPictures();
};

void ReloadTest::editedHullFileShowsByItself() {
    fixture::GameFolder game;
    game.writeStandardGame("bmp");
    const auto window = OpenWindow(game.folder());
    std::vector<fixture::Hull> hulls = fixture::StandardHulls();
    hulls[11].name = "RENAMED TWELVE";
    game.writeHulls(hulls);
    QTRY_COMPARE_WITH_TIMEOUT(NameOf(*window, 12), QStringLiteral("RENAMED TWELVE"), kGuardMs);
    QVERIFY(window->failureBar()->isHidden());
}

void ReloadTest::replacedHullFileShowsByItself() {
    // A new turn: the file written beside the old one, then renamed over it,
    // twice, so the second change comes to a file watched afresh.
    fixture::GameFolder game;
    game.writeStandardGame("bmp");
    const auto window = OpenWindow(game.folder());
    for (const char* name : {"NEW TURN ONE", "NEW TURN TWO"}) {
        std::vector<fixture::Hull> hulls = fixture::StandardHulls();
        hulls[40].name = name;
        game.write("HULLSPEC.NEW", fixture::HullFileBytes(hulls));
        std::filesystem::rename(game.pathOf("HULLSPEC.NEW"), game.pathOf("HULLSPEC.DAT"));
        QTRY_COMPARE_WITH_TIMEOUT(NameOf(*window, 41), QString::fromLatin1(name), kGuardMs);
    }
}

void ReloadTest::f5ReloadsAtOnceKeepingRowsAndFilters() {
    fixture::GameFolder game;
    game.writeStandardGame("bmp");
    const auto window = OpenActiveWindow(game.folder());
    QVERIFY(window != nullptr);
    window->races()->setRaces({3}); // race 3: 21, 22, 24-30
    window->search()->setText(QStringLiteral("\"hull 2\""));
    window->table()->sortByColumn(0, Qt::DescendingOrder);
    // Rows on show: 29 28 27 26 25 24 22 21; choose 27 and 25, 25 current.
    QItemSelectionModel* selection = window->table()->selectionModel();
    const QAbstractItemModel* shown = window->table()->model();
    selection->select(shown->index(2, 0),
                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    selection->setCurrentIndex(shown->index(4, 0),
                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(window->currentHull(), 25);
    QCOMPARE(window->selectedHulls(), (std::vector<int>{27, 25}));
    window->setColumnShown(shipcard::ColumnId::Fuel, false);
    window->setColumnShown(shipcard::ColumnId::CostPerCargo, true);

    std::vector<fixture::Hull> hulls = fixture::StandardHulls();
    hulls[24].name = "HULL 25 MARK II";
    hulls[24].mass = 1234;
    game.writeHulls(hulls);
    window->table()->setFocus();
    QTest::keyClick(window->table(), Qt::Key_F5);
    QCOMPARE(NameOf(*window, 25), QStringLiteral("HULL 25 MARK II"));
    QCOMPARE(window->card().lblMass->text(), QStringLiteral("1234"));
    QCOMPARE(window->currentHull(), 25);
    QCOMPARE(window->selectedHulls(), (std::vector<int>{27, 25}));
    QCOMPARE(window->races()->races(), (std::vector<int>{3}));
    QCOMPARE(window->search()->text(), QStringLiteral("\"hull 2\""));
    QCOMPARE(window->count()->text(), QStringLiteral("8 of 105 hulls"));
    QCOMPARE(window->table()->model()->index(0, 0).data().toString(), QStringLiteral("29"));
    // The columns chosen stay as they were.
    QVERIFY(window->table()->isColumnHidden(hullfinder::SectionOf(shipcard::ColumnId::Fuel)));
    QVERIFY(
        !window->table()->isColumnHidden(hullfinder::SectionOf(shipcard::ColumnId::CostPerCargo)));
    QVERIFY(window->table()->isColumnHidden(hullfinder::SectionOf(shipcard::ColumnId::TotalOre)));
}

void ReloadTest::brokenFileKeepsTheLastTableUnderABar() {
    fixture::GameFolder game;
    game.writeStandardGame("bmp");
    const auto window = OpenWindow(game.folder());
    // Ten records where 105 belong.
    std::vector<fixture::Hull> hulls = fixture::StandardHulls();
    hulls.resize(10);
    game.writeHulls(hulls);
    QTRY_VERIFY_WITH_TIMEOUT(window->failureBar()->isVisible(), kGuardMs);
    const QString bar = window->failureBar()->text();
    QVERIFY2(bar.contains(QString::fromStdString(game.pathOf("HULLSPEC.DAT"))), qPrintable(bar));
    QVERIFY2(bar.contains(QStringLiteral("file too short")), qPrintable(bar));
    QCOMPARE(window->hulls()->rowCount(), 105);
    QCOMPARE(NameOf(*window, 50), QStringLiteral("HULL 50"));
    QCOMPARE(window->count()->text(), QStringLiteral("105 of 105 hulls"));

    hulls = fixture::StandardHulls();
    hulls[0].name = "GOOD AGAIN";
    game.writeHulls(hulls);
    QTRY_VERIFY_WITH_TIMEOUT(window->failureBar()->isHidden(), kGuardMs);
    QCOMPARE(NameOf(*window, 1), QStringLiteral("GOOD AGAIN"));
}

void ReloadTest::followsEveryGameFile_data() {
    QTest::addColumn<std::string>("file");
    QTest::addColumn<bool>("renamedOver");
    for (const char* file :
         {"HULLSPEC.DAT", "hullspec.dat", "TRUEHULL.DAT", "truehull.dat", "RACE.NM", "race.nm"}) {
        QTest::addRow("%s in place", file) << std::string(file) << false;
        QTest::addRow("%s renamed over", file) << std::string(file) << true;
    }
}

void ReloadTest::followsEveryGameFile() {
    // The first change in the row's way, then one in place: a file renamed
    // over is followed from then on.
    QFETCH(std::string, file);
    QFETCH(bool, renamedOver);
    const std::string capitals = QString::fromStdString(file).toUpper().toStdString();
    fixture::GameFolder game;
    WriteGameWith(game, file);
    const auto window = OpenWindow(game.folder());
    QVERIFY(!ShowsChange(*window, capitals, 1));
    WriteGameFile(game, file, ChangedBytes(capitals, 1), renamedOver);
    QTRY_VERIFY_WITH_TIMEOUT(ShowsChange(*window, capitals, 1), kGuardMs);
    WriteGameFile(game, file, ChangedBytes(capitals, 2), false);
    QTRY_VERIFY_WITH_TIMEOUT(ShowsChange(*window, capitals, 2), kGuardMs);
    QVERIFY(window->failureBar()->isHidden());
}

void ReloadTest::removedFileWrittenAgainShowsByItself_data() {
    QTest::addColumn<std::string>("file");
    QTest::newRow("hull file") << std::string("HULLSPEC.DAT");
    QTest::newRow("race names, lower case") << std::string("race.nm");
}

void ReloadTest::removedFileWrittenAgainShowsByItself() {
    QFETCH(std::string, file);
    const std::string capitals = QString::fromStdString(file).toUpper().toStdString();
    fixture::GameFolder game;
    WriteGameWith(game, file);
    const auto window = OpenWindow(game.folder());
    game.remove(file);
    QTRY_VERIFY_WITH_TIMEOUT(window->failureBar()->isVisible(), kGuardMs);
    QVERIFY2(window->failureBar()->text().contains(QStringLiteral("file not found")),
             qPrintable(window->failureBar()->text()));
    game.write(file, ChangedBytes(capitals, 1));
    QTRY_VERIFY_WITH_TIMEOUT(window->failureBar()->isHidden(), kGuardMs);
    QVERIFY(ShowsChange(*window, capitals, 1));
}

void ReloadTest::followsThePictureFolder_data() {
    QTest::addColumn<std::string>("folder");
    QTest::addColumn<QString>("way");
    for (const char* folder : {"BMP", "bmp", "Bmp"}) {
        for (const char* way : {"in place", "renamed over", "removed"}) {
            QTest::addRow("%s, %s", folder, way) << std::string(folder) << QString::fromLatin1(way);
        }
    }
}

void ReloadTest::followsThePictureFolder() {
    // Hull 1 is on the card, with picture 201; each change gives it another
    // size, and a picture removed is named under the card until it is back.
    QFETCH(std::string, folder);
    QFETCH(QString, way);
    fixture::GameFolder game;
    game.writeStandardGame(folder);
    const auto window = OpenWindow(game.folder());
    QCOMPARE(window->currentHull(), 1);
    const QSize before(fixture::PictureWidth(201), fixture::PictureHeight(201));
    QCOMPARE(PictureOnCard(*window), before);
    const std::string picture = fixture::PicturePathIn(folder, 201);
    if (way == QLatin1String("removed")) {
        game.remove(picture);
        QTRY_VERIFY_WITH_TIMEOUT(window->pictureFailure()->isVisible(), kGuardMs);
        QCOMPARE(PictureOnCard(*window), QSize());
    } else {
        WriteGameFile(game, picture, fixture::BmpBytes(33, 17, 200, 10, 10),
                      way == QLatin1String("renamed over"));
        QTRY_COMPARE_WITH_TIMEOUT(PictureOnCard(*window), QSize(33, 17), kGuardMs);
    }
    game.write(picture, fixture::BmpBytes(41, 19, 10, 200, 10));
    QTRY_COMPARE_WITH_TIMEOUT(PictureOnCard(*window), QSize(41, 19), kGuardMs);
    QVERIFY(window->pictureFailure()->isHidden());
}

void ReloadTest::pictureChangedBeforeItsWatchShows_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("written in place") << QStringLiteral("in place");
    QTest::newRow("removed") << QStringLiteral("removed");
}

void ReloadTest::pictureChangedBeforeItsWatchShows() {
    // The picture folder is watched only once the first frame is painted: a
    // picture changed after the first read and before that is shown all the
    // same, at once, and a change after it by itself.
    QFETCH(QString, way);
    fixture::GameFolder game;
    game.writeStandardGame("bmp");
    auto window = std::make_unique<hullfinder::HullfinderWindow>(game.folder());
    window->load();
    QVERIFY(window->picturesAwaitWatch());
    QCOMPARE(ThumbnailOf(*window, 1).size(),
             QSize(fixture::PictureWidth(201), fixture::PictureHeight(201)));
    const std::string picture = fixture::PicturePathIn("bmp", 201);
    if (way == QLatin1String("removed")) {
        game.remove(picture);
    } else {
        game.write(picture, fixture::BmpBytes(33, 17, 200, 10, 10));
    }
    window->show();
    QTRY_VERIFY_WITH_TIMEOUT(!window->picturesAwaitWatch(), kGuardMs);
    if (way == QLatin1String("removed")) {
        QVERIFY(window->pictureFailure()->isVisible());
        QVERIFY(ThumbnailOf(*window, 1).isNull());
    } else {
        QCOMPARE(PictureOnCard(*window), QSize(33, 17));
        QCOMPARE(ThumbnailOf(*window, 1).size(), QSize(33, 17));
    }
    game.write(picture, fixture::BmpBytes(41, 19, 10, 200, 10));
    QTRY_COMPARE_WITH_TIMEOUT(PictureOnCard(*window), QSize(41, 19), kGuardMs);
    QVERIFY(window->pictureFailure()->isHidden());
}

void ReloadTest::techLevelFollowsTheHighest_data() {
    // The standard hulls' tech levels are 1 to 10.
    QTest::addColumn<int>("setTo");
    QTest::addColumn<int>("newHighest");
    QTest::addColumn<int>("after");
    QTest::newRow("at the highest, a higher one comes") << 10 << 15 << 15;
    QTest::newRow("at the highest, a lower one comes") << 10 << 8 << 8;
    QTest::newRow("below the highest stays") << 4 << 15 << 4;
    QTest::newRow("above the new highest comes down") << 9 << 8 << 8;
}

void ReloadTest::techLevelFollowsTheHighest() {
    QFETCH(int, setTo);
    QFETCH(int, newHighest);
    QFETCH(int, after);
    fixture::GameFolder game;
    game.writeStandardGame("bmp");
    const auto window = OpenWindow(game.folder());
    QCOMPARE(window->techUpTo()->maximum(), 10);
    window->techUpTo()->setValue(setTo);
    std::vector<fixture::Hull> hulls = fixture::StandardHulls();
    for (fixture::Hull& hull : hulls) {
        hull.techLevel =
            std::min<std::int16_t>(hull.techLevel, static_cast<std::int16_t>(newHighest));
    }
    hulls[4].techLevel = static_cast<std::int16_t>(newHighest);
    game.writeHulls(hulls);
    window->reload();
    QCOMPARE(window->techUpTo()->maximum(), newHighest);
    QCOMPARE(window->techUpTo()->value(), after);
    QCOMPARE(window->filterShown().techUpTo, after);
}

// A reload shows the pictures decoded before when their files' bytes are the
// same, instead of a new copy of each, and decodes a picture whose file
// changed.
void ReloadTest::reloadDecodesOnlyChangedPictures() {
    fixture::GameFolder game;
    game.writeStandardGame("bmp");
    const auto window = OpenWindow(game.folder());
    const QPixmap unchanged = ThumbnailOf(*window, 1);
    const QPixmap before = ThumbnailOf(*window, 2);
    QVERIFY(!unchanged.isNull() && !before.isNull());
    const int changed = window->hulls()->cardAt(window->hulls()->rowOfHull(2)).picture;
    QVERIFY(changed != window->hulls()->cardAt(window->hulls()->rowOfHull(1)).picture);
    game.write(fixture::PicturePathIn("bmp", changed), fixture::BmpBytes(30, 10, 200, 0, 0));

    window->reload();

    QCOMPARE(ThumbnailOf(*window, 1).cacheKey(), unchanged.cacheKey());
    const QPixmap after = ThumbnailOf(*window, 2);
    QCOMPARE(after.size(), QSize(30, 10));
    QCOMPARE(after.toImage().pixelColor(15, 5), QColor(200, 0, 0));
}

QTEST_MAIN(ReloadTest)
#include "reload_test.moc"

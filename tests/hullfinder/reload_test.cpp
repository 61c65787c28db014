// Hullfinder follows its game folder: a hull file edited on disk shows by
// itself, F5 reloads at once, the current hull, the selection and the
// filters stay, a file that cannot be read leaves the last table on show
// under a bar naming it, and the bar goes once the file is good again.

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
#include <QTableView>
#include <QTest>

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

} // namespace

class ReloadTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { formkit::InstallFontSubstitutes(); }
    void editedHullFileShowsByItself();
    void replacedHullFileShowsByItself();
    void f5ReloadsAtOnceKeepingRowsAndFilters();
    void brokenFileKeepsTheLastTableUnderABar();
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

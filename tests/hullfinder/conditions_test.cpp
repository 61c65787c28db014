// Hullfinder's window on the standard game with the search's conditions,
// the races and the sort: a condition not understood marks the field and is
// said in a line a screen reader reads, several races are chosen by keys,
// Shift+click on a heading gives a second sort key, and a hidden column
// sorted by comes into view.

#include "hullfinder/hull_filter_proxy.h"
#include "hullfinder/hull_list_model.h"
#include "hullfinder/race_choice.h"
#include "hullfinder/short_header.h"
#include "hullfinder/sort_choice.h"

#include "game_folder.h"
#include "open_window.h"

#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTest>

namespace {

using hullfinder::SectionOf;
using shipcard::ColumnId;

// The hull numbers of the rows on show, in order.
QList<int> HullsOnShow(const hullfinder::HullfinderWindow& window) {
    QList<int> hulls;
    const QAbstractItemModel* shown = window.table()->model();
    for (int row = 0; row < shown->rowCount(); ++row) {
        hulls << shown->index(row, 0).data(hullfinder::HullListModel::kHullRole).toInt();
    }
    return hulls;
}

// Clicks the heading of `section` with `modifiers`.
void ClickHeading(hullfinder::HullfinderWindow& window, int section,
                  Qt::KeyboardModifiers modifiers = {}) {
    QHeaderView* header = window.table()->horizontalHeader();
    const QPoint middle(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, modifiers, middle);
}

} // namespace

class ConditionsTest : public QObject {
    Q_OBJECT

    fixture::GameFolder game_;

private slots:
    void initTestCase() { game_.writeStandardGame(); }
    void conditionsApplyAsTyped();
    void unreadableConditionIsShownAtOnce();
    void severalRacesByKeys();
    void everyRaceNameWhole();
    void secondKeyByShiftClick();
    void sortedByAHiddenColumnShowsIt();
};

void ConditionsTest::conditionsApplyAsTyped() {
    const auto window = OpenActiveWindow(game_.folder());
    QVERIFY(window != nullptr);
    // The standard game: n % 5 beams, tech n % 10 + 1, cargo 7000 + n.
    QTest::keyClicks(window->search(), QStringLiteral("beams=4 tech 5-6 cargo<7050"));
    QCOMPARE(HullsOnShow(*window), (QList<int>{4, 14, 24, 34, 44}));
    QCOMPARE(window->count()->text(), QStringLiteral("5 of 105 hulls"));
    QVERIFY(window->searchProblem()->isHidden());
    QCOMPARE(window->search()->property("unreadable").toBool(), false);
}

void ConditionsTest::unreadableConditionIsShownAtOnce() {
    const auto window = OpenActiveWindow(game_.folder());
    QVERIFY(window != nullptr);
    const QColor normal = window->search()->palette().color(QPalette::Base);
    QTest::keyClicks(window->search(), QStringLiteral("beams=4 cargoo>7"));
    // Not understood: the line says so beneath the field, the field is
    // marked, and the rest holds.
    const QString line =
        QStringLiteral("Not understood: \u201ccargoo>7\u201d: no column with numbers "
                       "is called \u201ccargoo\u201d");
    QVERIFY(window->searchProblem()->isVisible());
    QCOMPARE(window->searchProblem()->text(), line);
    QCOMPARE(window->search()->property("unreadable").toBool(), true);
    QVERIFY(window->search()->palette().color(QPalette::Base) != normal);
    QCOMPARE(window->search()->accessibleDescription(), line);
    QCOMPARE(window->count()->text(), QStringLiteral("21 of 105 hulls"));
    // A screen reader reads the line through its text, not its name alone.
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(window->searchProblem());
    QVERIFY(accessible != nullptr);
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->text(0, text->characterCount()), line);
    // Read at last: the mark and the line go.
    QTest::keyClick(window->search(), Qt::Key_Backspace);
    QTest::keyClick(window->search(), Qt::Key_Backspace);
    QTest::keyClick(window->search(), Qt::Key_Backspace);
    QTest::keyClicks(window->search(), QStringLiteral(">7"));
    QCOMPARE(window->search()->text(), QStringLiteral("beams=4 cargo>7"));
    QVERIFY(window->searchProblem()->isHidden());
    QCOMPARE(window->search()->property("unreadable").toBool(), false);
    QCOMPARE(window->search()->palette().color(QPalette::Base), normal);
    QCOMPARE(window->search()->accessibleDescription(), QString());
}

void ConditionsTest::severalRacesByKeys() {
    const auto window = OpenActiveWindow(game_.folder());
    QVERIFY(window != nullptr);
    // The standard game: race r builds 10(r - 1) + 1 to 10r but the third,
    // race 11 builds 95 to 105 (with race 10: 95 to 100).
    QListWidget* races = window->races()->list();
    QTest::keyClick(window.get(), Qt::Key_R, Qt::AltModifier);
    QVERIFY(races->hasFocus());
    QTest::keyClick(races, Qt::Key_End); // race 11
    QTest::keyClick(races, Qt::Key_Space);
    QCOMPARE(window->races()->races(), (std::vector<int>{11}));
    QCOMPARE(window->count()->text(), QStringLiteral("11 of 105 hulls"));
    QTest::keyClick(races, Qt::Key_Up); // race 10
    QTest::keyClick(races, Qt::Key_Space);
    QCOMPARE(window->races()->races(), (std::vector<int>{10, 11}));
    QCOMPARE(window->count()->text(), QStringLiteral("14 of 105 hulls")); // 91, 92, 94-105
    QCOMPARE(races->item(9)->checkState(), Qt::Checked);
    // Built by all of them: 95 to 100.
    QTest::keyClick(window.get(), Qt::Key_B, Qt::AltModifier);
    QVERIFY(window->races()->match()->hasFocus());
    QTest::keyClick(window->races()->match(), Qt::Key_Down);
    QCOMPARE(window->races()->match()->currentText(), QStringLiteral("all of them"));
    QCOMPARE(HullsOnShow(*window), (QList<int>{95, 96, 97, 98, 99, 100}));
    // Space again clears race 10: race 11 alone.
    races->setFocus();
    QTest::keyClick(races, Qt::Key_Space);
    QCOMPARE(window->races()->races(), (std::vector<int>{11}));
    QCOMPARE(window->count()->text(), QStringLiteral("11 of 105 hulls"));
}

void ConditionsTest::everyRaceNameWhole() {
    fixture::GameFolder game;
    game.writeStandardGame();
    fixture::RaceNames names = fixture::StandardRaceNames();
    names.shortNames[0] = "Ab"; // race 1, the first: no measure of the others
    names.shortNames[5] = "Sylvaranthes";
    game.writeRaceNames(names);
    const auto window = OpenWindow(game.folder());
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QListWidget* races = window->races()->list();
    QCOMPARE(races->item(5)->text(), QStringLiteral("Sylvaranthes"));
    const QRect inside = races->viewport()->rect();
    for (int row = 0; row < races->count(); ++row) {
        const QRect item = races->visualItemRect(races->item(row));
        QVERIFY2(inside.contains(item), qPrintable(races->item(row)->text()));
        QVERIFY2(item.width() >= races->fontMetrics().horizontalAdvance(races->item(row)->text()),
                 qPrintable(races->item(row)->text()));
    }
}

void ConditionsTest::secondKeyByShiftClick() {
    const auto window = OpenActiveWindow(game_.folder());
    QVERIFY(window != nullptr);
    const int tech = SectionOf(ColumnId::Tech);
    const int mass = SectionOf(ColumnId::Mass);
    ClickHeading(*window, tech);
    // Tech n % 10 + 1, mass 6000 + n: ties by hull order at first.
    QCOMPARE(HullsOnShow(*window).mid(0, 3), (QList<int>{10, 20, 30}));
    ClickHeading(*window, mass, Qt::ShiftModifier);
    QCOMPARE(window->header()->sortIndicatorSection(), tech);
    QCOMPARE(HullsOnShow(*window).mid(0, 3), (QList<int>{10, 20, 30}));
    QCOMPARE(window->shownHulls()->secondKey(), (hullfinder::SortKey{mass, Qt::AscendingOrder}));
    ClickHeading(*window, mass, Qt::ShiftModifier);
    QCOMPARE(HullsOnShow(*window).mid(0, 3), (QList<int>{100, 90, 80}));
    // Shown on the heading, in the controls and to screen readers.
    QCOMPARE(window->header()->paintedHeading(mass), QStringLiteral("Mass \u00b2\u25bc"));
    QCOMPARE(window->header()->paintedHeading(tech), QStringLiteral("Tech"));
    QCOMPARE(window->sortChoice()->secondColumn()->currentText(), QStringLiteral("Mass"));
    QCOMPARE(window->sortChoice()->secondOrder()->currentText(), QStringLiteral("highest first"));
    QCOMPARE(window->table()->accessibleDescription(),
             QStringLiteral("Sorted by Tech, lowest first, then by Mass, highest first"));
    const QAbstractItemModel* shown = window->table()->model();
    QCOMPARE(shown->headerData(tech, Qt::Horizontal, Qt::AccessibleDescriptionRole).toString(),
             QStringLiteral("sorted, lowest first"));
    QCOMPARE(shown->headerData(mass, Qt::Horizontal, Qt::AccessibleDescriptionRole).toString(),
             QStringLiteral("second sort key, highest first"));
    // A plain click on the second key's heading makes it the first key alone.
    ClickHeading(*window, mass);
    QCOMPARE(window->header()->sortIndicatorSection(), mass);
    QVERIFY(!window->shownHulls()->secondKey().isSet());
    QCOMPARE(window->header()->paintedHeading(mass), QStringLiteral("Mass"));
    QCOMPARE(window->sortChoice()->secondColumn()->currentText(), QStringLiteral("nothing"));
    QCOMPARE(window->table()->accessibleDescription(),
             QStringLiteral("Sorted by Mass, lowest first"));
}

void ConditionsTest::sortedByAHiddenColumnShowsIt() {
    const auto window = OpenActiveWindow(game_.folder());
    QVERIFY(window != nullptr);
    const int ore = SectionOf(ColumnId::TotalOre);
    QVERIFY(window->table()->isColumnHidden(ore));
    QComboBox* sortBy = window->sortChoice()->firstColumn();
    QTest::keyClick(window.get(), Qt::Key_S, Qt::AltModifier);
    QVERIFY(sortBy->hasFocus());
    // Total ore is the thirteenth column: twelve down from Hull.
    for (int down = 0; down < 12; ++down) {
        QTest::keyClick(sortBy, Qt::Key_Down);
    }
    QCOMPARE(sortBy->currentText(),
             QStringLiteral("Total ore (Duranium + Tritanium + Molybdenum)"));
    QVERIFY(!window->table()->isColumnHidden(ore));
    QCOMPARE(window->header()->sortIndicatorSection(), ore);
    QTest::keyClick(sortBy, Qt::Key_Tab);
    QTest::keyClick(window->sortChoice()->firstOrder(), Qt::Key_Down);
    QCOMPARE(window->header()->sortIndicatorOrder(), Qt::DescendingOrder);
    // Ores 6000 + 3n: the last hull first.
    QCOMPARE(HullsOnShow(*window).mid(0, 2), (QList<int>{105, 104}));
    QCOMPARE(
        window->table()->accessibleDescription(),
        QStringLiteral("Sorted by Total ore (Duranium + Tritanium + Molybdenum), highest first"));
}

QTEST_MAIN(ConditionsTest)
#include "conditions_test.moc"

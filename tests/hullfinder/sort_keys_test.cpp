// Every sort of Hullfinder's table without a mouse, and Shift+click for a
// second key, on a real X server: the keys are X key events sent with
// xdotool, as a keyboard sends them, and the pointer's clicks X button
// events. Run by sort_keys_test.sh under Xvfb.

#include "hullfinder/hull_filter_proxy.h"
#include "hullfinder/hull_list_model.h"
#include "hullfinder/short_header.h"
#include "hullfinder/sort_choice.h"

#include "game_folder.h"
#include "open_window.h"

#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QProcess>
#include <QTableView>
#include <QTest>

namespace {

using hullfinder::SectionOf;
using shipcard::ColumnId;

bool Xdotool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    return xdotool.waitForFinished(10000) && xdotool.exitStatus() == QProcess::NormalExit &&
           xdotool.exitCode() == 0;
}

// Presses the keys (xdotool's names: "alt+s", "Down", "Tab"), each handled
// before the next.
bool Keys(const QStringList& keys) {
    for (const QString& key : keys) {
        if (!Xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key})) {
            return false;
        }
        QTest::qWait(30);
    }
    return true;
}

QStringList Times(int count, const QString& key) {
    QStringList keys;
    for (int i = 0; i < count; ++i) {
        keys << key;
    }
    return keys;
}

bool Focus(QWidget* window) {
    if (!QTest::qWaitForWindowExposed(window)) {
        return false;
    }
    return Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                    QString::number(window->winId())}) &&
           QTest::qWaitForWindowActive(window);
}

QList<int> FirstHulls(const hullfinder::HullfinderWindow& window, int count) {
    QList<int> hulls;
    const QAbstractItemModel* shown = window.table()->model();
    for (int row = 0; row < count && row < shown->rowCount(); ++row) {
        hulls << shown->index(row, 0).data(hullfinder::HullListModel::kHullRole).toInt();
    }
    return hulls;
}

QString TableDescription(const hullfinder::HullfinderWindow& window) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window.table());
    return table == nullptr ? QString() : table->text(QAccessible::Description);
}

} // namespace

class SortKeysTest : public QObject {
    Q_OBJECT

    fixture::GameFolder game_;

private slots:
    void initTestCase() { game_.writeStandardGame(); }
    void everySortByKeys();
    void secondKeyByShiftClick();
};

void SortKeysTest::everySortByKeys() {
    const auto window = OpenWindow(game_.folder());
    QVERIFY(Focus(window.get()));
    hullfinder::SortChoice* sort = window->sortChoice();
    // The standard game: tech n % 10 + 1, mass 6000 + n.
    QVERIFY(Keys({QStringLiteral("alt+s")}));
    QTRY_VERIFY(sort->firstColumn()->hasFocus());
    QVERIFY(Keys(Times(6, QStringLiteral("Down")))); // Hull, Name, Mass, ... Tech
    QTRY_COMPARE(window->header()->sortIndicatorSection(), SectionOf(ColumnId::Tech));
    QCOMPARE(window->header()->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(FirstHulls(*window, 3), (QList<int>{10, 20, 30}));

    // Then by mass, highest first: the tech 1 hulls from the heaviest.
    QVERIFY(Keys({QStringLiteral("alt+y")}));
    QTRY_VERIFY(sort->secondColumn()->hasFocus());
    QVERIFY(Keys(Times(3, QStringLiteral("Down")))); // nothing, Hull, Name, Mass
    QTRY_COMPARE(window->shownHulls()->secondKey().section, SectionOf(ColumnId::Mass));
    QVERIFY(Keys({QStringLiteral("Tab"), QStringLiteral("Down")}));
    QTRY_COMPARE(window->shownHulls()->secondKey().order, Qt::DescendingOrder);
    QCOMPARE(FirstHulls(*window, 3), (QList<int>{100, 90, 80}));
    QCOMPARE(TableDescription(*window),
             QStringLiteral("Sorted by Tech, lowest first, then by Mass, highest first"));

    // The first key's order turned round from the keyboard: tech 10 first.
    QVERIFY(Keys({QStringLiteral("alt+s"), QStringLiteral("Tab"), QStringLiteral("Down")}));
    QTRY_COMPARE(window->header()->sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(FirstHulls(*window, 3), (QList<int>{99, 89, 79}));
    QCOMPARE(TableDescription(*window),
             QStringLiteral("Sorted by Tech, highest first, then by Mass, highest first"));
    QCOMPARE(window->header()->paintedHeading(SectionOf(ColumnId::Mass)),
             QStringLiteral("Mass \u00b2\u25bc"));

    // No second key again: ties in the file's order.
    QVERIFY(Keys({QStringLiteral("alt+y"), QStringLiteral("Home")}));
    QTRY_VERIFY(!window->shownHulls()->secondKey().isSet());
    QCOMPARE(FirstHulls(*window, 3), (QList<int>{9, 19, 29}));
    QCOMPARE(TableDescription(*window), QStringLiteral("Sorted by Tech, highest first"));
}

void SortKeysTest::secondKeyByShiftClick() {
    const auto window = OpenWindow(game_.folder());
    QVERIFY(Focus(window.get()));
    QHeaderView* header = window->table()->horizontalHeader();
    const auto clickHeading = [header](int section, bool shift) {
        const QPoint middle = header->viewport()->mapToGlobal(
            QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                   header->height() / 2));
        // Not --sync: that waits for a move, and the pointer may stand there
        // already.
        QStringList arguments = {QStringLiteral("mousemove"), QString::number(middle.x()),
                                 QString::number(middle.y()), QStringLiteral("sleep"),
                                 QStringLiteral("0.1")};
        if (shift) {
            arguments << QStringLiteral("keydown") << QStringLiteral("shift");
        }
        arguments << QStringLiteral("click") << QStringLiteral("1");
        if (shift) {
            arguments << QStringLiteral("keyup") << QStringLiteral("shift");
        }
        return Xdotool(arguments);
    };
    const int cost = SectionOf(ColumnId::Cost);
    const int engines = SectionOf(ColumnId::Engines);
    // Engines n % 10 + 1 as tech; cost 8000 + n.
    QVERIFY(clickHeading(engines, false));
    QTRY_COMPARE(header->sortIndicatorSection(), engines);
    QVERIFY(clickHeading(cost, true));
    QTRY_COMPARE(window->shownHulls()->secondKey(),
                 (hullfinder::SortKey{cost, Qt::AscendingOrder}));
    QCOMPARE(header->sortIndicatorSection(), engines);
    QVERIFY(clickHeading(cost, true));
    QTRY_COMPARE(window->shownHulls()->secondKey().order, Qt::DescendingOrder);
    QCOMPARE(FirstHulls(*window, 3), (QList<int>{100, 90, 80}));
    QCOMPARE(window->sortChoice()->secondColumn()->currentText(), QStringLiteral("Cost"));
    QCOMPARE(TableDescription(*window),
             QStringLiteral("Sorted by Engines, lowest first, then by Cost, highest first"));
}

QTEST_MAIN(SortKeysTest)
#include "sort_keys_test.moc"

// Hullfinder's keys in its window: Ctrl+C copies the current hull's card as
// text, as an HTML table and as a picture of the painted card in one
// clipboard entry,
// Ctrl+Shift+C the rows on show as TSV and HTML, Ctrl+Return and the Compare
// button open the chosen hulls side by side, Ctrl+F and Escape work the
// search field. Run again on a desktop whose key scheme counts Ctrl+Shift+C
// as a copy key: it still copies the rows.

#include "formkit/look.h"
#include "hullfinder/compare_window.h"
#include "hullfinder/hull_list_model.h"
#include "hullfinder/hullfinder_window.h"
#include "hullfinder/race_choice.h"
#include "hullfinder/sort_choice.h"

#include "game_folder.h"
#include "open_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <memory>

class CopyTest : public QObject {
    Q_OBJECT

    fixture::GameFolder game_;

    // Selects the rows on show at `rows`, the first of them current.
    static void Select(hullfinder::HullfinderWindow& window, const QList<int>& rows) {
        QItemSelectionModel* selection = window.table()->selectionModel();
        const QAbstractItemModel* shown = window.table()->model();
        selection->setCurrentIndex(shown->index(rows.first(), 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        for (const int row : rows.mid(1)) {
            selection->select(shown->index(row, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

private slots:
    void initTestCase();
    void ctrlCCopiesTheCardAsTextAndPicture();
    void ctrlShiftCCopiesTheRowsOnShow();
    void compareOpensTheChosenHulls_data();
    void compareOpensTheChosenHulls();
    void compareWindowCopiesItsTable();
    void compareAgainKeepsWindowAndPictures();
    void searchKeys();
};

void CopyTest::initTestCase() {
    if (qEnvironmentVariableIsSet("SHIPCARD_COPY_KEYS_THEME")) {
        QVERIFY2(QKeySequence::keyBindings(QKeySequence::Copy)
                     .contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)),
                 "the desktop theme with Ctrl+Shift+C as a copy key was not loaded");
    }
    formkit::InstallFontSubstitutes();
    game_.writeStandardGame("bmp");
}

void CopyTest::ctrlCCopiesTheCardAsTextAndPicture() {
    const auto window = OpenActiveWindow(game_.folder());
    QVERIFY(window);
    Select(*window, {33});
    window->table()->setFocus();
    QTest::keyClick(window->table(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied != nullptr);
    QVERIFY2(copied->text().startsWith(QStringLiteral("HULL 34\n")), qPrintable(copied->text()));
    QVERIFY(copied->text().contains(QStringLiteral("Built by: Race 4")));
    // The card as a table too, as Ships copies it.
    QVERIFY(copied->hasHtml());
    QVERIFY(copied->html().contains(QStringLiteral(">HULL 34</td>")));
    QImage picture;
    QVERIFY(picture.loadFromData(copied->data(QStringLiteral("image/png")), "PNG"));
    QCOMPARE(picture.convertToFormat(QImage::Format_RGB32),
             window->cardArea()->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

void CopyTest::ctrlShiftCCopiesTheRowsOnShow() {
    const auto window = OpenActiveWindow(game_.folder());
    QVERIFY(window);
    window->races()->setRaces({4}); // race 4: hulls 31, 32, 34-40
    window->table()->sortByColumn(0, Qt::DescendingOrder);
    window->table()->setFocus();
    QTest::keyClick(window->table(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied != nullptr);
    const QStringList lines = copied->text().split(u'\n');
    QCOMPARE(lines.size(), 11); // headings, nine hulls, nothing after the last line feed
    QCOMPARE(lines[0],
             QStringLiteral("Hull\tName\tMass\tCargo\tFuel\tEngines\tTech\tCrew\tCost\tDuranium\t"
                            "Tritanium\tMolybdenum\tTotal ore (Duranium + Tritanium + Molybdenum)\t"
                            "Cost per cargo room (Cost / Cargo)\tBeams\tTubes\tBays\tCloak\t"
                            "Special\tBuilders\tRaces (how many build it)"));
    // Hull 40: mass 6040, cargo 7040, fuel 4040, engines and tech 1, crew 5040,
    // cost 8040, ores 2040, 1040, 3040 (6120 in all), 8040 / 7040 per cargo
    // room, no beams, no tubes, no bays, one race.
    QCOMPARE(lines[1],
             QStringLiteral("40\tHULL 40\t6040\t7040\t4040\t1\t1\t5040\t8040\t2040\t1040\t"
                            "3040\t6120\t1.14\t0\t0\t0\t\t\tRace 4\t1"));
    QVERIFY(lines[2].startsWith(QStringLiteral("39\t")));
    QVERIFY(lines[9].startsWith(QStringLiteral("31\tHULL 31\t")));
    QVERIFY(copied->hasHtml());
    // In the HTML the figures are number cells, the names text cells.
    const QString html = copied->html();
    QVERIFY(html.contains(QStringLiteral(" x:num=\"6040\" ")));
    QVERIFY(html.contains(QStringLiteral(" x:num=\"1.14\" ")));
    QVERIFY(html.contains(QStringLiteral(">HULL 40</td>")));
    QVERIFY(html.contains(QStringLiteral(" class=\"text\" x:str ")));
    QCOMPARE(html.count(QStringLiteral("<tr")), 10);
}

void CopyTest::compareOpensTheChosenHulls_data() {
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("opens");
    QTest::newRow("one") << QList<int>{4} << false;
    QTest::newRow("two") << QList<int>{4, 9} << true;
    // Chosen from below: the columns still stand in the table's order.
    QTest::newRow("two, the lower first") << QList<int>{9, 4} << true;
    QTest::newRow("eight") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << true;
    QTest::newRow("nine") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8} << false;
}

void CopyTest::compareOpensTheChosenHulls() {
    QFETCH(QList<int>, rows);
    QFETCH(bool, opens);
    const auto window = OpenActiveWindow(game_.folder());
    QVERIFY(window);
    Select(*window, rows);
    QCOMPARE(window->compareButton()->isEnabled(), opens);
    QTest::keyClick(window->table(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(window->compareWindow() != nullptr, opens);
    if (!opens) {
        return;
    }
    hullfinder::CompareWindow* compare = window->compareWindow();
    QVERIFY(compare->isVisible());
    QCOMPARE(compare->windowTitle(), QStringLiteral("Compare"));
    QCOMPARE(compare->table()->columnCount(), rows.size());
    QList<int> inTableOrder = rows;
    std::sort(inTableOrder.begin(), inTableOrder.end());
    for (int column = 0; column < inTableOrder.size(); ++column) {
        QCOMPARE(compare->table()->horizontalHeaderItem(column)->text(),
                 QStringLiteral("HULL %1").arg(inTableOrder[column] + 1));
    }
}

// Comparing again fills the same window, a hull compared again shows the
// picture it showed, not a copy decoded anew, and the pictures of a hull no
// longer compared are let go once the window has been painted without them.
void CopyTest::compareAgainKeepsWindowAndPictures() {
    const auto window = OpenWindow(game_.folder());
    const auto pictureIn = [&window](int column) {
        return window->compareWindow()
            ->table()
            ->item(0, column)
            ->data(Qt::DecorationRole)
            .value<QPixmap>();
    };
    Select(*window, {1, 4}); // hulls 2 and 5
    window->compareSelected();
    // Null once the window it points to is gone.
    const QPointer<hullfinder::CompareWindow> compare = window->compareWindow();
    QVERIFY(compare != nullptr);
    const qint64 hull2 = pictureIn(0).cacheKey();
    const qint64 hull5 = pictureIn(1).cacheKey();
    QVERIFY(!pictureIn(0).isNull() && hull2 != hull5);

    Select(*window, {1, 7}); // hulls 2 and 8
    window->compareSelected();
    QVERIFY(compare != nullptr);
    QCOMPARE(window->compareWindow(), compare.data());
    QCOMPARE(compare->table()->horizontalHeaderItem(1)->text(), QStringLiteral("HULL 8"));
    QCOMPARE(pictureIn(0).cacheKey(), hull2);
    QVERIFY(pictureIn(1).cacheKey() != hull5);

    compare->grab();         // painted with hulls 2 and 8
    Select(*window, {2, 7}); // hulls 3 and 8
    window->compareSelected();
    compare->grab();
    const auto pictureNumberOf = [&window](int hull) {
        return window->hulls()->cardAt(window->hulls()->rowOfHull(hull)).picture;
    };
    const qreal ratio = window->devicePixelRatioF();
    const int height = hullfinder::CompareWindow::kPictureHeight;
    QVERIFY(!window->pictures().keeps(pictureNumberOf(2), height, ratio));
    QVERIFY(!window->pictures().keeps(pictureNumberOf(5), height, ratio));
    QVERIFY(window->pictures().keeps(pictureNumberOf(3), height, ratio));
    QVERIFY(window->pictures().keeps(pictureNumberOf(8), height, ratio));
}

void CopyTest::compareWindowCopiesItsTable() {
    const auto window = OpenActiveWindow(game_.folder());
    QVERIFY(window);
    Select(*window, {1, 4}); // hulls 2 and 5
    window->compareButton()->click();
    hullfinder::CompareWindow* compare = window->compareWindow();
    QVERIFY(compare != nullptr);
    QApplication::setActiveWindow(compare);
    QVERIFY(QTest::qWaitForWindowActive(compare));
    // Mass: 6002 and 6005; the cell of the heavier reads its mark.
    const QTableWidget* table = compare->table();
    QCOMPARE(table->item(3, 1)->text(), QStringLiteral("\u25b2 6005"));
    QCOMPARE(table->item(3, 0)->text(), QStringLiteral("\u25bc 6002"));
    QVERIFY(table->item(3, 1)->font().bold());
    QTest::keyClick(compare->table(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied != nullptr);
    QVERIFY2(copied->text().startsWith(QStringLiteral(
                 "\tHULL 2\tHULL 5\tMarks\nName\tHULL 2\tHULL 5\t\n"
                 "Hull\t2\t5\t\n"
                 "Mass\t6002\t6005\t\u25b2 highest: HULL 5; \u25bc lowest: HULL 2\n")),
             qPrintable(copied->text()));
    QVERIFY(copied->hasHtml());
}

void CopyTest::searchKeys() {
    const auto window = OpenActiveWindow(game_.folder());
    QVERIFY(window);
    window->table()->setFocus();
    QTest::keyClick(window->table(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(window->search()->hasFocus());
    QTest::keyClicks(window->search(), QStringLiteral("\"hull 7\""));
    QCOMPARE(window->count()->text(), QStringLiteral("11 of 105 hulls")); // 7 and 70-79
    QTest::keyClick(window->search(), Qt::Key_Escape);
    QCOMPARE(window->search()->text(), QString());
    QCOMPARE(window->count()->text(), QStringLiteral("105 of 105 hulls"));
}

QTEST_MAIN(CopyTest)
#include "copy_test.moc"

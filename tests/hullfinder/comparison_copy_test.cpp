// The compare window's Ctrl+C read back by readers nobody here wrote: its
// HTML through LibreOffice's HTML import (then openpyxl), every figure a
// number with the marks as the cells' bold and colour; its text through
// Python's csv and LibreOffice's text import, the figures bare numbers and
// the marks in words in a column of their own. On the standard game, hulls 2
// and 5: mass 6002 and 6005, tech 3 and 6, beams 2 and 0.

#include "formkit/look.h"
#include "hullfinder/compare_window.h"
#include "hullfinder/hullfinder_window.h"

#include "game_folder.h"
#include "open_window.h"
#include "read_back.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QJsonObject>
#include <QMimeData>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The row of a read sheet whose first cell is `heading`, or -1.
int RowHeaded(const QJsonObject& sheet, const QString& heading) {
    // Rows count from 0 with the heading row included, so a row of figures lies above 0 and its
    // number can go straight to CellAt.
    const QList<QStringList> texts = readback::SheetTexts(sheet);
    for (int row = 0; row < texts.size(); ++row) {
        // The emptiness check comes first, as first() must not be called on an empty list.
        if (!texts[row].isEmpty() && texts[row].first() == heading) {
            return row;
        }
    }
    return -1;
}

// Rows count from 0 and the window lists the hulls by number when it opens, so rows 1 and 4 are
// hulls 2 and 5. Calling this after another sort or a filter would choose other hulls.
void ChooseHulls2And5(hullfinder::HullfinderWindow& window) {
    QItemSelectionModel* selection = window.table()->selectionModel();
    // The calls below only add to the selection, so a row left selected would join the comparison.
    selection->clearSelection();
    for (const int row : {1, 4}) {
        selection->select(window.table()->model()->index(row, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

// Hull 5 is the heavier, 6005 against 6002. Shared by the HTML test and both text tests, so all
// three readers must give back the same words, arrows included.
const QString kMassMarks = QStringLiteral("\u25b2 highest: HULL 5; \u25bc lowest: HULL 2");

} // namespace

// initTestCase copies once from a real compare window, and the three reader tests work on the
// strings it kept. Each writes its own file, so they don't depend on one another's order. The last
// test opens a window of its own and replaces the clipboard, which leaves the kept strings as they
// were.
class ComparisonCopyTest : public QObject {
    Q_OBJECT

    fixture::GameFolder game_;
    // Holds the files handed to the readers, and is deleted with its contents when the test object
    // goes.
    QTemporaryDir scratch_;
    QString html_;
    QString text_;

private slots:
    void initTestCase();
    void htmlThroughLibreOffice();
    void textThroughPythonCsv();
    void textThroughLibreOffice();
    void onlyRowsThatDifferCopied();
};

// A check that fails here keeps Qt Test from running the tests below, so they can count on both
// strings being filled.
void ComparisonCopyTest::initTestCase() {
    formkit::InstallFontSubstitutes();
    game_.writeStandardGame("bmp");
    QVERIFY(scratch_.isValid());
    const auto window = OpenActiveWindow(game_.folder());
    QVERIFY(window != nullptr);
    ChooseHulls2And5(*window);
    window->compareSelected();
    hullfinder::CompareWindow* compare = window->compareWindow();
    QVERIFY(compare != nullptr);
    // The key below has to reach a window that is active, and activation may arrive late, hence
    // the wait before the key is sent.
    QApplication::setActiveWindow(compare);
    QVERIFY(QTest::qWaitForWindowActive(compare));
    QTest::keyClick(compare->table(), Qt::Key_C, Qt::ControlModifier);
    // The clipboard owns this object and may drop it at the next copy, so the strings are taken
    // out at once and the pointer isn't kept.
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied != nullptr && copied->hasHtml());
    html_ = copied->html();
    text_ = copied->text();
}

void ComparisonCopyTest::htmlThroughLibreOffice() {
    const QString file =
        readback::WriteFile(scratch_.path(), QStringLiteral("compare.html"), html_.toUtf8());
    QVERIFY(!file.isEmpty());
    // The filter is named so that the HTML opens as a spreadsheet with cells, not as a text
    // document.
    const readback::Reading reading =
        readback::ReadBack(QStringLiteral("soffice"), file, QStringLiteral("HTML (StarCalc)"));
    // Asked before ok, so that a reading that was skipped is reported as a skip with its reason
    // and not as a failure.
    if (reading.skipped) {
        QSKIP(qPrintable(reading.problem));
    }
    QVERIFY2(reading.ok, qPrintable(reading.problem));
    // The result is a list of sheets here, and the copy fills the first.
    const QJsonObject sheet = reading.result.at(0).toObject();
    QCOMPARE(readback::SheetTexts(sheet).first(), (QStringList{"", "HULL 2", "HULL 5", "Marks"}));
    const int mass = RowHeaded(sheet, QStringLiteral("Mass"));
    // Above 0 rules out both -1, not found, and the heading row.
    QVERIFY(mass > 0);
    const readback::SheetCell lightest = readback::CellAt(sheet, mass, 1);
    const readback::SheetCell heaviest = readback::CellAt(sheet, mass, 2);
    // The kind is checked apart from the value, since a figure that arrived as text could still
    // look right in the sheet.
    QCOMPARE(lightest.kind, QStringLiteral("number"));
    QCOMPARE(lightest.value.toDouble(), 6002.0);
    QVERIFY(lightest.bold);
    QCOMPARE(lightest.colour, QStringLiteral("#aa0000"));
    QCOMPARE(heaviest.kind, QStringLiteral("number"));
    QCOMPARE(heaviest.value.toDouble(), 6005.0);
    QVERIFY(heaviest.bold);
    QCOMPARE(heaviest.colour, QStringLiteral("#006e00"));
    QCOMPARE(readback::CellAt(sheet, mass, 3).value.toString(), kMassMarks);
    // An unmarked number is a plain number; the hull number one too.
    const int hull = RowHeaded(sheet, QStringLiteral("Hull"));
    // Hull numbers 2 and 5 differ, yet neither is marked: a hull number is no figure to rank.
    QCOMPARE(readback::CellAt(sheet, hull, 1).kind, QStringLiteral("number"));
    QVERIFY(!readback::CellAt(sheet, hull, 1).bold);
    QCOMPARE(readback::CellAt(sheet, RowHeaded(sheet, QStringLiteral("Name")), 2).kind,
             QStringLiteral("text"));
}

// The strictest look at the text, as whole rows are compared cell by cell. There is no skip here,
// so a reading that isn't ok fails the test.
void ComparisonCopyTest::textThroughPythonCsv() {
    const QString file =
        readback::WriteFile(scratch_.path(), QStringLiteral("compare.tsv"), text_.toUtf8());
    const readback::Reading reading = readback::ReadBack(QStringLiteral("tsv"), file);
    QVERIFY2(reading.ok, qPrintable(reading.problem));
    QList<QStringList> rows;
    // Here the result is a list of rows, each a list of strings. A cell that came as a JSON number
    // would turn into an empty string and fail the comparisons below.
    for (const QJsonValue& row : reading.result) {
        QStringList cells;
        for (const QJsonValue& cell : row.toArray()) {
            cells << cell.toString();
        }
        rows << cells;
    }
    QCOMPARE(rows.first(), (QStringList{"", "HULL 2", "HULL 5", "Marks"}));
    QVERIFY(rows.contains(QStringList{"Mass", "6002", "6005", kMassMarks}));
    QVERIFY(rows.contains(
        QStringList{"Tech", "3", "6", "\u25b2 highest: HULL 5; \u25bc lowest: HULL 2"}));
    // The marks stand the other way round from Mass: hull 2 has the 2 beams and hull 5 has none,
    // and 0 still counts as the lowest.
    QVERIFY(rows.contains(
        QStringList{"Beams", "2", "0", "\u25b2 highest: HULL 2; \u25bc lowest: HULL 5"}));
    // A row without marks keeps its empty fourth cell, so all rows stay equally wide.
    QVERIFY(rows.contains(QStringList{"Hull", "2", "5", ""}));
}

void ComparisonCopyTest::textThroughLibreOffice() {
    const QString file =
        readback::WriteFile(scratch_.path(), QStringLiteral("compare.txt"), text_.toUtf8());
    // Tab-separated, text in double quotes, UTF-8, from the first line.
    const readback::Reading reading = readback::ReadBack(
        QStringLiteral("soffice"), file, QStringLiteral("Text - txt - csv (StarCalc):9,34,76,1"));
    if (reading.skipped) {
        QSKIP(qPrintable(reading.problem));
    }
    QVERIFY2(reading.ok, qPrintable(reading.problem));
    const QJsonObject sheet = reading.result.at(0).toObject();
    const int mass = RowHeaded(sheet, QStringLiteral("Mass"));
    QVERIFY(mass > 0);
    // Plain text carries no bold or colour, so the words in the fourth column are all that is left
    // of the marks.
    QCOMPARE(readback::CellAt(sheet, mass, 1).kind, QStringLiteral("number"));
    QCOMPARE(readback::CellAt(sheet, mass, 1).value.toDouble(), 6002.0);
    QCOMPARE(readback::CellAt(sheet, mass, 2).value.toDouble(), 6005.0);
    QCOMPARE(readback::CellAt(sheet, mass, 3).value.toString(), kMassMarks);
}

void ComparisonCopyTest::onlyRowsThatDifferCopied() {
    // Alt+D, then Ctrl+C: the rows where both hulls show the same are left
    // out of the window and the copy.
    const auto window = OpenActiveWindow(game_.folder());
    QVERIFY(window != nullptr);
    ChooseHulls2And5(*window);
    window->compareSelected();
    hullfinder::CompareWindow* compare = window->compareWindow();
    QApplication::setActiveWindow(compare);
    QVERIFY(QTest::qWaitForWindowActive(compare));
    // The box may turn checked only after the key press has been handled, so the copy waits for
    // it; sent too soon, it would still hold every row.
    QTest::keyClick(compare->table(), Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(compare->onlyDiffering()->isChecked());
    QTest::keyClick(compare->table(), Qt::Key_C, Qt::ControlModifier);
    const QString text = QGuiApplication::clipboard()->text();
    QStringList headings;
    // The text ends in a line feed, whose empty last piece is skipped. The heading line starts
    // with a tab and so adds an empty heading, which no check below looks for.
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        headings << line.section(u'\t', 0, 0);
    }
    // Hull 2 and 5 both have no cloak and their builders are race 1 alike.
    QVERIFY2(!headings.contains(QStringLiteral("Cloak")), qPrintable(text));
    QVERIFY2(!headings.contains(QStringLiteral("Builders")), qPrintable(text));
    QVERIFY2(headings.contains(QStringLiteral("Mass")), qPrintable(text));
    // Hidden rows still count in rowCount, so this finds a row whether or not it is on show.
    const auto rowHeaded = [compare](const QString& heading) {
        const QTableWidget* table = compare->table();
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->verticalHeaderItem(row)->text() == heading) {
                return row;
            }
        }
        return -1;
    };
    QVERIFY(compare->table()->isRowHidden(rowHeaded(QStringLiteral("Cloak"))));
    QVERIFY(!compare->table()->isRowHidden(rowHeaded(QStringLiteral("Mass"))));
    // The pictures have a row in the window only, and the filter leaves it on show.
    QVERIFY(!compare->table()->isRowHidden(rowHeaded(QStringLiteral("Picture"))));
}

QTEST_MAIN(ComparisonCopyTest)
#include "comparison_copy_test.moc"

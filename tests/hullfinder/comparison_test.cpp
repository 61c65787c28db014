// Hulls side by side without a window: the rows of the comparison, the
// highest and the lowest value of each figure marked (ties all marked, a
// row of equal values not at all), and the comparison as a table for the
// clipboard.

#include "hullfinder/comparison.h"

#include <QTest>

namespace {

using hullfinder::Mark;

// Sets just the fields the tests tell hulls apart by; the rest keep their defaults and so are
// equal on every card. The fields are 16 bits wide, so figures must stay within 32767.
shipcard::CardContent Card(int hull, const char* name, int mass, int beams) {
    shipcard::CardContent card;
    card.hull = static_cast<std::int16_t>(hull);
    card.name = QString::fromLatin1(name);
    card.mass = static_cast<std::int16_t>(mass);
    card.beams = static_cast<std::int16_t>(beams);
    // One tech level for all gives the tests a figure row of equal values, the case with nothing
    // to mark.
    card.tech = 5;
    return card;
}

// The reference points into `comparison`, which must outlive it: keep the result of Compare in a
// variable and don't pass a temporary. A heading that isn't there ends the whole run through
// qFatal, so callers need no check.
const hullfinder::ComparedRow& RowNamed(const hullfinder::Comparison& comparison,
                                        const char* heading) {
    for (const hullfinder::ComparedRow& row : comparison.rows) {
        if (row.heading == QLatin1String(heading)) {
            return row;
        }
    }
    qFatal("no row %s", heading);
}

// One mark for each hull, in the order the hulls were given to Compare.
QList<Mark> MarksOf(const hullfinder::ComparedRow& row) {
    QList<Mark> marks;
    for (const hullfinder::ComparedCell& cell : row.cells) {
        marks << cell.mark;
    }
    return marks;
}

} // namespace

// Each test builds its own cards, runs them through Compare and looks rows up by heading, so the
// tests share no state and can run in any order. The table, the marks in words and the check for
// differing rows are all made from the result of Compare, so a change to its rows shows in several
// tests at once.
class ComparisonTest : public QObject {
    Q_OBJECT

private slots:
    void rowsInOrder();
    void figureRowsHoldTheirOwnFigures_data();
    void figureRowsHoldTheirOwnFigures();
    void marksHighestAndLowest();
    void derivedFiguresMarked();
    void tableForTheClipboard();
    void marksInWords();
    void onlyRowsThatDiffer();
};

// Hull 7 is given before hull 3 and stays first: Compare keeps the caller's order and doesn't sort
// by number.
void ComparisonTest::rowsInOrder() {
    const hullfinder::Comparison comparison =
        hullfinder::Compare({Card(7, "ALPHA   ", 100, 2), Card(3, "BETA", 300, 4)});
    QStringList headings;
    for (const hullfinder::ComparedRow& row : comparison.rows) {
        headings << row.heading;
    }
    // The table for the clipboard has the same order, and its test reaches rows by position (Mass
    // 2, Tech 6, Beams 14), so a row added or moved here shifts those numbers too.
    QCOMPARE(headings, (QStringList{"Name",
                                    "Hull",
                                    "Mass",
                                    "Cargo",
                                    "Fuel",
                                    "Engines",
                                    "Tech",
                                    "Crew",
                                    "Cost",
                                    "Duranium",
                                    "Tritanium",
                                    "Molybdenum",
                                    "Total ore (Duranium + Tritanium + Molybdenum)",
                                    "Cost per cargo room (Cost / Cargo)",
                                    "Beams",
                                    "Tubes",
                                    "Bays",
                                    "Beam weapons line",
                                    "Tubes or bays line",
                                    "Cloak",
                                    "Special",
                                    "Builders",
                                    "Races (how many build it)"}));
    // The blanks that pad the first name are gone from the headings of the columns.
    QCOMPARE(comparison.names, (std::vector<QString>{"ALPHA", "BETA"}));
    QCOMPARE(RowNamed(comparison, "Hull").cells[0].text, QStringLiteral("7"));
    QCOMPARE(RowNamed(comparison, "Mass").cells[1].text, QStringLiteral("300"));
}

// Every figure has a value of its own, so a row that took its number from a neighbouring field
// can't pass by chance. The headings must stand in the order in which the test assigns the fields.
void ComparisonTest::figureRowsHoldTheirOwnFigures_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // The first hull's figures are 11 to 23 in the rows' order, the second's
    // 100 more.
    const char* headings[] = {"Mass",  "Cargo", "Fuel",     "Engines",   "Tech",
                              "Crew",  "Cost",  "Duranium", "Tritanium", "Molybdenum",
                              "Beams", "Tubes", "Bays"};
    // Mass gets 11 and 111, Cargo 12 and 112, and so on to Bays with 23 and 123.
    int value = 11;
    for (const char* heading : headings) {
        QTest::newRow(heading) << QString::fromLatin1(heading) << QString::number(value)
                               << QString::number(value + 100);
        ++value;
    }
}

// Runs once for each heading. The two cards are the same every time and only the row looked at
// changes, so a failure names the one figure that is wrong.
void ComparisonTest::figureRowsHoldTheirOwnFigures() {
    QFETCH(QString, heading);
    QFETCH(QString, first);
    QFETCH(QString, second);
    std::vector<shipcard::CardContent> cards(2);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        shipcard::CardContent& card = cards[i];
        // 0 for the first card and 100 for the second, which makes the second higher in every
        // figure and fixes the marks expected at the end.
        const auto plus = static_cast<std::int16_t>(100 * i);
        card.hull = static_cast<std::int16_t>(i + 1);
        card.mass = static_cast<std::int16_t>(11 + plus);
        card.cargo = static_cast<std::int16_t>(12 + plus);
        card.fuel = static_cast<std::int16_t>(13 + plus);
        card.engines = static_cast<std::int16_t>(14 + plus);
        card.tech = static_cast<std::int16_t>(15 + plus);
        card.crew = static_cast<std::int16_t>(16 + plus);
        card.cost = static_cast<std::int16_t>(17 + plus);
        card.duranium = static_cast<std::int16_t>(18 + plus);
        card.tritanium = static_cast<std::int16_t>(19 + plus);
        card.molybdenum = static_cast<std::int16_t>(20 + plus);
        card.beams = static_cast<std::int16_t>(21 + plus);
        card.tubes = static_cast<std::int16_t>(22 + plus);
        card.bays = static_cast<std::int16_t>(23 + plus);
    }
    const hullfinder::Comparison comparison = hullfinder::Compare(cards);
    // The Latin-1 bytes live only until the end of this statement. That is enough, as RowNamed
    // just compares them and the reference it returns points into `comparison`.
    const hullfinder::ComparedRow& row = RowNamed(comparison, heading.toLatin1().constData());
    QVERIFY(row.isFigure);
    QCOMPARE(row.cells[0].text, first);
    QCOMPARE(row.cells[1].text, second);
    QCOMPARE(row.cells[0].mark, Mark::Lowest);
    QCOMPARE(row.cells[1].mark, Mark::Highest);
}

// Four hulls, so that a tie and a value in between occur in the same row. Mass is 500, 120, 900,
// 120: the two at 120 are both lowest and 500 gets nothing. Beams are 0, 6, 6, 3: the tie is at
// the top and 3 gets nothing.
void ComparisonTest::marksHighestAndLowest() {
    const hullfinder::Comparison comparison = hullfinder::Compare(
        {Card(1, "A", 500, 0), Card(2, "B", 120, 6), Card(3, "C", 900, 6), Card(4, "D", 120, 3)});
    QCOMPARE(MarksOf(RowNamed(comparison, "Mass")),
             (QList<Mark>{Mark::None, Mark::Lowest, Mark::Highest, Mark::Lowest}));
    QCOMPARE(MarksOf(RowNamed(comparison, "Beams")),
             (QList<Mark>{Mark::Lowest, Mark::Highest, Mark::Highest, Mark::None}));
    // All at tech 5: nothing to mark.
    QCOMPARE(MarksOf(RowNamed(comparison, "Tech")),
             (QList<Mark>{Mark::None, Mark::None, Mark::None, Mark::None}));
    // The arrow and a space go before the figure in the window's text; a cell without a mark is
    // the bare figure.
    QCOMPARE(hullfinder::MarkedText(RowNamed(comparison, "Mass").cells[2]),
             QStringLiteral("\u25b2 900"));
    QCOMPARE(hullfinder::MarkedText(RowNamed(comparison, "Mass").cells[1]),
             QStringLiteral("\u25bc 120"));
    QCOMPARE(hullfinder::MarkedText(RowNamed(comparison, "Mass").cells[0]), QStringLiteral("500"));
    // Text rows are never marked.
    QCOMPARE(MarksOf(RowNamed(comparison, "Hull")),
             (QList<Mark>{Mark::None, Mark::None, Mark::None, Mark::None}));
}

namespace {

// The cell expected for a marked figure: still a number, with the mark in its style alone. Highest
// is #006e00 and lowest #aa0000, the colours the HTML copy is read back with.
shipcard::Cell Marked(double value, const char* colour) {
    shipcard::Cell cell = shipcard::Cell::Number(value);
    cell.style = {true, QString::fromLatin1(colour)};
    return cell;
}

} // namespace

// Covers the rows worked out from several fields: the ore total, the cost per cargo room and the
// count of races. They are marked by the result, not by the fields it came from.
void ComparisonTest::derivedFiguresMarked() {
    std::vector<shipcard::CardContent> cards = {Card(1, "A", 500, 0), Card(2, "B", 120, 6),
                                                Card(3, "C", 900, 6)};
    // The three arrays run in the order of the cards, A, B, C.
    const int cost[] = {100, 90, 50};
    // B's 0 is there for the division: cost per room can't be worked out for it.
    const int cargo[] = {40, 0, 400};
    // Duranium, tritanium and molybdenum of each hull, adding up to 60, 15 and 101.
    const int ores[][3] = {{10, 20, 30}, {5, 5, 5}, {1, 0, 100}};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i].cost = static_cast<std::int16_t>(cost[i]);
        cards[i].cargo = static_cast<std::int16_t>(cargo[i]);
        cards[i].duranium = static_cast<std::int16_t>(ores[i][0]);
        cards[i].tritanium = static_cast<std::int16_t>(ores[i][1]);
        cards[i].molybdenum = static_cast<std::int16_t>(ores[i][2]);
    }
    // Only C gets a race that can build it, so the counts are 0, 0 and 1.
    cards[2].races[4].canBuild = true;
    const hullfinder::Comparison comparison = hullfinder::Compare(cards);
    const hullfinder::ComparedRow& ore =
        RowNamed(comparison, "Total ore (Duranium + Tritanium + Molybdenum)");
    QCOMPARE(ore.cells[0].text, QStringLiteral("60"));
    QCOMPARE(ore.cells[1].text, QStringLiteral("15"));
    QCOMPARE(ore.cells[2].text, QStringLiteral("101"));
    QCOMPARE(MarksOf(ore), (QList<Mark>{Mark::None, Mark::Lowest, Mark::Highest}));
    // Without cargo room B has no cost per room: no text and no mark.
    const hullfinder::ComparedRow& perRoom =
        RowNamed(comparison, "Cost per cargo room (Cost / Cargo)");
    // 100 / 40 is 2.50, and 50 / 400 is 0.125, shown with two decimals as 0.13.
    QCOMPARE(perRoom.cells[0].text, QStringLiteral("2.50"));
    QCOMPARE(perRoom.cells[1].text, QString());
    QCOMPARE(perRoom.cells[2].text, QStringLiteral("0.13"));
    // B is passed over when the lowest is sought. Taken as 0 it would have the mark that belongs
    // to C.
    QCOMPARE(MarksOf(perRoom), (QList<Mark>{Mark::Highest, Mark::None, Mark::Lowest}));
    const hullfinder::ComparedRow& races = RowNamed(comparison, "Races (how many build it)");
    // A count of 0 is a real value, unlike the missing cost per room, so A and B tie for the
    // lowest.
    QCOMPARE(MarksOf(races), (QList<Mark>{Mark::Lowest, Mark::Lowest, Mark::Highest}));
}

void ComparisonTest::tableForTheClipboard() {
    // Figures bare and numbers; the marks as the cells' style and in words
    // in a column of their own.
    using shipcard::Cell;
    // The second name holds characters that mean something in HTML. The table must carry them as
    // they are, in the heading and in the words of the marks; escaping isn't its task.
    const shipcard::CellTable table = hullfinder::ComparisonTable(
        hullfinder::Compare({Card(1, "A", 500, 0), Card(2, "B <&>", 120, 6)}));
    QCOMPARE(table.headings, (QStringList{"", "A", "B <&>", "Marks"}));
    // One row for each heading listed in rowsInOrder, whether or not the hulls differ in it.
    QCOMPARE(table.rows.size(), std::size_t{23});
    QCOMPARE(table.rows[0], (shipcard::CellRow{Cell::Text("Name"), Cell::Text("A"),
                                               Cell::Text("B <&>"), Cell::Text("")}));
    // The hull number is a number cell although its row is never marked, so being a number and
    // being ranked are separate things.
    QCOMPARE(table.rows[1], (shipcard::CellRow{Cell::Text("Hull"), Cell::Number(1), Cell::Number(2),
                                               Cell::Text("")}));
    QCOMPARE(
        table.rows[2],
        (shipcard::CellRow{Cell::Text("Mass"), Marked(500, "#006e00"), Marked(120, "#aa0000"),
                           Cell::Text(QStringLiteral("\u25b2 highest: A; \u25bc lowest: B <&>"))}));
    // Both are at tech 5: plain numbers without style, and an empty last cell that keeps the row
    // as wide as the others.
    QCOMPARE(table.rows[6], (shipcard::CellRow{Cell::Text("Tech"), Cell::Number(5), Cell::Number(5),
                                               Cell::Text("")}));
    QCOMPARE(
        table.rows[14],
        (shipcard::CellRow{Cell::Text("Beams"), Marked(0, "#aa0000"), Marked(6, "#006e00"),
                           Cell::Text(QStringLiteral("\u25b2 highest: B <&>; \u25bc lowest: A"))}));
}

// MarksText finds the names by the position of the cells, so it needs the names of the same
// comparison. The highest come first, then the lowest, and tied hulls keep the order of the
// columns.
void ComparisonTest::marksInWords() {
    // Ties name every hull that has the value.
    const hullfinder::Comparison comparison = hullfinder::Compare(
        {Card(1, "A", 500, 0), Card(2, "B", 120, 6), Card(3, "C", 900, 6), Card(4, "D", 120, 3)});
    QCOMPARE(hullfinder::MarksText(RowNamed(comparison, "Mass"), comparison.names),
             QStringLiteral("\u25b2 highest: C; \u25bc lowest: B, D"));
    // D has 3 beams, neither highest nor lowest, and isn't named.
    QCOMPARE(hullfinder::MarksText(RowNamed(comparison, "Beams"), comparison.names),
             QStringLiteral("\u25b2 highest: B, C; \u25bc lowest: A"));
    // A row without marks gives no words at all, not the two labels with nothing after them.
    QCOMPARE(hullfinder::MarksText(RowNamed(comparison, "Tech"), comparison.names), QString());
}

// Checks the rule on single rows first, then its effect on the whole table. Builders is a text
// row, so equal text counts as no difference just as equal figures do.
void ComparisonTest::onlyRowsThatDiffer() {
    // The two differ in name, number, mass and beams only.
    const hullfinder::Comparison comparison =
        hullfinder::Compare({Card(1, "A", 500, 0), Card(2, "B", 120, 6)});
    QVERIFY(hullfinder::Differs(RowNamed(comparison, "Mass")));
    QVERIFY(!hullfinder::Differs(RowNamed(comparison, "Tech")));
    QVERIFY(!hullfinder::Differs(RowNamed(comparison, "Builders")));
    // The flag leaves rows out of the table only; the comparison itself keeps them all.
    const shipcard::CellTable table = hullfinder::ComparisonTable(comparison, true);
    QStringList headings;
    for (const shipcard::CellRow& row : table.rows) {
        headings << row.front().text;
    }
    // Name and Hull are here because the two hulls differ in them. The order is that of the full
    // table with the equal rows taken out.
    QCOMPARE(headings, (QStringList{"Name", "Hull", "Mass", "Beams"}));
}

// Runs without a GUI application, so what these tests call must do without widgets, pixmaps and
// the clipboard.
QTEST_GUILESS_MAIN(ComparisonTest)
#include "comparison_test.moc"

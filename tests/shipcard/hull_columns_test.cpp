// The columns of every hull table, each described once: heading, short
// heading, kind and the cell a card gives, row for row as the spreadsheet and
// Hullfinder documents describe them.

#include "shipcard/hull_columns.h"

#include "content_checks.h"

#include <QTest>

// Qt Test carries the values of its data tables in QVariant, which needs these types declared. The
// macro has to stand at global scope, ahead of the first addColumn or QFETCH with the type.
Q_DECLARE_METATYPE(shipcard::ColumnId)
Q_DECLARE_METATYPE(shipcard::Cell)

using shipcard::Cell;
using shipcard::ColumnId;

namespace {

// A card whose every figure differs, with a two-line note and races 2 and 11
// able to build it.
shipcard::CardContent TestCard() {
    // The card is filled by hand and not by ComputeCard, so these tests depend on the columns
    // alone and can use values that ComputeCard might not produce together.
    shipcard::CardContent card;
    card.hull = 17;
    // Blanks at both ends, so that the name column is seen to trim both.
    card.name = QStringLiteral("  STAR WEAVER   ");
    card.picture = 61;
    card.mass = 120;
    card.cargo = 40;
    card.fuel = 260;
    card.engines = 2;
    card.tech = 6;
    card.crew = 110;
    card.cost = 90;
    card.duranium = 91;
    card.tritanium = 37;
    card.molybdenum = 12;
    card.beams = 4;
    card.tubes = 3;
    card.bays = 0;
    // The blank at the end must go in the column's cell, while the run of blanks inside the next
    // line must stay.
    card.beamLine = QStringLiteral("Beam Weapons :4 ");
    card.torpLine = QStringLiteral("Torp Tubes   :3");
    card.cloak = true;
    // The break is a lone carriage return, the form the card's notes use.
    card.note = QStringLiteral("First line\rsecond line");
    const gamedata::RaceNameList names = checks::StandardNames();
    for (int race = 1; race <= 11; ++race) {
        // The name comes first, then whether the race can build the hull.
        card.races[static_cast<std::size_t>(race)] = {
            QString::fromStdU16String(names[static_cast<std::size_t>(race)]),
            race == 2 || race == 11};
    }
    return card;
}

} // namespace

// Described columns have fixed headings, while a race column takes its heading from the race
// names; each kind has its own test. The last two tests cover the numbers used for sorting and the
// one column that is worked out by a division.
class HullColumnsTest : public QObject {
    Q_OBJECT

private slots:
    void describedColumns_data();
    void describedColumns();
    void raceColumns_data();
    void raceColumns();
    void sortNumbers_data();
    void sortNumbers();
    void costPerCargoRoom_data();
    void costPerCargoRoom();
};

// Each row gives the id, both headings, the two flags and the cell expected from TestCard. A new
// column needs a row here to have its description checked.
void HullColumnsTest::describedColumns_data() {
    QTest::addColumn<ColumnId>("id");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("shortHeading");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<bool>("isLongText");
    QTest::addColumn<Cell>("cell");

    // clang-format off
    QTest::newRow("hull") << ColumnId::Hull << "Hull" << "Hull" << true << false << Cell::Number(17);
    QTest::newRow("name, blanks trimmed")
        << ColumnId::Name << "Name" << "Name" << false << true << Cell::Text("STAR WEAVER");
    QTest::newRow("picture")
        << ColumnId::Picture << "Picture" << "Picture" << true << false << Cell::Number(61);
    QTest::newRow("mass") << ColumnId::Mass << "Mass" << "Mass" << true << false << Cell::Number(120);
    QTest::newRow("cargo")
        << ColumnId::Cargo << "Cargo" << "Cargo" << true << false << Cell::Number(40);
    QTest::newRow("fuel") << ColumnId::Fuel << "Fuel" << "Fuel" << true << false << Cell::Number(260);
    QTest::newRow("engines")
        << ColumnId::Engines << "Engines" << "Eng." << true << false << Cell::Number(2);
    QTest::newRow("tech") << ColumnId::Tech << "Tech" << "Tech" << true << false << Cell::Number(6);
    QTest::newRow("crew") << ColumnId::Crew << "Crew" << "Crew" << true << false << Cell::Number(110);
    QTest::newRow("cost") << ColumnId::Cost << "Cost" << "Cost" << true << false << Cell::Number(90);
    QTest::newRow("duranium")
        << ColumnId::Duranium << "Duranium" << "Dur." << true << false << Cell::Number(91);
    QTest::newRow("tritanium")
        << ColumnId::Tritanium << "Tritanium" << "Trit." << true << false << Cell::Number(37);
    QTest::newRow("molybdenum")
        << ColumnId::Molybdenum << "Molybdenum" << "Moly." << true << false << Cell::Number(12);
    QTest::newRow("total ore: 91 + 37 + 12")
        << ColumnId::TotalOre << "Total ore (Duranium + Tritanium + Molybdenum)" << "Ore" << true
        << false << Cell::Number(140);
    // The cell is written out field by field because Cell::Number would drop trailing zeros, and
    // this column always has two decimals.
    QTest::newRow("cost per cargo room: 90 / 40, two decimals")
        << ColumnId::CostPerCargo << "Cost per cargo room (Cost / Cargo)" << "Cost/cargo" << true
        << false << Cell{QStringLiteral("2.25"), true, 2.25, {}};
    QTest::newRow("beams") << ColumnId::Beams << "Beams" << "Beams" << true << false << Cell::Number(4);
    QTest::newRow("tubes") << ColumnId::Tubes << "Tubes" << "Tubes" << true << false << Cell::Number(3);
    // No bays is a number cell with 0, not an empty cell, so it can be sorted and added up.
    QTest::newRow("bays") << ColumnId::Bays << "Bays" << "Bays" << true << false << Cell::Number(0);
    QTest::newRow("beam weapons line")
        << ColumnId::BeamLine << "Beam weapons line" << "Beam weapons line" << false << false
        << Cell::Text("Beam Weapons :4");
    QTest::newRow("tubes or bays line")
        << ColumnId::TorpLine << "Tubes or bays line" << "Tubes or bays line" << false << false
        << Cell::Text("Torp Tubes   :3");
    QTest::newRow("cloak") << ColumnId::Cloak << "Cloak" << "Cloak" << false << false
                           << Cell::Text("yes");
    // A column cell has to fit on one line, so the carriage return becomes a blank. CardAsTable
    // keeps it in its own note cell.
    QTest::newRow("special, each line break one blank")
        << ColumnId::Special << "Special" << "Special" << false << true
        << Cell::Text("First line second line");
    // The cell is text, yet the column sorts by a number; sortNumbers covers that.
    QTest::newRow("builders by their short names")
        << ColumnId::Builders << "Builders" << "Builders" << false << true
        << Cell::Text("Race 2, Race 11");
    QTest::newRow("how many races build it")
        << ColumnId::BuilderCount << "Races (how many build it)" << "Races" << true << false
        << Cell::Number(2);
    // clang-format on
}

void HullColumnsTest::describedColumns() {
    QFETCH(ColumnId, id);
    QFETCH(QString, heading);
    QFETCH(QString, shortHeading);
    QFETCH(bool, isNumber);
    QFETCH(bool, isLongText);
    QFETCH(Cell, cell);
    const shipcard::HullColumn& column = shipcard::Describe(id);
    // The description must carry the id it was asked for, so an entry out of place fails here
    // before its headings are compared.
    QCOMPARE(column.id, id);
    // The headings are plain char strings, so they are turned into QString for the comparison.
    QCOMPARE(QString::fromLatin1(column.heading), heading);
    QCOMPARE(QString::fromLatin1(column.shortHeading), shortHeading);
    QCOMPARE(column.isNumber, isNumber);
    QCOMPARE(column.isLongText, isLongText);
    QCOMPARE(shipcard::HullCell(id, TestCard()), cell);
    // These headings do not depend on the race names, so a list with just two of them filled in is
    // enough.
    QCOMPARE(shipcard::HeadingOf(id, checks::Names({"A", "B"})), heading);
}

void HullColumnsTest::raceColumns_data() {
    QTest::addColumn<int>("race");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("cell");
    QTest::newRow("race 1 does not build it") << 1 << "Alpha"
                                              << "";
    QTest::newRow("race 2 builds it") << 2 << "Beta"
                                      << "yes";
    // A race name made of digits must stay a heading as it is, with its zeros.
    QTest::newRow("race 3") << 3 << "007"
                            << "";
    QTest::newRow("race 10") << 10 << "Jota"
                             << "";
    QTest::newRow("race 11 builds it") << 11 << QStringLiteral("Caf\u00e9") << "yes";
}

void HullColumnsTest::raceColumns() {
    QFETCH(int, race);
    QFETCH(QString, heading);
    QFETCH(QString, cell);
    // These names differ from those in TestCard. The heading must come from this list, and the
    // cell from the card's own flags.
    const gamedata::RaceNameList names =
        checks::Names({"Alpha", "Beta", "007", "D", "E", "F", "G", "H", "I", "Jota",
                       QStringLiteral("Caf\u00e9")});
    const ColumnId id = shipcard::RaceColumn(race);
    // RaceColumn and RaceOf must undo each other for the races tried, one and two digits long.
    QCOMPARE(shipcard::RaceOf(id), race);
    QCOMPARE(shipcard::Describe(id).id, id);
    QCOMPARE(shipcard::HeadingOf(id, names), heading);
    QVERIFY(!shipcard::Describe(id).isNumber);
    // A race that can build the hull gets "yes", the others an empty text cell; in TestCard these
    // are races 2 and 11.
    QCOMPARE(shipcard::HullCell(id, TestCard()), Cell::Text(cell));
    // Without numbers the column sorts by its text, so the "yes" cells come together.
    QVERIFY(!shipcard::HasNumbers(id));
}

void HullColumnsTest::sortNumbers_data() {
    QTest::addColumn<ColumnId>("id");
    QTest::addColumn<bool>("hasNumbers");
    QTest::addColumn<double>("number"); // -1: none
    QTest::newRow("a figure by its value") << ColumnId::Crew << true << 110.0;
    QTest::newRow("the hull number") << ColumnId::Hull << true << 17.0;
    // HasNumbers is not the same as the isNumber flag: this column shows text but sorts by how
    // many builders there are, here 2.
    QTest::newRow("builders by their count") << ColumnId::Builders << true << 2.0;
    QTest::newRow("cost per cargo room as shown, 90 / 40")
        << ColumnId::CostPerCargo << true << 2.25;
    QTest::newRow("a name by its text") << ColumnId::Name << false << -1.0;
    QTest::newRow("cloak by its text") << ColumnId::Cloak << false << -1.0;
}

void HullColumnsTest::sortNumbers() {
    QFETCH(ColumnId, id);
    QFETCH(bool, hasNumbers);
    QFETCH(double, number);
    QCOMPARE(shipcard::HasNumbers(id), hasNumbers);
    const std::optional<double> sortNumber = shipcard::SortNumber(id, TestCard());
    // Testing for zero or more works because no number in these rows is negative; -1 stands for a
    // missing one.
    QCOMPARE(sortNumber.has_value(), number >= 0);
    if (sortNumber) {
        QCOMPARE(*sortNumber, number);
    }
}

void HullColumnsTest::costPerCargoRoom_data() {
    QTest::addColumn<int>("cost");
    QTest::addColumn<int>("cargo");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number"); // -1: none
    // 200 / 3 is 66.666..., so the second decimal is rounded up.
    QTest::newRow("rounded up: 100 / 3") << 200 << 3 << "66.67" << 66.67;
    QTest::newRow("rounded down: 100 / 3") << 100 << 3 << "33.33" << 33.33;
    // The text keeps both decimals although the value is whole; Cell::Number would write "2".
    QTest::newRow("whole, two zeros") << 300 << 150 << "2.00" << 2.0;
    // 1 / 8 is exactly 0.125, halfway between two results, and goes up to 0.13. Rounding halves to
    // the even digit would give 0.12.
    QTest::newRow("below one") << 1 << 8 << "0.13" << 0.13;
    // A cost of zero is a real result and stays a number, unlike a hull without cargo room.
    QTest::newRow("free hull") << 0 << 50 << "0.00" << 0.0;
    QTest::newRow("the widest figures") << 32767 << 1 << "32767.00" << 32767.0;
    // -32768 / 3 is -10922.666..., and rounds to the nearest value, away from zero here.
    QTest::newRow("a negative cost, as a damaged file holds")
        << -32768 << 3 << "-10922.67" << -10922.67;
    // There is nothing to divide by, so the cell is empty text and has no number to sort by. A
    // negative cargo room is treated the same way.
    QTest::newRow("no cargo room: none") << 90 << 0 << "" << -1.0;
    QTest::newRow("negative cargo room: none") << 90 << -5 << "" << -1.0;
}

void HullColumnsTest::costPerCargoRoom() {
    QFETCH(int, cost);
    QFETCH(int, cargo);
    QFETCH(QString, text);
    QFETCH(double, number);
    shipcard::CardContent card = TestCard();
    // Both figures are 16-bit fields of the card, so the data rows must stay from -32768 to 32767.
    card.cost = static_cast<std::int16_t>(cost);
    card.cargo = static_cast<std::int16_t>(cargo);
    const Cell cell = shipcard::HullCell(ColumnId::CostPerCargo, card);
    QCOMPARE(cell.text, text);
    // The test is for exactly -1 and not for any negative number, since a negative cost gives a
    // real negative result.
    QCOMPARE(cell.isNumber, number != -1.0);
    const std::optional<double> sortNumber = shipcard::SortNumber(ColumnId::CostPerCargo, card);
    QCOMPARE(sortNumber.has_value(), number != -1.0);
    if (sortNumber) {
        // The number is the rounded one, 66.67 and not 66.666..., and sorting uses the same value.
        // Two hulls that show the same figure therefore count as equal when sorted.
        QCOMPARE(cell.number, number);
        QCOMPARE(*sortNumber, number);
    }
}

QTEST_GUILESS_MAIN(HullColumnsTest)
#include "hull_columns_test.moc"

// The card as a value, without any widget: what ComputeCard makes of a hull
// record, the race table and the race names; and the card's text and table
// for the clipboard.

#include "shipcard/card_content.h"
#include "shipcard/card_text.h"
#include "shipcard/hull_columns.h"

#include "content_checks.h"

#include <QTest>

using checks::DistinctRecord;
using checks::Names;
using checks::StandardNames;
using checks::TableWith;

// The fields of DistinctRecord all differ, so a figure taken from the wrong field shows up as a
// wrong number. The first four tests look at the card's values, the others at the text, table and
// column cells made from a card.
class ContentTest : public QObject {
    Q_OBJECT

private slots:
    void figuresInCardOrder();
    void picture_data();
    void picture();
    void racesThatBuild();
    void emptyCard();

    void cardAsText();
    void cardAsTable();
    void blankNamedBuilders_data();
    void blankNamedBuilders();
};

void ContentTest::figuresInCardOrder() {
    // The empty race list leaves hull 12 without a builder; the figures must not depend on that.
    const shipcard::CardContent card =
        shipcard::ComputeCard(12, DistinctRecord(), TableWith(12, {}), StandardNames());

    QCOMPARE(card.hull, 12);
    QVERIFY(card.showsHull());
    // The card keeps the name padded with blanks as the record holds it. Code that shows or copies
    // it has to ask TrimmedName for the short form.
    QCOMPARE(card.name, QStringLiteral("STAR WEAVER                   "));
    QCOMPARE(shipcard::TrimmedName(card), QStringLiteral("STAR WEAVER"));
    // Duranium, then tritanium, although the file holds tritanium first.
    const std::array<std::int16_t, 10> figures{412, 260, -1, 3, 7, 32767, -32768, 91, 37, 0};
    // -1, 32767 and -32768 come through unchanged: the figures are signed 16-bit values, and none
    // is clamped or treated as missing.
    QCOMPARE(shipcard::Figures(card), figures);
    QCOMPARE(card.beams, 6);
    QCOMPARE(card.tubes, 2);
    QCOMPARE(card.bays, 4);
    // This line has the colon before the number with a blank in front of it; the copied text uses
    // its own form, "Beam Weapons: 6".
    QCOMPARE(card.beamLine, QStringLiteral("Beam Weapons :6"));
    // The record has both 4 bays and 2 tubes, and the one line goes to the bays. The tubes get it
    // when there are no bays, as cardAsText shows.
    QCOMPARE(card.torpLine, QStringLiteral("Fighter Bays :4"));
    QCOMPARE(card.picture, 61);
    QVERIFY(!card.cloak);
    QCOMPARE(card.note, QString());
}

// Each row uses the same record with picture 61, so the hull number alone decides. Hulls 104 and
// 105 replace the picture by a fixed one; 21 and 47 get the cloak. The rows for 103 and 48 are
// there to catch a range that is one too wide.
void ContentTest::picture_data() {
    QTest::addColumn<int>("hull");
    QTest::addColumn<int>("picture");
    QTest::addColumn<bool>("cloak");

    QTest::newRow("12: the record's picture") << 12 << 61 << false;
    QTest::newRow("103: the record's picture") << 103 << 61 << false;
    QTest::newRow("104: picture 152") << 104 << 152 << false;
    QTest::newRow("105: picture 153") << 105 << 153 << false;
    QTest::newRow("21 cloaks") << 21 << 61 << true;
    QTest::newRow("47 cloaks") << 47 << 61 << true;
    QTest::newRow("48 does not") << 48 << 61 << false;
}

void ContentTest::picture() {
    QFETCH(int, hull);
    QFETCH(int, picture);
    QFETCH(bool, cloak);

    // The hull number is narrowed to 16 bits for ComputeCard, so the numbers in the data rows must
    // fit.
    const auto number = static_cast<std::int16_t>(hull);
    const shipcard::CardContent card =
        shipcard::ComputeCard(number, DistinctRecord(), TableWith(hull, {}), StandardNames());

    QCOMPARE(card.picture, picture);
    QCOMPARE(card.cloak, cloak);
}

void ContentTest::racesThatBuild() {
    // TableWith puts the hull in slot race % 20 + 1 of the race's row, so race 4 has it in slot 5
    // and race 9 in slot 10. A builder must be found in whichever slot the hull stands.
    gamedata::RaceHullTable table = TableWith(47, {4, 9});
    table.Hulls[2][5] = -47; // neither a negative number nor a neighbour counts
    table.Hulls[3][20] = 46;
    // Names stores the first name at index 1, so that a race number can be used as the index. Race
    // 2 is left blank to show that the card takes the name as it is.
    const gamedata::RaceNameList names =
        Names({"Orvu", "", "Kel Tar", "Dano", "E", "F", "G", "H", "Issa", "J", "Kappa"});

    const shipcard::CardContent card = shipcard::ComputeCard(47, DistinctRecord(), table, names);

    for (int race = 1; race <= 11; ++race) {
        const shipcard::RaceOnCard& onCard = card.races[static_cast<std::size_t>(race)];
        // The flag is compared for each of the eleven races, so a builder too many fails as well
        // as one too few.
        QCOMPARE(onCard.canBuild, race == 4 || race == 9);
        QCOMPARE(onCard.name, QString::fromStdU16String(names[static_cast<std::size_t>(race)]));
    }
}

void ContentTest::emptyCard() {
    // Without a hull the card still needs the race names, as its labels are shown all the same.
    const shipcard::CardContent card = shipcard::EmptyCard(StandardNames());

    QVERIFY(!card.showsHull());
    QCOMPARE(card.name, QString());
    QCOMPARE(card.beamLine, QString());
    QCOMPARE(card.torpLine, QString());
    QVERIFY(!card.cloak);
    for (int race = 1; race <= 11; ++race) {
        QCOMPARE(card.races[static_cast<std::size_t>(race)].name,
                 QStringLiteral("Race %1").arg(race));
        QVERIFY(!card.races[static_cast<std::size_t>(race)].canBuild);
    }
    // The text is empty, not a list of labels with zeros.
    QCOMPARE(shipcard::CardAsText(card), QString());
}

void ContentTest::cardAsText() {
    gamedata::HullRecord record = DistinctRecord();
    // With no bays the card names its torpedo tubes, so the text has "Torp Tubes: 2" in place of
    // the bays.
    record.FighterBays = 0;
    // Hull 45 brings both the cloak line and a note, so one card covers all the parts of the text.
    const shipcard::CardContent card = shipcard::ComputeCard(
        45, record, TableWith(45, {2, 7}),
        Names({"A", "Bel", "C", "D", "E", "F", "Gor Ann", "H", "I", "J", "K"}));

    // The name is trimmed, and the carriage return in the note becomes a line feed, while the
    // blank before it stays. Builders follow in the order of their race numbers.
    QCOMPARE(shipcard::CardAsText(card),
             QStringLiteral("STAR WEAVER\n"
                            "Beam Weapons: 6\n"
                            "Torp Tubes: 2\n"
                            "Mass: 412\n"
                            "Cargo Room: 260\n"
                            "Fuel Tank: -1\n"
                            "Engines: 3\n"
                            "Tech Level: 7\n"
                            "Crew Size: 32767\n"
                            "Hull Cost: -32768\n"
                            "Ore needed to build: Duranium 91, Tritanium 37, Molybdenum 0\n"
                            "{ Ship Has Cloaking Device }\n"
                            "Ship has gravitonic accelerator. \n"
                            "Most ships travel 81 light years at warp 9, but a ship with a "
                            "GRAVITONIC Accelerator will travel 162 light years at warp 9.\n"
                            "Built by: Bel, Gor Ann\n"));
}

void ContentTest::cardAsTable() {
    using shipcard::Cell;
    gamedata::HullRecord record = DistinctRecord();
    // Without beams the table has no beam row at all, not one with a zero. The bays keep their 4,
    // so they come right after the name.
    record.BeamWeapons = 0;
    // Blanks at the front are trimmed too, so the cell begins with the equals sign and is still a
    // text cell.
    record.Name = u"  =1+2 \"Q\"                    ";
    const shipcard::CardContent card = shipcard::ComputeCard(
        45, record, TableWith(45, {2, 7}),
        Names({"A", "Bel", "C", "D", "E", "F", "Gor Ann", "H", "I", "J", "K"}));

    const shipcard::CellTable table = shipcard::CardAsTable(card);

    // The rows carry their own labels in the first cell, so the table needs no headings.
    QCOMPARE(table.headings, QStringList());
    const std::vector<shipcard::CellRow> rows{
        {Cell::Text(QStringLiteral("=1+2 \"Q\""))},
        {Cell::Text(QStringLiteral("Fighter Bays")), Cell::Number(4)},
        {Cell::Text(QStringLiteral("Mass")), Cell::Number(412)},
        {Cell::Text(QStringLiteral("Cargo Room")), Cell::Number(260)},
        {Cell::Text(QStringLiteral("Fuel Tank")), Cell::Number(-1)},
        {Cell::Text(QStringLiteral("Engines")), Cell::Number(3)},
        {Cell::Text(QStringLiteral("Tech Level")), Cell::Number(7)},
        {Cell::Text(QStringLiteral("Crew Size")), Cell::Number(32767)},
        {Cell::Text(QStringLiteral("Hull Cost")), Cell::Number(-32768)},
        {Cell::Text(QStringLiteral("Ore needed to build"))},
        {Cell::Text(QStringLiteral("Duranium")), Cell::Number(91)},
        {Cell::Text(QStringLiteral("Tritanium")), Cell::Number(37)},
        {Cell::Text(QStringLiteral("Molybdenum")), Cell::Number(0)},
        {Cell::Text(QStringLiteral("{ Ship Has Cloaking Device }"))},
        // The note keeps its lone carriage return: the HTML makes a line break of it.
        {Cell::Text(QStringLiteral("Ship has gravitonic accelerator. \rMost ships travel 81 light "
                                   "years at warp 9, but a ship with a GRAVITONIC Accelerator "
                                   "will travel 162 light years at warp 9."))},
        {Cell::Text(QStringLiteral("Built by")), Cell::Text(QStringLiteral("Bel, Gor Ann"))},
    };
    // This has to come before the loop: QCOMPARE leaves the test when it fails, so table.rows is
    // not indexed past its end.
    QCOMPARE(table.rows.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QVERIFY2(table.rows[i] == rows[i], qPrintable(QStringLiteral("row %1").arg(i)));
    }

    // A hull no race builds says so; a card without a hull has no rows.
    const shipcard::CellTable nobody = shipcard::CardAsTable(
        shipcard::ComputeCard(12, record, TableWith(12, {}), StandardNames()));
    // The sentence takes the place of the "Built by" row and stands in a single cell.
    QCOMPARE(nobody.rows.back(),
             shipcard::CellRow{Cell::Text(QStringLiteral("No race can build it."))});
    QVERIFY(shipcard::CardAsTable(shipcard::EmptyCard(StandardNames())).rows.empty());
}

void ContentTest::blankNamedBuilders_data() {
    QTest::addColumn<QStringList>("names"); // races 1 to 11
    QTest::addColumn<QList<int>>("builders");
    QTest::addColumn<QString>("named");

    // Race 2 has the blank name. The list counts from 0 and the races from 1, so it is the second
    // entry.
    const QStringList secondBlank{"A", "", "C", "D", "E", "F", "Gor Ann", "H", "I", "J", "K"};
    QTest::newRow("the one builder blank") << secondBlank << QList<int>{2} << "Race 2";
    // The number stands in for the blank name alone; race 7 keeps its own name in the same list.
    QTest::newRow("a blank one and a named one")
        << secondBlank << QList<int>{2, 7} << "Race 2, Gor Ann";
    // The first and the last race are the builders, to cover both ends of the range.
    QTest::newRow("every name blank")
        << QStringList(11, QString()) << QList<int>{1, 11} << "Race 1, Race 11";
}

// A race whose name is blank is still a builder, named by its number, in the
// card's text and table (Ctrl+C in Ships and Hullfinder) and in the Builders
// column; its label on the card stays as read.
void ContentTest::blankNamedBuilders() {
    QFETCH(QStringList, names);
    QFETCH(QList<int>, builders);
    QFETCH(QString, named);

    const shipcard::CardContent card =
        shipcard::ComputeCard(45, DistinctRecord(), TableWith(45, builders), Names(names));

    // Just the end of the text is compared, since cardAsText already covers the lines before it.
    QVERIFY(shipcard::CardAsText(card).endsWith(QStringLiteral("\nBuilt by: ") + named + u'\n'));
    // The parentheses round the row are needed: the preprocessor would take the comma between the
    // braces for one between macro arguments.
    QCOMPARE(shipcard::CardAsTable(card).rows.back(),
             (shipcard::CellRow{shipcard::Cell::Text(QStringLiteral("Built by")),
                                shipcard::Cell::Text(named)}));
    QCOMPARE(shipcard::HullCell(shipcard::ColumnId::Builders, card).text, named);
    // The fallback is made when the list of builders is written and is not stored in the card.
    // front() needs at least one builder in each data row, and the minus one turns a race number
    // into a list index.
    QCOMPARE(card.races[static_cast<std::size_t>(builders.front())].name,
             names[builders.front() - 1]);
}

QTEST_GUILESS_MAIN(ContentTest)
#include "content_test.moc"

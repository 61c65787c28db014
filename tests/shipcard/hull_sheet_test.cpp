// The sheets made of every hull's card, without any widget: the Hulls sheet
// (its heading, its rows in CSV and TSV, which cells are numbers), the Races
// sheet, and reading every card of a game folder at once.

#include "shipcard/hull_cards.h"
#include "shipcard/hull_sheet.h"
#include "shipcard/race_sheet.h"

#include "gamedata/game_data_error.h"

#include "content_checks.h"
#include "game_folder.h"

#include <QTest>

using checks::DistinctRecord;
using checks::Names;
using checks::StandardNames;
using checks::TableWith;
using shipcard::Cell;

namespace {

// Builds the eleven race columns of one sheet row. Empty columns are joined too, so there are ten
// separators however few races build the hull: {1, 11} with a comma gives "yes", ten commas,
// "yes", and an empty list gives ten bare commas. No separator stands before the first column or
// after the last, so the caller must supply both.
QString Yeses(const QList<int>& races, QChar separator) {
    QStringList columns;
    for (int race = 1; race <= 11; ++race) {
        columns << (races.contains(race) ? QStringLiteral("yes") : QString());
    }
    return columns.join(separator);
}

} // namespace

// The sheets are checked in two ways. The first four tests and raceSheet put a HullCards together
// in memory, so each can pick its own odd names and slots. The last two write a standard game to a
// folder and go through ReadHullCards, which shows that files and sheets fit together. The race
// table is handed to ReadHullCards by the caller in both of those.
class HullSheetTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus "_data": the data slot fills a table
    // first, then the test runs once for each row. Renaming one without the other breaks the pair.
    void tableHeading_data();
    void tableHeading();
    void tableRow_data();
    void tableRow();
    void cellKinds();
    void raceSheet();
    void raceSheetOfAGameFolder();
    void cardsOfAGameFolder();
};

void HullSheetTest::tableHeading_data() {
    QTest::addColumn<QStringList>("races");
    QTest::addColumn<bool>("tsv");
    QTest::addColumn<QString>("heading");

    // Eighteen headings stand before the races. With eleven races and the three derived columns
    // they make the 32 columns that cellKinds counts, and they put the first race at index 18.
    const QString fixed = QStringLiteral("Hull,Name,Picture,Mass,Cargo,Fuel,Engines,Tech,Crew,Cost,"
                                         "Duranium,Tritanium,Molybdenum,Beams,Tubes,Bays,Cloak,"
                                         "Special");
    // Begins with a separator and ends with the line feed, so that fixed, race names and derived
    // can be joined as they are to a whole heading line.
    const QString derived = QStringLiteral(",Total ore (Duranium + Tritanium + Molybdenum),"
                                           "Cost per cargo room (Cost / Cargo),"
                                           "Races (how many build it)\n");
    QString tabbed = fixed;
    // Replacing every comma is right only while no heading has a comma of its own. A new heading
    // with one would need its TSV form written out.
    tabbed.replace(u',', u'\t');
    QString tabbedDerived = derived;
    tabbedDerived.replace(u',', u'\t');
    // One name for each race, in race order: index 0 is race 1 and index 10 is race 11.
    const QStringList plain{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"};
    QTest::newRow("csv") << plain << false
                         << fixed + QStringLiteral(",A,B,C,D,E,F,G,H,I,J,K") + derived;
    QTest::newRow("tsv") << plain << true
                         << tabbed + QStringLiteral("\tA\tB\tC\tD\tE\tF\tG\tH\tI\tJ\tK") +
                                tabbedDerived;
    // Each changed name tries one rule: a comma, quotes, an empty name that must still keep its
    // column, and a letter outside ASCII in the last place, next to the derived headings.
    QStringList odd = plain;
    odd[0] = QStringLiteral("Dor, the Old");
    odd[1] = QStringLiteral("Say \"Hi\"");
    odd[2] = QString();
    odd[10] = QString::fromUtf8("Caf\u00e9");
    // In CSV a comma or a quote puts the field in quotes, and each quote inside is doubled: Say
    // "Hi" becomes "Say ""Hi""". The empty third name shows as two commas in a row.
    QTest::newRow("csv quotes commas and quotes")
        << odd << false
        << fixed +
               QString::fromUtf8(",\"Dor, the Old\",\"Say \"\"Hi\"\"\",,D,E,F,G,H,I,J,Caf\u00e9") +
               derived;
    // A quote, and only a quote, makes a TSV field quoted, as spreadsheets
    // write their own tab-separated text.
    QTest::newRow("tsv keeps commas, quotes a field with quotes")
        << odd << true
        << tabbed +
               QString::fromUtf8("\tDor, the Old\t\"Say \"\"Hi\"\"\"\t\tD"
                                 "\tE\tF\tG\tH\tI\tJ\tCaf\u00e9") +
               tabbedDerived;
}

// Formats a HullCards that holds no card, so the whole text must be the heading line. A sheet
// without hulls therefore still has its heading and nothing after it.
void HullSheetTest::tableHeading() {
    QFETCH(QStringList, races);
    QFETCH(bool, tsv);
    QFETCH(QString, heading);

    shipcard::HullCards hullCards;
    // Only the short names are filled in. A heading made from the long or medium names would come
    // out empty and fail the comparison.
    hullCards.raceNames[gamedata::kShortRaceName] = Names(races);

    QCOMPARE(shipcard::FormatHullSheet(hullCards,
                                       tsv ? shipcard::TextFormat::Tsv : shipcard::TextFormat::Csv),
             heading);
}

void HullSheetTest::tableRow_data() {
    QTest::addColumn<int>("hull");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("builders");
    QTest::addColumn<bool>("tsv");
    QTest::addColumn<QString>("row"); // up to the race columns

    // The thirteen figures from Mass to Bays, the same in every row because tableRow starts each
    // time from the same record. They include -1, 0 and both ends of the 16-bit range, 32767 and
    // -32768, which must be written as plain signed numbers.
    const QString figures = QStringLiteral("412,260,-1,3,7,32767,-32768,91,37,0,6,2,4");
    // Blanks at both ends of the name must go. The three commas at the end stand before Cloak,
    // before Special and before the first race, with Cloak and Special empty. Builders 1 and 11
    // fill the outermost race columns.
    QTest::newRow("csv, plain") << 12 << "  STAR WEAVER  " << QList<int>{1, 11} << false
                                << QStringLiteral("12,STAR WEAVER,61,") + figures +
                                       QStringLiteral(",,,");
    QString tabbedFigures = figures;
    tabbedFigures.replace(u',', u'\t');
    QTest::newRow("tsv, plain") << 12 << "STAR WEAVER" << QList<int>{} << true
                                << QStringLiteral("12\tSTAR WEAVER\t61\t") + tabbedFigures +
                                       QStringLiteral("\t\t\t");
    // The record is the one used for hull 12, yet here Cloak says "yes": the cloak follows from
    // the hull number and not from the record's figures.
    QTest::newRow("csv, name with a comma and quotes, cloak")
        << 21 << "BIG \"RED\", TWO" << QList<int>{5} << false
        << QStringLiteral("21,\"BIG \"\"RED\"\", TWO\",61,") + figures + QStringLiteral(",yes,,");
    // CSV keeps the line breaks of a name as they are, inside a quoted field, so one row of the
    // sheet may run over several lines of text.
    QTest::newRow("csv, name with line breaks")
        << 12 << "ONE\r\nTWO\nTHREE" << QList<int>{} << false
        << QStringLiteral("12,\"ONE\r\nTWO\nTHREE\",61,") + figures + QStringLiteral(",,,");
    // TSV turns each line break of a name into one blank, and a carriage return with its line feed
    // counts as one break: ONE TWO THREE has single blanks. The field then needs no quotes.
    QTest::newRow("tsv, name with line breaks")
        << 12 << "ONE\r\nTWO\nTHREE" << QList<int>{} << true
        << QStringLiteral("12\tONE TWO THREE\t61\t") + tabbedFigures + QStringLiteral("\t\t\t");
    // A tab inside a name would start a new column, so it becomes a blank as well.
    QTest::newRow("tsv, name with a tab")
        << 21 << "BIG\tRED" << QList<int>{5} << true
        << QStringLiteral("21\tBIG RED\t61\t") + tabbedFigures + QStringLiteral("\tyes\t\t");
    // Unlike a name, a note has no line break left even in CSV. This one is quoted because of its
    // comma; the note of hull 51 below has none and stays bare.
    QTest::newRow("csv, note with a line break and a comma, cloak")
        << 45 << "PUSHER" << QList<int>{} << false
        << QStringLiteral("45,PUSHER,61,") + figures +
               QStringLiteral(",yes,\"Ship has gravitonic accelerator.  Most ships travel 81 light "
                              "years at warp 9, but a ship with a GRAVITONIC Accelerator will "
                              "travel 162 light years at warp 9.\",");
    QTest::newRow("csv, note with a line break, no comma")
        << 51 << "JUMPER" << QList<int>{3} << false
        << QStringLiteral("51,JUMPER,61,") + figures +
               QStringLiteral(",,Hyper jump ship  Friendly code HYP  will cause a hyperdrive "
                              "equipped starship to initiate hyper jump if it has a warp setting "
                              "and a waypoint beyond 21 light years.,");
    // The blank at the end of this note stays, before the tab that follows it: notes are not
    // trimmed at the end as names are.
    QTest::newRow("tsv, note with a line break")
        << 96 << "SCOOP" << QList<int>{} << true
        << QStringLiteral("96\tSCOOP\t61\t") + tabbedFigures +
               QStringLiteral("\t\tShip has a Bio-Scanner  Ship has a Ram Scoop which will "
                              "produce 2 KT of Neutronium per light year traveled by the "
                              "starship. \t");
    // Picture 152 comes from the hull number, since the same record gives picture 61 for the other
    // hulls of this table.
    QTest::newRow("csv, hull 104: picture 152, a note without a comma")
        << 104 << "CONVERTER" << QList<int>{11} << false
        << QStringLiteral("104,CONVERTER,152,") + figures +
               QStringLiteral(",,Can convert minerals plus supplies to neutronic fuel "
                              "(neutronium).,");
}

// Makes a sheet of one card and compares all that follows the heading, so a missing separator or
// an extra line fails as surely as a wrong value.
void HullSheetTest::tableRow() {
    QFETCH(int, hull);
    QFETCH(QString, name);
    QFETCH(QList<int>, builders);
    QFETCH(bool, tsv);
    QFETCH(QString, row);

    // Only the name differs from row to row of the test data; the figures stay those of the shared
    // record, which is what lets the expected rows share one text.
    gamedata::HullRecord record = DistinctRecord();
    record.Name = name.toStdU16String();
    shipcard::HullCards hullCards;
    hullCards.raceNames[gamedata::kShortRaceName] = StandardNames();
    hullCards.cards.push_back(shipcard::ComputeCard(static_cast<std::int16_t>(hull), record,
                                                    TableWith(hull, builders), StandardNames()));

    const QString text = shipcard::FormatHullSheet(hullCards, tsv ? shipcard::TextFormat::Tsv
                                                                  : shipcard::TextFormat::Csv);

    // The heading, the row, and nothing after the row's line feed. The
    // record's ores make 91 + 37 + 0; its cost and cargo -32768 / 260.
    const QChar separator = tsv ? u'\t' : u',';
    // The empty first element gives the separator between the last race and the ore total. The
    // quotient -126.0307... is expected with two decimals, and the last column is the number of
    // builders: {1, 11} gives ",128,-126.03,2".
    const QString derived =
        QStringList{"", "128", "-126.03", QString::number(builders.size())}.join(separator);
    // The first line feed ends the heading, which has none inside it here, even when the name in
    // the row has some. Without any line feed indexOf gives -1, so rowStart would be 0 and the
    // next check stops the test.
    const qsizetype rowStart = text.indexOf(u'\n') + 1;
    QVERIFY(rowStart > 0);
    QCOMPARE(text.mid(rowStart), row + Yeses(builders, separator) + derived + u'\n');
}

// Looks at the cells before they are made into text, where a number and a text with the same
// digits still differ.
void HullSheetTest::cellKinds() {
    gamedata::HullRecord record = DistinctRecord();
    // The padded name consists of digits only. It must stay the text 007, zeros included, and not
    // turn into the number 7.
    record.Name = u"007                           ";
    shipcard::HullCards hullCards;
    // A race name that a spreadsheet would take for a formula must reach the heading unchanged.
    // Two names are given, so index 20, the third race, has an empty heading.
    hullCards.raceNames[gamedata::kShortRaceName] = Names({"=1+2", "B"});
    hullCards.cards.push_back(
        shipcard::ComputeCard(21, record, TableWith(21, {2}), StandardNames()));

    const shipcard::CellTable sheet = shipcard::HullSheet(hullCards);

    // 18 fixed columns, 11 races and 3 derived ones.
    QCOMPARE(sheet.headings.size(), 32);
    QCOMPARE(sheet.headings[18], QStringLiteral("=1+2"));
    QCOMPARE(sheet.headings[20], QString());
    QCOMPARE(sheet.rows.size(), std::size_t{1});
    // Figures are numbers; the name, Cloak, Special and the races are texts.
    const shipcard::CellRow expected{
        Cell::Number(21),
        Cell::Text(QStringLiteral("007")),
        Cell::Number(61),
        Cell::Number(412),
        Cell::Number(260),
        Cell::Number(-1),
        Cell::Number(3),
        Cell::Number(7),
        Cell::Number(32767),
        Cell::Number(-32768),
        Cell::Number(91),
        Cell::Number(37),
        Cell::Number(0),
        Cell::Number(6),
        Cell::Number(2),
        Cell::Number(4),
        Cell::Text(QStringLiteral("yes")),
        Cell::Text(QString()),
        Cell::Text(QString()),
        Cell::Text(QStringLiteral("yes")),
        Cell::Text(QString()),
        Cell::Text(QString()),
        Cell::Text(QString()),
        Cell::Text(QString()),
        Cell::Text(QString()),
        Cell::Text(QString()),
        Cell::Text(QString()),
        Cell::Text(QString()),
        Cell::Text(QString()),
        Cell::Number(128),
        Cell::Number(-126.03),
        Cell::Number(1),
    };
    // Must come before the loop, which indexes the sheet's row by the expected length.
    QCOMPARE(sheet.rows[0].size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The message counts columns from 1, so the cost per cargo room, at index 30, is reported
        // as column 31.
        QVERIFY2(sheet.rows[0][i] == expected[i],
                 qPrintable(QStringLiteral("column %1").arg(i + 1)));
    }
}

namespace {

// Stands in for a game folder: all 105 cards in hull order, names of all three kinds for races 1
// to 3, and none for the races after them.
shipcard::HullCards CardsNamed(const gamedata::RaceHullTable& raceHulls) {
    shipcard::HullCards hullCards;
    hullCards.raceHulls = raceHulls;
    hullCards.raceNames[gamedata::kLongRaceName] = Names({"Long One", "Long Two", "Long Three"});
    hullCards.raceNames[gamedata::kMediumRaceName] = Names({"Mid One", "Mid Two", "Mid Three"});
    hullCards.raceNames[gamedata::kShortRaceName] = Names({"One", "Two", "Three"});
    for (int hull = 1; hull <= 105; ++hull) {
        gamedata::HullRecord record = DistinctRecord();
        // Blanks at both ends, which SlotRow does not expect: the race sheet has to trim the hull
        // names.
        record.Name = QStringLiteral(" SHIP %1 ").arg(hull).toStdU16String();
        hullCards.cards.push_back(shipcard::ComputeCard(static_cast<std::int16_t>(hull), record,
                                                        raceHulls, StandardNames()));
    }
    return hullCards;
}

// The cells that open every row of a race. On their own they are the whole row of a race that
// builds nothing: four cells, not filled up to seven.
shipcard::CellRow RaceRow(int race, const QString& longName, const QString& mediumName,
                          const QString& shortName) {
    return {Cell::Number(race), Cell::Text(longName), Cell::Text(mediumName),
            Cell::Text(shortName)};
}

// Takes the row by value, so that one race's opening cells can serve for several slots without
// growing.
shipcard::CellRow SlotRow(shipcard::CellRow row, int slot, int hull) {
    row.push_back(Cell::Number(slot));
    row.push_back(Cell::Number(hull));
    row.push_back(Cell::Text(QStringLiteral("SHIP %1").arg(hull)));
    return row;
}

} // namespace

// Rows must come by race and then by slot, not by hull: race 1 gives hulls 47, 3, 47, 12. Both
// indices of the table count from 1.
void HullSheetTest::raceSheet() {
    gamedata::RaceHullTable raceHulls;
    // Race 1: slots out of hull order, a gap, an empty slot, a negative one
    // and one past the last hull; race 2 builds nothing; race 3 builds hull
    // 105 in its last slot and hull 1 in its first.
    raceHulls.Hulls[1][1] = 47;
    raceHulls.Hulls[1][2] = 3;
    // The same hull as in slot 1. Both slots keep their rows; the sheet lists slots and does not
    // merge equal hulls.
    raceHulls.Hulls[1][4] = 47;
    raceHulls.Hulls[1][5] = -2;
    raceHulls.Hulls[1][6] = 106;
    // Comes after the skipped slots and must still be shown as slot 9: slot numbers are those of
    // the table, not a running count.
    raceHulls.Hulls[1][9] = 12;
    raceHulls.Hulls[3][1] = 1;
    raceHulls.Hulls[3][20] = 105;

    const shipcard::CellTable sheet = shipcard::RaceSheet(CardsNamed(raceHulls));

    QCOMPARE(sheet.headings, (QStringList{"Race", "Long name", "Medium name", "Short name", "Slot",
                                          "Hull", "Name"}));
    const shipcard::CellRow one = RaceRow(1, "Long One", "Mid One", "One");
    const shipcard::CellRow three = RaceRow(3, "Long Three", "Mid Three", "Three");
    std::vector<shipcard::CellRow> expected{
        SlotRow(one, 1, 47),
        SlotRow(one, 2, 3),
        SlotRow(one, 4, 47),
        SlotRow(one, 9, 12),
        RaceRow(2, "Long Two", "Mid Two", "Two"),
        SlotRow(three, 1, 1),
        SlotRow(three, 20, 105),
    };
    // Races without names or hulls still get a row each, so the sheet has 7 + 8 = 15 rows.
    for (int race = 4; race <= 11; ++race) {
        expected.push_back(RaceRow(race, {}, {}, {}));
    }
    QCOMPARE(sheet.rows.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QVERIFY2(sheet.rows[i] == expected[i], qPrintable(QStringLiteral("row %1").arg(i + 1)));
    }
}

void HullSheetTest::raceSheetOfAGameFolder() {
    const fixture::GameFolder game;
    game.writeStandardGame();
    gamedata::RaceHullTable raceHulls;
    raceHulls.Hulls = fixture::StandardRaceSlots();

    const shipcard::CellTable sheet =
        shipcard::RaceSheet(shipcard::ReadHullCards(game.dataDir(), raceHulls));

    // Races 1 to 10 build nine hulls each (slot 3 empty), race 11 eleven.
    QCOMPARE(sheet.rows.size(), std::size_t{10 * 9 + 11});
    const shipcard::CellRow first{Cell::Number(1),
                                  Cell::Text(QStringLiteral("The Long Race 1")),
                                  Cell::Text(QStringLiteral("Medium Race 1")),
                                  Cell::Text(QStringLiteral("Race 1")),
                                  Cell::Number(1),
                                  Cell::Number(1),
                                  Cell::Text(QStringLiteral("HULL 1"))};
    QVERIFY(sheet.rows.front() == first);
    // Slot 3 is empty, so the race's third row is slot 4 with hull 4.
    const shipcard::CellRow third{Cell::Number(1),
                                  Cell::Text(QStringLiteral("The Long Race 1")),
                                  Cell::Text(QStringLiteral("Medium Race 1")),
                                  Cell::Text(QStringLiteral("Race 1")),
                                  Cell::Number(4),
                                  Cell::Number(4),
                                  Cell::Text(QStringLiteral("HULL 4"))};
    QVERIFY(sheet.rows[2] == third);
    const shipcard::CellRow last{Cell::Number(11),
                                 Cell::Text(QStringLiteral("The Long Race 11")),
                                 Cell::Text(QStringLiteral("Medium Race 11")),
                                 Cell::Text(QStringLiteral("Race 11")),
                                 Cell::Number(20),
                                 Cell::Number(105),
                                 Cell::Text(QStringLiteral("HULL 105"))};
    QVERIFY(sheet.rows.back() == last);
    // Hull 88 is named anew, here as everywhere.
    const shipcard::CellRow& guardian = sheet.rows[8 * 9 + 6]; // race 9, slot 7
    // Eight races of nine rows come before race 9. With slot 3 empty, its seventh row holds table
    // slot 8, and 10 * 8 + 8 makes hull 88.
    QCOMPARE(guardian[5], Cell::Number(88));
    QCOMPARE(guardian[6], Cell::Text(QStringLiteral("GUARDIAN CLASS DESTROYER")));
}

void HullSheetTest::cardsOfAGameFolder() {
    const fixture::GameFolder game;
    game.writeStandardGame();
    gamedata::RaceHullTable raceHulls;
    raceHulls.Hulls = fixture::StandardRaceSlots();

    const shipcard::HullCards hullCards = shipcard::ReadHullCards(game.dataDir(), raceHulls);

    QCOMPARE(hullCards.cards.size(), std::size_t{105});
    for (int hull = 1; hull <= 105; ++hull) {
        // The card of hull n stands at index n - 1. The mass differs for each hull, so a card made
        // from a neighbour's record would show.
        QCOMPARE(hullCards.cards[static_cast<std::size_t>(hull - 1)].hull, hull);
        QCOMPARE(hullCards.cards[static_cast<std::size_t>(hull - 1)].mass, 6000 + hull);
    }
    // The three kinds of race name, each from its own block of the file.
    QCOMPARE(hullCards.raceNames[1][1], std::u16string(u"The Long Race 1"));
    QCOMPARE(hullCards.raceNames[2][11], std::u16string(u"Medium Race 11"));
    QCOMPARE(hullCards.raceNames[3][1], std::u16string(u"Race 1"));
    QCOMPARE(hullCards.raceNames[3][11], std::u16string(u"Race 11"));
    QCOMPARE(hullCards.cards[0].races[1].name, QStringLiteral("Race 1"));
    QVERIFY(hullCards.raceHulls == raceHulls);
    const shipcard::CardContent& guardian = hullCards.cards[87];
    QCOMPARE(shipcard::TrimmedName(guardian), QStringLiteral("GUARDIAN CLASS DESTROYER"));
    QCOMPARE(guardian.mass, 6088);
    // Hull 88 belongs to race 9 alone of these two: race 8 ends at hull 80.
    QVERIFY(guardian.races[9].canBuild);
    QVERIFY(!guardian.races[8].canBuild);

    // Done last, since the checks above need the file. A missing hull file must end in an
    // exception that names it, not in an empty list of cards.
    game.remove("HULLSPEC.DAT");
    try {
        shipcard::ReadHullCards(game.dataDir(), {});
        // Reached only when nothing was thrown; without it a silent success would pass the test.
        QFAIL("a table without a hull file");
    } catch (const gamedata::GameDataError& error) {
        QCOMPARE(error.path(), game.pathOf("HULLSPEC.DAT"));
    }
}

// Starts no GUI application, so nothing tested here may create a widget or a pixmap.
QTEST_GUILESS_MAIN(HullSheetTest)
#include "hull_sheet_test.moc"

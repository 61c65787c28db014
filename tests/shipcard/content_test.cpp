// The card as a value, without any widget: what ComputeCard makes of a hull
// record, the race table and the race names; the card's text for the
// clipboard; and the table of every hull for spreadsheets.

#include "shipcard/card_content.h"
#include "shipcard/card_text.h"
#include "shipcard/hull_cards.h"

#include "gamedata/game_data_error.h"

#include "game_folder.h"

#include <QTest>

namespace {

gamedata::RaceNameList Names(const QStringList& names) {
    gamedata::RaceNameList list;
    for (qsizetype i = 0; i < names.size() && i < 11; ++i) {
        list[static_cast<std::size_t>(i + 1)] = names[i].toStdU16String();
    }
    return list;
}

gamedata::RaceNameList StandardNames() {
    QStringList names;
    for (int race = 1; race <= 11; ++race) {
        names << QStringLiteral("Race %1").arg(race);
    }
    return Names(names);
}

// A record whose every field holds a value of its own.
gamedata::HullRecord DistinctRecord() {
    gamedata::HullRecord record;
    record.Name = u"STAR WEAVER                   ";
    record.Picture = 61;
    record.Unused = 555;
    record.Tritanium = 37;
    record.Duranium = 91;
    record.Molybdenum = 0;
    record.FuelTank = -1;
    record.CrewSize = 32767;
    record.Engines = 3;
    record.Mass = 412;
    record.TechLevel = 7;
    record.CargoRoom = 260;
    record.FighterBays = 4;
    record.TorpTubes = 2;
    record.BeamWeapons = 6;
    record.HullCost = -32768;
    return record;
}

gamedata::RaceHullTable TableWith(int hull, const QList<int>& races) {
    gamedata::RaceHullTable table;
    for (const int race : races) {
        table.Hulls[static_cast<std::size_t>(race)][static_cast<std::size_t>(race % 20 + 1)] =
            static_cast<std::int16_t>(hull);
    }
    return table;
}

QString Yeses(const QList<int>& races, QChar separator) {
    QStringList columns;
    for (int race = 1; race <= 11; ++race) {
        columns << (races.contains(race) ? QStringLiteral("yes") : QString());
    }
    return columns.join(separator);
}

} // namespace

class ContentTest : public QObject {
    Q_OBJECT

private slots:
    void figuresInCardOrder();
    void picture_data();
    void picture();
    void racesThatBuild();
    void emptyCard();

    void cardAsText();

    void tableHeading_data();
    void tableHeading();
    void tableRow_data();
    void tableRow();
    void tableOfAGameFolder();
};

void ContentTest::figuresInCardOrder() {
    const shipcard::CardContent card =
        shipcard::ComputeCard(12, DistinctRecord(), TableWith(12, {}), StandardNames());

    QCOMPARE(card.hull, 12);
    QVERIFY(card.showsHull());
    QCOMPARE(card.name, QStringLiteral("STAR WEAVER                   "));
    QCOMPARE(shipcard::TrimmedName(card), QStringLiteral("STAR WEAVER"));
    // Duranium, then tritanium, although the file holds tritanium first.
    const std::array<std::int16_t, 10> figures{412, 260, -1, 3, 7, 32767, -32768, 91, 37, 0};
    QCOMPARE(shipcard::Figures(card), figures);
    QCOMPARE(card.beams, 6);
    QCOMPARE(card.tubes, 2);
    QCOMPARE(card.bays, 4);
    QCOMPARE(card.beamLine, QStringLiteral("Beam Weapons :6"));
    QCOMPARE(card.torpLine, QStringLiteral("Fighter Bays :4"));
    QCOMPARE(card.picture, 61);
    QVERIFY(!card.cloak);
    QCOMPARE(card.note, QString());
}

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

    const auto number = static_cast<std::int16_t>(hull);
    const shipcard::CardContent card =
        shipcard::ComputeCard(number, DistinctRecord(), TableWith(hull, {}), StandardNames());

    QCOMPARE(card.picture, picture);
    QCOMPARE(card.cloak, cloak);
}

void ContentTest::racesThatBuild() {
    gamedata::RaceHullTable table = TableWith(47, {4, 9});
    table.Hulls[2][5] = -47; // neither a negative number nor a neighbour counts
    table.Hulls[3][20] = 46;
    const gamedata::RaceNameList names =
        Names({"Orvu", "", "Kel Tar", "Dano", "E", "F", "G", "H", "Issa", "J", "Kappa"});

    const shipcard::CardContent card = shipcard::ComputeCard(47, DistinctRecord(), table, names);

    for (int race = 1; race <= 11; ++race) {
        const shipcard::RaceOnCard& onCard = card.races[static_cast<std::size_t>(race)];
        QCOMPARE(onCard.canBuild, race == 4 || race == 9);
        QCOMPARE(onCard.name, QString::fromStdU16String(names[static_cast<std::size_t>(race)]));
    }
}

void ContentTest::emptyCard() {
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
    QCOMPARE(shipcard::CardAsText(card), QString());
}

void ContentTest::cardAsText() {
    gamedata::HullRecord record = DistinctRecord();
    record.FighterBays = 0;
    const shipcard::CardContent card = shipcard::ComputeCard(
        45, record, TableWith(45, {2, 7}),
        Names({"A", "Bel", "C", "D", "E", "F", "Gor Ann", "H", "I", "J", "K"}));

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

void ContentTest::tableHeading_data() {
    QTest::addColumn<QStringList>("races");
    QTest::addColumn<bool>("tsv");
    QTest::addColumn<QString>("heading");

    const QString fixed = QStringLiteral("Hull,Name,Picture,Mass,Cargo,Fuel,Engines,Tech,Crew,Cost,"
                                         "Duranium,Tritanium,Molybdenum,Beams,Tubes,Bays,Cloak,"
                                         "Special");
    QString tabbed = fixed;
    tabbed.replace(u',', u'\t');
    const QStringList plain{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"};
    QTest::newRow("csv") << plain << false << fixed + QStringLiteral(",A,B,C,D,E,F,G,H,I,J,K\n");
    QTest::newRow("tsv") << plain << true
                         << tabbed + QStringLiteral("\tA\tB\tC\tD\tE\tF\tG\tH\tI\tJ\tK\n");
    QStringList odd = plain;
    odd[0] = QStringLiteral("Dor, the Old");
    odd[1] = QStringLiteral("Say \"Hi\"");
    odd[2] = QString();
    odd[10] = QString::fromUtf8("Caf\u00e9");
    QTest::newRow("csv quotes commas and quotes")
        << odd << false
        << fixed +
               QString::fromUtf8(",\"Dor, the Old\",\"Say \"\"Hi\"\"\",,D,E,F,G,H,I,J,Caf\u00e9\n");
    QTest::newRow("tsv keeps them")
        << odd << true
        << tabbed + QString::fromUtf8("\tDor, the Old\tSay \"Hi\"\t\tD"
                                      "\tE\tF\tG\tH\tI\tJ\tCaf\u00e9\n");
}

void ContentTest::tableHeading() {
    QFETCH(QStringList, races);
    QFETCH(bool, tsv);
    QFETCH(QString, heading);

    shipcard::HullTable table;
    table.raceNames = Names(races);

    QCOMPARE(shipcard::FormatHullTable(table, tsv ? shipcard::TableFormat::Tsv
                                                  : shipcard::TableFormat::Csv),
             heading);
}

void ContentTest::tableRow_data() {
    QTest::addColumn<int>("hull");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("builders");
    QTest::addColumn<bool>("tsv");
    QTest::addColumn<QString>("row"); // up to the race columns

    const QString figures = QStringLiteral("412,260,-1,3,7,32767,-32768,91,37,0,6,2,4");
    QTest::newRow("csv, plain") << 12 << "  STAR WEAVER  " << QList<int>{1, 11} << false
                                << QStringLiteral("12,STAR WEAVER,61,") + figures +
                                       QStringLiteral(",,,");
    QString tabbedFigures = figures;
    tabbedFigures.replace(u',', u'\t');
    QTest::newRow("tsv, plain") << 12 << "STAR WEAVER" << QList<int>{} << true
                                << QStringLiteral("12\tSTAR WEAVER\t61\t") + tabbedFigures +
                                       QStringLiteral("\t\t\t");
    QTest::newRow("csv, name with a comma and quotes, cloak")
        << 21 << "BIG \"RED\", TWO" << QList<int>{5} << false
        << QStringLiteral("21,\"BIG \"\"RED\"\", TWO\",61,") + figures + QStringLiteral(",yes,,");
    QTest::newRow("csv, name with line breaks")
        << 12 << "ONE\r\nTWO\nTHREE" << QList<int>{} << false
        << QStringLiteral("12,\"ONE\r\nTWO\nTHREE\",61,") + figures + QStringLiteral(",,,");
    QTest::newRow("tsv, name with line breaks")
        << 12 << "ONE\r\nTWO\nTHREE" << QList<int>{} << true
        << QStringLiteral("12\tONE TWO THREE\t61\t") + tabbedFigures + QStringLiteral("\t\t\t");
    QTest::newRow("tsv, name with a tab")
        << 21 << "BIG\tRED" << QList<int>{5} << true
        << QStringLiteral("21\tBIG RED\t61\t") + tabbedFigures + QStringLiteral("\tyes\t\t");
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
    QTest::newRow("tsv, note with a line break")
        << 96 << "SCOOP" << QList<int>{} << true
        << QStringLiteral("96\tSCOOP\t61\t") + tabbedFigures +
               QStringLiteral("\t\tShip has a Bio-Scanner  Ship has a Ram Scoop which will "
                              "produce 2 KT of Neutronium per light year traveled by the "
                              "starship. \t");
    QTest::newRow("csv, hull 104: picture 152, a note without a comma")
        << 104 << "CONVERTER" << QList<int>{11} << false
        << QStringLiteral("104,CONVERTER,152,") + figures +
               QStringLiteral(",,Can convert minerals plus supplies to neutronic fuel "
                              "(neutronium).,");
}

void ContentTest::tableRow() {
    QFETCH(int, hull);
    QFETCH(QString, name);
    QFETCH(QList<int>, builders);
    QFETCH(bool, tsv);
    QFETCH(QString, row);

    gamedata::HullRecord record = DistinctRecord();
    record.Name = name.toStdU16String();
    shipcard::HullTable table;
    table.raceNames = StandardNames();
    table.cards.push_back(shipcard::ComputeCard(static_cast<std::int16_t>(hull), record,
                                                TableWith(hull, builders), table.raceNames));

    const QString text = shipcard::FormatHullTable(table, tsv ? shipcard::TableFormat::Tsv
                                                              : shipcard::TableFormat::Csv);

    // The heading, the row, and nothing after the row's line feed.
    const qsizetype rowStart = text.indexOf(u'\n') + 1;
    QVERIFY(rowStart > 0);
    QCOMPARE(text.mid(rowStart), row + Yeses(builders, tsv ? u'\t' : u',') + u'\n');
}

void ContentTest::tableOfAGameFolder() {
    const fixture::GameFolder game;
    game.writeStandardGame();
    gamedata::RaceHullTable raceHulls;
    raceHulls.Hulls = fixture::StandardRaceSlots();

    const shipcard::HullTable table = shipcard::ReadHullTable(game.dataDir(), raceHulls);

    QCOMPARE(table.cards.size(), std::size_t{105});
    for (int hull = 1; hull <= 105; ++hull) {
        QCOMPARE(table.cards[static_cast<std::size_t>(hull - 1)].hull, hull);
    }
    QCOMPARE(table.raceNames[1], std::u16string(u"Race 1"));
    const shipcard::CardContent& guardian = table.cards[87];
    QCOMPARE(shipcard::TrimmedName(guardian), QStringLiteral("GUARDIAN CLASS DESTROYER"));
    QCOMPARE(guardian.mass, 6088);
    QVERIFY(guardian.races[9].canBuild);
    QVERIFY(!guardian.races[8].canBuild);

    game.remove("HULLSPEC.DAT");
    try {
        shipcard::ReadHullTable(game.dataDir(), {});
        QFAIL("a table without a hull file");
    } catch (const gamedata::GameDataError& error) {
        QCOMPARE(error.path(), game.pathOf("HULLSPEC.DAT"));
    }
}

QTEST_GUILESS_MAIN(ContentTest)
#include "content_test.moc"

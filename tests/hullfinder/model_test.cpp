// Hullfinder's table without a window: the model over every hull's card of a
// game folder written for the test, and the rows the sorting and filtering
// proxy keeps, compared with hull numbers worked out by hand from that
// folder.

#include "hullfinder/hull_filter_proxy.h"
#include "hullfinder/hull_list_model.h"
#include "hullfinder/short_header.h"
#include "shipcard/hull_cards.h"

#include "game_folder.h"

#include <QHeaderView>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QTextDocument>

// Reads the 105 cards of a written game folder into cards_ once, in initTestCase(), and has most
// tests set them in a HullListModel of their own. Where order or filtering matters, a
// HullFilterProxy goes on top, and HullsOnShow() turns its rows back into hull numbers to compare.
// The picture tests pass the model a callback that notes each picture it decodes. Tests that need
// other cards change a copy or write another folder, so cards_ stays the same for all of them. The
// metatypes let data rows carry filters and column ids.
Q_DECLARE_METATYPE(hullfinder::HullFilter)
Q_DECLARE_METATYPE(shipcard::ColumnId)

namespace {

using hullfinder::HullFilter;
using hullfinder::HullListModel;
using shipcard::ColumnId;

// The standard game, except: tech level 2 + n % 8 (so from 2 to 9), hull 5
// named "VéLKAR" in the file's code page, hull 60 "Velkar II", hull 50 the
// lightest (mass 100) and hull 10 the heaviest (10000, which sorts first as
// text); hulls 70 and 71 share picture 270; hull 77 has no cargo room, hull
// 78 cargo room 3.
std::vector<fixture::Hull> TestHulls() {
    std::vector<fixture::Hull> hulls;
    for (int n = 1; n <= 105; ++n) {
        fixture::Hull hull = fixture::StandardHull(n);
        // Hull 8 gets 2 + 0 = 2, the lowest level, and hull 7 gets 2 + 7 = 9, the highest.
        hull.techLevel = static_cast<std::int16_t>(2 + n % 8);
        hulls.push_back(hull);
    }
    // From here on the index is the hull number less one: hulls[4] is hull 5. The escape ends
    // before the "L", which is no hexadecimal digit, so it stands for the one byte 0xe9.
    hulls[4].name = "V\xe9LKAR";
    hulls[59].name = "Velkar II";
    hulls[49].mass = 100;
    hulls[9].mass = 10000;
    // This is hull 71. Picture 270 is the one hull 70 has already, since a standard hull's picture
    // is 200 plus its number.
    hulls[70].picture = 270;
    // Hull 77: a cost per cargo room would divide by zero here, so the model has to leave that
    // cell empty.
    hulls[76].cargoRoom = 0;
    hulls[77].cargoRoom = 3;
    return hulls;
}

// The hull numbers of the proxy's rows, in order.
QList<int> HullsOnShow(const QAbstractItemModel& shown) {
    QList<int> hulls;
    for (int row = 0; row < shown.rowCount(); ++row) {
        // The role gives the number itself through the proxy, so the helper does not depend on how
        // the cells are written.
        hulls << shown.index(row, 0).data(HullListModel::kHullRole).toInt();
    }
    return hulls;
}

// Both ends are included: Range(1, 105) has 105 numbers. With last below first the list is empty.
QList<int> Range(int first, int last) {
    QList<int> numbers;
    for (int n = first; n <= last; ++n) {
        numbers << n;
    }
    return numbers;
}

} // namespace

class ModelTest : public QObject {
    Q_OBJECT

    fixture::GameFolder game_;
    // Filled by initTestCase() and only read after that; a test that needs other cards changes a
    // copy.
    std::vector<shipcard::CardContent> cards_;

private slots:
    void initTestCase();
    void cellsShowTheCard_data();
    void cellsShowTheCard();
    void toolTipsShowTextAsWritten_data();
    void toolTipsShowTextAsWritten();
    void headingsWholeAndShort();
    void firstOrderIsByHullNumber();
    void numbersSortAsNumbers();
    void withoutANumberLastEitherWay();
    void namesSortAgainForOtherCards();
    void filtersKeepTheRightRows_data();
    void filtersKeepTheRightRows();
    void techLevelsOfTheFile();
    void picturesDecodedOnlyWhenAsked();
    void viewDecodesOnlyTheRowsInView();
};

void ModelTest::initTestCase() {
    game_.writeStandardGame();
    // Written after the standard game, so that these hulls take the place of the standard ones.
    game_.writeHulls(TestHulls());
    cards_ = shipcard::ReadHullCards(game_.dataDir()).cards;
    // Many expected lists below count on all 105 hulls, so a short read is caught here first.
    QCOMPARE(cards_.size(), std::size_t{105});
}

void ModelTest::cellsShowTheCard_data() {
    QTest::addColumn<int>("hull");
    QTest::addColumn<ColumnId>("column");
    QTest::addColumn<QString>("text");
    QTest::newRow("hull number") << 34 << ColumnId::Hull << "34";
    QTest::newRow("name, blanks trimmed") << 34 << ColumnId::Name << "HULL 34";
    QTest::newRow("name from the code page")
        << 5 << ColumnId::Name << QStringLiteral("V\u00e9LKAR");
    QTest::newRow("mass") << 34 << ColumnId::Mass << "6034";
    QTest::newRow("cargo") << 34 << ColumnId::Cargo << "7034";
    QTest::newRow("fuel") << 34 << ColumnId::Fuel << "4034";
    QTest::newRow("engines") << 34 << ColumnId::Engines << "5";
    // Not the standard level but the one from TestHulls(): 2 + 34 % 8 = 2 + 2 = 4.
    QTest::newRow("tech") << 34 << ColumnId::Tech << "4";
    QTest::newRow("crew") << 34 << ColumnId::Crew << "5034";
    QTest::newRow("cost") << 34 << ColumnId::Cost << "8034";
    QTest::newRow("duranium") << 34 << ColumnId::Duranium << "2034";
    QTest::newRow("tritanium") << 34 << ColumnId::Tritanium << "1034";
    QTest::newRow("molybdenum") << 34 << ColumnId::Molybdenum << "3034";
    QTest::newRow("beams") << 34 << ColumnId::Beams << "4";
    QTest::newRow("tubes") << 34 << ColumnId::Tubes << "2";
    QTest::newRow("bays") << 33 << ColumnId::Bays << "5";
    QTest::newRow("cloak") << 33 << ColumnId::Cloak << "yes";
    QTest::newRow("no cloak") << 34 << ColumnId::Cloak << "";
    // The note's lines are joined by blanks into one; the double blank inside and the blank at the
    // end belong to the expected text.
    QTest::newRow("special on one line")
        << 96 << ColumnId::Special
        << "Ship has a Bio-Scanner  Ship has a Ram Scoop which will "
           "produce 2 KT of Neutronium per light year traveled by "
           "the starship. ";
    QTest::newRow("total ore: 2034 + 1034 + 3034") << 34 << ColumnId::TotalOre << "6102";
    // 1.1422 rounded to two decimals.
    QTest::newRow("cost per cargo room: 8034 / 7034") << 34 << ColumnId::CostPerCargo << "1.14";
    // 2692.666... is rounded up, not cut off.
    QTest::newRow("cost per cargo room: 8078 / 3") << 78 << ColumnId::CostPerCargo << "2692.67";
    QTest::newRow("no cargo room, no cost per room") << 77 << ColumnId::CostPerCargo << "";
    QTest::newRow("races building it: one") << 34 << ColumnId::BuilderCount << "1";
    QTest::newRow("races building it: two") << 95 << ColumnId::BuilderCount << "2";
    QTest::newRow("races building it: none") << 23 << ColumnId::BuilderCount << "0";
    QTest::newRow("one builder") << 34 << ColumnId::Builders << "Race 4";
    QTest::newRow("two builders") << 95 << ColumnId::Builders << "Race 10, Race 11";
    // Hull 23 is in no race's list, so the names are empty while the count above still reads "0".
    QTest::newRow("no builder: slot 3 is empty") << 23 << ColumnId::Builders << "";
}

void ModelTest::cellsShowTheCard() {
    QFETCH(int, hull);
    QFETCH(ColumnId, column);
    QFETCH(QString, text);
    // No picture is asked for in this test, so the model gets an empty callback.
    HullListModel model({});
    model.setCards(cards_);
    QCOMPARE(model.rowCount(), 105);
    QCOMPARE(model.columnCount(), 21);
    // Row and column are looked up by hull number and column id, so the rows of data hold even if
    // the sections are put in another order.
    const QModelIndex cell = model.index(model.rowOfHull(hull), hullfinder::SectionOf(column));
    QCOMPARE(cell.data().toString(), text);
}

// Each text is expected twice: in the cell as it stands, and in the tool tip as a reader sees it
// after Qt has interpreted it.
void ModelTest::toolTipsShowTextAsWritten_data() {
    QTest::addColumn<int>("hull");
    QTest::addColumn<ColumnId>("column");
    QTest::addColumn<QString>("text");
    QTest::newRow("a picture tag") << 31 << ColumnId::Name << "<img src=/some/path>";
    QTest::newRow("bold tags") << 32 << ColumnId::Name << "<b>BOLD</b> NOVA";
    QTest::newRow("an entity") << 33 << ColumnId::Name << "A&amp;B &lt;";
    QTest::newRow("two blanks inside") << 35 << ColumnId::Name << "TWO  BLANKS";
    QTest::newRow("a race named with tags") << 34 << ColumnId::Builders << "<i>R4</i>";
    QTest::newRow("a note") << 96 << ColumnId::Special
                            << "Ship has a Bio-Scanner  Ship has a Ram Scoop which will "
                               "produce 2 KT of Neutronium per light year traveled by "
                               "the starship. ";
}

// A tool tip shows what Qt's tool tip label makes of it: rich text where the
// text looks like markup, else the text itself.
void ModelTest::toolTipsShowTextAsWritten() {
    QFETCH(int, hull);
    QFETCH(ColumnId, column);
    QFETCH(QString, text);
    // A folder of its own, so that the names with markup do not reach the cards the other tests
    // share.
    fixture::GameFolder game;
    game.writeStandardGame();
    game.writeHulls(fixture::HullsNamed({{31, "<img src=/some/path>"},
                                         {32, "<b>BOLD</b> NOVA"},
                                         {33, "A&amp;B &lt;"},
                                         {35, "TWO  BLANKS"}}));
    fixture::RaceNames races = fixture::StandardRaceNames();
    // Short names count from 0, so this is race 4, the only builder of hull 34.
    races.shortNames[3] = "<i>R4</i>";
    game.writeRaceNames(races);
    HullListModel model({});
    model.setCards(shipcard::ReadHullCards(game.dataDir()).cards);

    const QModelIndex cell = model.index(model.rowOfHull(hull), hullfinder::SectionOf(column));
    const QString tip = cell.data(Qt::ToolTipRole).toString();

    // The cell itself carries the raw text, without any escaping; only the tool tip may differ
    // from it.
    QCOMPARE(cell.data().toString(), text);
    QTextDocument shown;
    // The same test Qt's tool tips use to choose between the two forms. A tip of plain
    // "<b>BOLD</b> NOVA" would be taken for markup and read "BOLD NOVA", and one that is escaped
    // but not recognised as rich text would show its escapes; either fails the comparison below.
    if (Qt::mightBeRichText(tip)) {
        shown.setHtml(tip);
    } else {
        shown.setPlainText(tip);
    }
    // toPlainText() gives non-breaking blanks back as ordinary ones, so a tip may use them to keep
    // "TWO  BLANKS" apart.
    QCOMPARE(shown.toPlainText(), text);
}

void ModelTest::headingsWholeAndShort() {
    // In section order, as is the list of short headings: the two are compared by position, and a
    // missing or extra section fails as well.
    const QStringList whole = {"Hull",
                               "Name",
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
                               "Cloak",
                               "Special",
                               "Builders",
                               "Races (how many build it)"};
    const QStringList painted = {"Hull",    "Name",       "Mass",  "Cargo", "Fuel",  "Eng.",
                                 "Tech",    "Crew",       "Cost",  "Dur.",  "Trit.", "Moly.",
                                 "Ore",     "Cost/cargo", "Beams", "Tubes", "Bays",  "Cloak",
                                 "Special", "Builders",   "Races"};
    HullListModel model({});
    QStringList headings;
    QStringList shortHeadings;
    for (int section = 0; section < model.columnCount(); ++section) {
        headings << model.headerData(section, Qt::Horizontal).toString();
        shortHeadings << model
                             .headerData(section, Qt::Horizontal,
                                         hullfinder::ShortHeader::kShortHeadingRole)
                             .toString();
        // A screen reader gets the whole heading, never the short one that is painted.
        QCOMPARE(model.headerData(section, Qt::Horizontal, Qt::AccessibleTextRole).toString(),
                 whole.value(section));
    }
    QCOMPARE(headings, whole);
    QCOMPARE(shortHeadings, painted);
}

void ModelTest::firstOrderIsByHullNumber() {
    HullListModel model({});
    // The cards go in from hull 105 down to hull 1, so the expected order can only come from the
    // proxy, which has not been told to sort.
    std::vector<shipcard::CardContent> reversed(cards_.rbegin(), cards_.rend());
    model.setCards(reversed);
    hullfinder::HullFilterProxy shown(&model);
    QCOMPARE(HullsOnShow(shown), Range(1, 105));
}

void ModelTest::numbersSortAsNumbers() {
    HullListModel model({});
    model.setCards(cards_);
    hullfinder::HullFilterProxy shown(&model);
    shown.sort(hullfinder::SectionOf(ColumnId::Mass), Qt::AscendingOrder);
    const QList<int> ascending = HullsOnShow(shown);
    // Hull 50 has mass 100, then come 6001 and 6002. Sorted as text, "10000" would stand second,
    // right after "100".
    QCOMPARE(ascending.mid(0, 3), (QList<int>{50, 1, 2}));
    // mid(102) leaves the last three of 105 rows: masses 6104, 6105 and 10000.
    QCOMPARE(ascending.mid(102), (QList<int>{104, 105, 10}));
    shown.sort(hullfinder::SectionOf(ColumnId::Mass), Qt::DescendingOrder);
    const QList<int> descending = HullsOnShow(shown);
    QCOMPARE(descending.mid(0, 3), (QList<int>{10, 105, 104}));
    QCOMPARE(descending.last(), 50);
    // Cost is 8000 + n: "8100" after "8099", not between "810" and "811".
    shown.sort(hullfinder::SectionOf(ColumnId::Cost), Qt::AscendingOrder);
    QCOMPARE(HullsOnShow(shown), Range(1, 105));
}

void ModelTest::namesSortAgainForOtherCards() {
    HullListModel model({});
    model.setCards(cards_);
    hullfinder::HullFilterProxy shown(&model);
    shown.sort(hullfinder::SectionOf(ColumnId::Name), Qt::AscendingOrder);
    // "guardian class destroyer" (hull 88) < "hull 1" < "hull 10", and
    // "vélkar" (hull 5) before "velkar ii" (hull 60) once accents and letter
    // case are folded.
    QCOMPARE(HullsOnShow(shown).mid(0, 3), (QList<int>{88, 1, 10}));
    QCOMPARE(HullsOnShow(shown).mid(103), (QList<int>{5, 60}));
    // New cards (a reload) sort by their own names, in the same order and
    // without being asked again.
    std::vector<shipcard::CardContent> renamed = cards_;
    // Hull 3 by its index. The name folds to "abc" and so comes before "guardian"; unfolded, the
    // accented letter would sort after every plain one.
    renamed[2].name = QStringLiteral("\u00c0BC");
    // Hull 1 moves from near the front to the very end, past "velkar ii".
    renamed[0].name = QStringLiteral("zz top");
    // No sort() follows: the proxy has to put the rows in order again by itself, and must not use
    // name keys worked out for the old cards.
    model.setCards(renamed);
    const QList<int> again = HullsOnShow(shown);
    // Hull 1 has left the names that begin with "hull 1", so hull 10 is now the first of them.
    QCOMPARE(again.mid(0, 3), (QList<int>{3, 88, 10}));
    QCOMPARE(again.mid(102), (QList<int>{5, 60, 1}));
    shown.sort(hullfinder::SectionOf(ColumnId::Name), Qt::DescendingOrder);
    QCOMPARE(HullsOnShow(shown).mid(0, 3), (QList<int>{1, 60, 5}));
    QCOMPARE(HullsOnShow(shown).last(), 3);
}

void ModelTest::withoutANumberLastEitherWay() {
    HullListModel model({});
    model.setCards(cards_);
    hullfinder::HullFilterProxy shown(&model);
    // (8000 + n) / (7000 + n) is 1.14 to two decimals for every n, which
    // then stand in hull order; hull 78's 8078 / 3 is the highest, and hull
    // 77 has none.
    shown.sort(hullfinder::SectionOf(ColumnId::CostPerCargo), Qt::AscendingOrder);
    QList<int> ascending = HullsOnShow(shown);
    // The values are compared as shown, to two decimals. Unrounded they fall from 1.1428 for hull
    // 1 to 1.1407 for hull 105, which would put hull 105 ahead of hull 104 here.
    QCOMPARE(ascending.mid(101), (QList<int>{104, 105, 78, 77}));
    shown.sort(hullfinder::SectionOf(ColumnId::CostPerCargo), Qt::DescendingOrder);
    const QList<int> descending = HullsOnShow(shown);
    // Among equal values hull 1 still comes first: the descending order turns the values round but
    // not the hull numbers that break a tie.
    QCOMPARE(descending.mid(0, 2), (QList<int>{78, 1}));
    // Hull 77 was last in ascending order too. An empty value is neither the lowest nor the
    // highest; it stays at the end.
    QCOMPARE(descending.last(), 77);
    // The builders by how many they are, then in the file's order.
    shown.sort(hullfinder::SectionOf(ColumnId::Builders), Qt::DescendingOrder);
    // Hulls 95 to 100 have two builders each. They tie, so the lowest hull numbers lead although
    // the order is descending.
    QCOMPARE(HullsOnShow(shown).mid(0, 2), (QList<int>{95, 96}));
}

void ModelTest::filtersKeepTheRightRows_data() {
    QTest::addColumn<HullFilter>("filter");
    QTest::addColumn<QList<int>>("hulls");

    const auto search = [](const char* text) {
        HullFilter filter;
        // The bytes are read as UTF-8, which is why the accented capital below is written as the
        // two bytes c3 89.
        filter.search = QString::fromUtf8(text);
        return filter;
    };
    QTest::newRow("every hull") << HullFilter{} << Range(1, 105);
    QTest::newRow("velkar: accents and case") << search("velkar") << QList<int>{5, 60};
    QTest::newRow("VÉLKAR with the accent") << search("V\xc3\x89LKAR") << QList<int>{5, 60};
    QTest::newRow("note: bio-scanner") << search("bio-scanner") << QList<int>{9, 84, 96};
    QTest::newRow("note: convert") << search("CONVERT") << QList<int>{97, 104, 105};
    QTest::newRow("nothing") << search("no such hull") << QList<int>{};

    HullFilter race3;
    race3.races = {3};
    // Hull 23 is absent, as no race builds it.
    QTest::newRow("race 3") << race3 << QList<int>{21, 22, 24, 25, 26, 27, 28, 29, 30};
    HullFilter race11 = search("convert");
    race11.races = {11};
    QTest::newRow("race 11 and convert") << race11 << QList<int>{97, 104, 105};
    // Each row above holds its own copy of the filter, so changing this one for the next row
    // leaves them as they were.
    race11.races = {1};
    QTest::newRow("race 1 and convert") << race11 << QList<int>{};

    HullFilter cloak;
    cloak.cloakOnly = true;
    QTest::newRow("cloak only") << cloak << QList<int>{21, 22, 25, 26, 27, 28, 29, 31, 32,
                                                       33, 36, 38, 43, 44, 45, 46, 47};

    // Tech 2 + n % 8: level 2 for 8, 16, ... 104, level 3 for 1, 9, ... 105.
    HullFilter tech2;
    tech2.techUpTo = 2;
    QList<int> eights;
    for (int n = 8; n <= 105; n += 8) {
        eights << n;
    }
    QTest::newRow("tech up to 2") << tech2 << eights;

    HullFilter together;
    together.races = {3};
    together.cloakOnly = true;
    together.techUpTo = 5;
    // Race 3's hulls with a cloak are 21, 22 and 25 to 29, at levels 7, 8, 3, 4, 5, 6 and 7; the
    // limit of 5 leaves 25, 26 and 27.
    QTest::newRow("race 3, cloak, tech up to 5") << together << QList<int>{25, 26, 27};
    // In quotes the text is looked for as it stands, so "hull 2" is found within "HULL 25", "HULL
    // 26" and "HULL 27".
    together.search = QStringLiteral("\"hull 2\"");
    QTest::newRow("and hull 2 in the name") << together << QList<int>{25, 26, 27};
    together.search = QStringLiteral("\"hull 26\"");
    QTest::newRow("and hull 26 in the name") << together << QList<int>{26};
    together.search = QStringLiteral("hull 26");
    QTest::newRow("and hull number 26") << together << QList<int>{26};
    // Without quotes the number must be the hull's own: this means hull 2 alone, not every name
    // that begins so.
    together.search = QStringLiteral("hull 2");
    QTest::newRow("and hull number 2, which race 3 does not build") << together << QList<int>{};

    // Race 10 builds 91, 92 and 94-100; race 11 95-105.
    HullFilter anyOf;
    anyOf.races = {10, 11};
    QList<int> either = {91, 92};
    either << Range(94, 105);
    QTest::newRow("built by race 10 or race 11") << anyOf << either;
    HullFilter allOf = anyOf;
    allOf.allRaces = true;
    // Only hulls in both lists: 91, 92 and 94 lack race 11, and 101 to 105 lack race 10.
    QTest::newRow("built by race 10 and race 11") << allOf << Range(95, 100);
    allOf.races = {10};
    QTest::newRow("all of one race is that race")
        << allOf << (QList<int>{91, 92} << Range(94, 100));
    allOf.races = {1, 2};
    QTest::newRow("no hull of races 1 and 2 both") << allOf << QList<int>{};
    // With no race chosen there is nothing to demand, so allRaces must not empty the table.
    allOf.races = {};
    QTest::newRow("all of no race: every hull") << allOf << Range(1, 105);
}

void ModelTest::filtersKeepTheRightRows() {
    QFETCH(HullFilter, filter);
    QFETCH(QList<int>, hulls);
    HullListModel model({});
    model.setCards(cards_);
    hullfinder::HullFilterProxy shown(&model);
    // Set on a proxy that already shows every row, so the rows that no longer fit have to go.
    shown.setFilter(filter);
    QCOMPARE(HullsOnShow(shown), hulls);
    // Sorted the other way, the same rows.
    shown.sort(hullfinder::SectionOf(ColumnId::Hull), Qt::DescendingOrder);
    // No row may come back or get lost through sorting; as the first order is by hull number, the
    // descending one is its exact reverse.
    QList<int> reversed(hulls.rbegin(), hulls.rend());
    QCOMPARE(HullsOnShow(shown), reversed);
}

void ModelTest::techLevelsOfTheFile() {
    // Both ends occur among the 105 hulls: hull 8 has level 2 and hull 7 has level 9.
    QCOMPARE(hullfinder::TechLevelsOf(cards_), (hullfinder::TechRange{2, 9}));
}

void ModelTest::picturesDecodedOnlyWhenAsked() {
    QList<int> decoded;
    // Stands in for the real decoder and notes each call, so the list shows what was decoded, how
    // often and in what order.
    HullListModel model([&decoded](std::int16_t picture) {
        decoded << picture;
        QPixmap full(60, 48);
        full.fill(Qt::red);
        return full;
    });
    model.setCards(cards_);
    // Setting the cards must not decode a thing, or opening a large file would wait for every
    // picture.
    QVERIFY(decoded.isEmpty());
    const int name = hullfinder::SectionOf(ColumnId::Name);
    const QVariant first = model.index(model.rowOfHull(70), name).data(Qt::DecorationRole);
    // The callback gives a picture 48 pixels high; the model has to scale it to the thumbnail's
    // height.
    QCOMPARE(first.value<QPixmap>().height(), HullListModel::kThumbnailHeight);
    model.index(model.rowOfHull(71), name).data(Qt::DecorationRole); // the same picture
    model.index(model.rowOfHull(70), name).data(Qt::DecorationRole);
    // Only the name column has a picture. Asking another column gives no value, and hull 3's
    // picture is missing from the list checked next.
    QVERIFY(!model.index(model.rowOfHull(3), hullfinder::SectionOf(ColumnId::Mass))
                 .data(Qt::DecorationRole)
                 .isValid());
    // Three requests for two hulls, one decoding: thumbnails are kept by picture number, not by
    // hull.
    QCOMPARE(decoded, (QList<int>{270}));
    // New cards: pictures decoded afresh.
    model.setCards(cards_);
    model.index(model.rowOfHull(70), name).data(Qt::DecorationRole);
    QCOMPARE(decoded, (QList<int>{270, 270}));
}

void ModelTest::viewDecodesOnlyTheRowsInView() {
    // A set, since this test asks which pictures were decoded and not how often.
    QSet<int> decoded;
    HullListModel model([&decoded](std::int16_t picture) {
        decoded << picture;
        QPixmap full(40, 30);
        full.fill(Qt::blue);
        return full;
    });
    model.setCards(cards_);
    QTableView view;
    view.setModel(&model);
    // Fixed heights: sizing rows to their contents could have the view ask about rows that are not
    // in sight.
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.verticalHeader()->setDefaultSectionSize(24);
    // Ten rows' height with the heading included, so fewer than ten whole rows fit; the limit of
    // 12 below leaves some room for rows partly in view.
    view.resize(600, 10 * 24);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The first rows, no more than a screenful: pictures 201 on.
    QVERIFY(decoded.contains(201));
    QVERIFY2(decoded.size() <= 12, qPrintable(QString::number(decoded.size())));
    QVERIFY(!decoded.contains(303));
    view.scrollToBottom();
    // The view paints its new rows only once events are handled, so the check is repeated until
    // the picture arrives or the time runs out.
    QTRY_VERIFY(decoded.contains(303)); // hull 103, near the end
    // Hull 50's picture: the rows jumped over between top and bottom were never painted and so
    // never decoded.
    QVERIFY(!decoded.contains(250));
}

QTEST_MAIN(ModelTest)
#include "model_test.moc"

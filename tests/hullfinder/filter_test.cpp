// The filters' rules on cards written out by hand, without a table: the
// search without regard to letter case or accents, the race, the cloaking
// device and the tech level, alone and together.

#include "hullfinder/hull_filter.h"

#include <QTest>

// Runs hand-made cards through hullfinder::Keeps, SearchFolded and TechLevelsOf and compares the
// answers with fixed results. The metatypes declared here let QTest carry a whole filter and a
// whole card in a data row, from keeps_data() to the QFETCH lines in keeps(). Each row names the
// one rule it is about, so a failure points at that rule. Nothing is shared between the tests, and
// they may run in any order.
Q_DECLARE_METATYPE(hullfinder::HullFilter)
Q_DECLARE_METATYPE(shipcard::CardContent)

namespace {

using hullfinder::HullFilter;
using shipcard::CardContent;

// A card with the name, note, tech level and cloak given, built by races 2 and 5.
CardContent Card(const QString& name, const QString& note, int tech, bool cloak) {
    CardContent card;
    // The same number on every card, so no row here can tell cards apart by hull number.
    card.hull = 1;
    card.name = name;
    card.note = note;
    card.tech = static_cast<std::int16_t>(tech);
    card.cloak = cloak;
    // The index is the race's number as a filter gives it: the filter {5} keeps this card and {3}
    // drops it.
    card.races[2].canBuild = true;
    card.races[5].canBuild = true;
    return card;
}

HullFilter Search(const QString& text) {
    // The other criteria keep their defaults, which let every card pass, so the search alone
    // decides.
    HullFilter filter;
    filter.search = text;
    return filter;
}

} // namespace

class FilterTest : public QObject {
    Q_OBJECT

private slots:
    void foldsCaseAndAccents_data();
    void foldsCaseAndAccents();
    void keeps_data();
    void keeps();
    void techLevelsFromLowestToHighest();
};

void FilterTest::foldsCaseAndAccents_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("capitals") << "VELKAR"
                              << "velkar";
    QTest::newRow("acute accent") << QStringLiteral("V\u00e9LKAR") << "velkar";
    // An "e" followed by a combining accent, two code points, must fold to the same text as the
    // single accented letter above.
    QTest::newRow("decomposed accent") << QStringLiteral("Ve\u0301lkar") << "velkar";
    QTest::newRow("umlaut and cedilla") << QStringLiteral("\u00dcBER\u00c7A") << "uberca";
    // Folding leaves runs of blanks alone; blanks around a search are a matter for Keeps, tested
    // below.
    QTest::newRow("blanks stay") << "Hyper  Jump"
                                 << "hyper  jump";
}

void FilterTest::foldsCaseAndAccents() {
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(hullfinder::SearchFolded(text), folded);
}

void FilterTest::keeps_data() {
    QTest::addColumn<CardContent>("card");
    QTest::addColumn<HullFilter>("filter");
    QTest::addColumn<bool>("kept");

    const CardContent velkar = Card(QStringLiteral("V\u00e9LKAR CRUISER"), "", 6, false);
    const CardContent scout = Card("SCOUT", "Ship has a Bio-Scanner", 3, true);

    QTest::newRow("no filter") << velkar << HullFilter{} << true;
    QTest::newRow("search without accent finds accent") << velkar << Search("velkar") << true;
    QTest::newRow("search with accent finds it")
        << velkar << Search(QStringLiteral("V\u00c9LKAR")) << true;
    // "kar" ends the first word and "cru" begins the second, so the text has to be found across
    // the blank between them.
    QTest::newRow("search inside the name") << velkar << Search("kar cru") << true;
    QTest::newRow("search not in name or note") << velkar << Search("scanner") << false;
    QTest::newRow("search in the note") << scout << Search("BIO-SCAN") << true;
    QTest::newRow("search blanks around ignored") << scout << Search("  scout ") << true;

    HullFilter race5;
    race5.races = {5};
    HullFilter race3;
    race3.races = {3};
    QTest::newRow("race that builds it") << velkar << race5 << true;
    QTest::newRow("race that does not") << velkar << race3 << false;

    HullFilter cloak;
    cloak.cloakOnly = true;
    QTest::newRow("cloak only, no cloak") << velkar << cloak << false;
    QTest::newRow("cloak only, cloak") << scout << cloak << true;

    HullFilter tech5;
    tech5.techUpTo = 5;
    HullFilter tech6;
    tech6.techUpTo = 6;
    QTest::newRow("tech above the limit") << velkar << tech5 << false;
    QTest::newRow("tech at the limit") << velkar << tech6 << true;

    // One filter changed step by step: each failing row breaks just one criterion. The scout has
    // tech 3, so the limit 3 just keeps it and 2 drops it.
    HullFilter all = Search("scanner");
    all.races = {2};
    all.cloakOnly = true;
    all.techUpTo = 3;
    QTest::newRow("all four keep") << scout << all << true;
    all.techUpTo = 2;
    QTest::newRow("all but tech keep") << scout << all << false;
    // Put back first, so that in the next row only the race can drop the card.
    all.techUpTo = 3;
    all.races = {4};
    QTest::newRow("all but race keep") << scout << all << false;
}

void FilterTest::keeps() {
    QFETCH(CardContent, card);
    QFETCH(HullFilter, filter);
    QFETCH(bool, kept);
    QCOMPARE(hullfinder::Keeps(filter, card), kept);
}

void FilterTest::techLevelsFromLowestToHighest() {
    // Without cards there is no lowest or highest level, and the range is zero at both ends.
    QCOMPARE(hullfinder::TechLevelsOf({}), (hullfinder::TechRange{0, 0}));
    // The lowest, -2, and the highest, 11, stand in the middle, so neither the first nor the last
    // card gives the answer by chance.
    const std::vector<CardContent> cards = {Card("A", "", 4, false), Card("B", "", -2, false),
                                            Card("C", "", 11, false), Card("D", "", 7, false)};
    QCOMPARE(hullfinder::TechLevelsOf(cards), (hullfinder::TechRange{-2, 11}));
}

QTEST_GUILESS_MAIN(FilterTest)
#include "filter_test.moc"

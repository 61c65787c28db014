// The search field's reader without a window: words and conditions on the
// columns with numbers, as a table of what is typed and the hulls kept of
// five cards written here, and what it refuses, with the line it says; and
// the table of cases the web page is read by too (search_cases.tsv), through
// the window's own model and filter.

#include "hullfinder/hull_filter.h"
#include "hullfinder/hull_filter_proxy.h"
#include "hullfinder/hull_list_model.h"
#include "hullfinder/search_query.h"
#include "shipcard/hull_cards.h"

#include "game_folder.h"
#include "tricky_names.h"

#include <QFile>
#include <QTest>

namespace {

// One card in plain ints. Cards() narrows the figures to 16 bits, so a new row must stay within
// 32767.
struct TestHull {
    int hull;
    const char* name;
    int cargo, beams, tech, cost;
    int duranium, tritanium, molybdenum;
    // Used as they stand as indexes into the card's races, so a number here must lie within that
    // array. {3, 5} makes a hull with two builders.
    QList<int> builders;
    const char* note;
};

// Cost per cargo room: 0.25, 0.30, 0.10, none (no cargo room), 2.00. Total
// ore: 60, 15, 100, 0, 900.
const TestHull kHulls[] = {
    {1, "KESTREL CLASS SCOUT   ", 200, 4, 3, 50, 10, 20, 30, {3}, ""},
    {2, "FALCON CLASS SCOUT", 300, 6, 6, 90, 5, 5, 5, {3, 5}, ""},
    {3, "BIG FREIGHTER", 1200, 0, 1, 120, 100, 0, 0, {1}, ""},
    {4, "PROBE", 0, 0, 10, 10, 0, 0, 0, {}, "Ship has a Bio-Scanner"},
    {12, "GORBIE CLASS BATTLECARRIER", 250, 10, 10, 500, 400, 300, 200, {5}, "Can tow\ranything"},
};

// Builds the cards afresh on each call, in the order of kHulls. Fields not set here keep
// CardContent's defaults.
std::vector<shipcard::CardContent> Cards() {
    std::vector<shipcard::CardContent> cards;
    for (const TestHull& hull : kHulls) {
        shipcard::CardContent card;
        card.hull = static_cast<std::int16_t>(hull.hull);
        // Blanks at the end are passed on as they are: the first hull's padded name must still
        // match the phrase "class scout".
        card.name = QString::fromLatin1(hull.name);
        card.cargo = static_cast<std::int16_t>(hull.cargo);
        card.beams = static_cast<std::int16_t>(hull.beams);
        card.tech = static_cast<std::int16_t>(hull.tech);
        card.cost = static_cast<std::int16_t>(hull.cost);
        card.duranium = static_cast<std::int16_t>(hull.duranium);
        card.tritanium = static_cast<std::int16_t>(hull.tritanium);
        card.molybdenum = static_cast<std::int16_t>(hull.molybdenum);
        card.note = QString::fromLatin1(hull.note);
        for (const int race : hull.builders) {
            card.races[static_cast<std::size_t>(race)].canBuild = true;
        }
        cards.push_back(card);
    }
    return cards;
}

// Hands the filter the same text that the query is read from, since Keeps takes both. The filter's
// other settings stay at their defaults, so the search alone decides. Hulls come out in the order
// of kHulls, and the expected lists must name them in that order.
QList<int> Kept(const QString& search) {
    hullfinder::HullFilter filter;
    filter.search = search;
    const hullfinder::SearchQuery query = hullfinder::ReadSearch(search);
    QList<int> kept;
    for (const shipcard::CardContent& card : Cards()) {
        if (hullfinder::Keeps(filter, query, card, hullfinder::SearchTextsOf(card))) {
            kept << card.hull;
        }
    }
    return kept;
}

// What a search with no condition keeps. A row added to kHulls needs its number here too.
const QList<int> kEvery = {1, 2, 3, 4, 12};

// "1 15-19 100-105" as its hull numbers; "none" as none.
QList<int> HullList(const QString& text) {
    // An item without a dash is its own first and last end, so "1" runs the loop once, and "15-19"
    // gives 15, 16, 17, 18 and 19. An item that is no number reads as hull 0, and a range written
    // backwards adds nothing.
    QList<int> hulls;
    if (text == QLatin1String("none")) {
        return hulls;
    }
    for (const QString& item : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList ends = item.split(u'-');
        for (int hull = ends.first().toInt(); hull <= ends.last().toInt(); ++hull) {
            hulls << hull;
        }
    }
    return hulls;
}

} // namespace

// Each test slot runs once for each row its _data twin adds, and the names given to addColumn must
// match those in QFETCH.
class SearchQueryTest : public QObject {
    Q_OBJECT

private slots:
    void keptHulls_data();
    void keptHulls();
    void refusals_data();
    void refusals();
    void conditionNames_data();
    void conditionNames();
    void casesSharedWithThePage_data();
    void casesSharedWithThePage();
};

// Searches that must be read without a problem; one that is refused belongs in refusals_data. A
// hull must meet each word and condition of a search to be kept.
void SearchQueryTest::keptHulls_data() {
    QTest::addColumn<QString>("search");
    QTest::addColumn<QList<int>>("kept");

    QTest::newRow("nothing") << "" << kEvery;
    QTest::newRow("blanks") << "   " << kEvery;
    // Cargo keeps 1, 2, 3 and 12, beams cut that to 1 and 3, and tech leaves 1, which is a scout.
    QTest::newRow("the example") << "cargo>=200 beams<=4 tech 3-6 scout" << QList<int>{1};
    QTest::newRow("words in any order") << "scout kestrel" << QList<int>{1};
    QTest::newRow("words in any case") << "Kestrel SCOUT" << QList<int>{1};
    QTest::newRow("a word of the note") << "bio-scanner" << QList<int>{4};
    // The two words are found in different texts of one card, so a match is not sought in name or
    // note alone. The carriage return in the note does not hide "tow".
    QTest::newRow("a word of the name and one of the note") << "tow gorbie" << QList<int>{12};
    QTest::newRow("a word nothing holds") << "mass" << QList<int>{};
    // Hull 1 has exactly 200 and must drop out.
    QTest::newRow("more than") << "cargo>200" << QList<int>{2, 3, 12};
    QTest::newRow("at least, blanks around") << "cargo >= 300" << QList<int>{2, 3};
    QTest::newRow("less than, a blank after") << "cargo< 250" << QList<int>{1, 4};
    QTest::newRow("at most, a blank before") << "beams <=4" << QList<int>{1, 3, 4};
    QTest::newRow("equal, the heading's case") << "Cargo=1200" << QList<int>{3};
    // Both ends count: hull 1 has 200 and hull 2 has 300.
    QTest::newRow("equal a range") << "cargo=200-300" << QList<int>{1, 2, 12};
    QTest::newRow("a name, then a number") << "tech 10" << QList<int>{4, 12};
    QTest::newRow("a name, then a range") << "tech 3-6" << QList<int>{1, 2};
    QTest::newRow("a range the other way round") << "tech 6-3" << QList<int>{1, 2};
    QTest::newRow("a range with two dots") << "tech=3..6" << QList<int>{1, 2};
    QTest::newRow("a decimal number") << "beams=4.0" << QList<int>{1};
    // The dash after a comparison is a sign, not the middle of a range. Hull 4, with 0 beams, is
    // kept as well.
    QTest::newRow("a negative number") << "beams>-1" << kEvery;
    // Too big for a 64-bit integer, yet it must be read as a number and not refused.
    QTest::newRow("a number beyond every figure") << "cargo>99999999999999999999" << QList<int>{};
    QTest::newRow("the short heading with its dot") << "Dur.>=100" << QList<int>{3, 12};
    QTest::newRow("the short heading without") << "dur<10" << QList<int>{2, 4};
    QTest::newRow("the whole heading") << "molybdenum>=30" << QList<int>{1, 12};
    QTest::newRow("total ore by its short heading") << "ore>=100" << QList<int>{3, 12};
    QTest::newRow("total ore by its heading's words") << "totalore<=15" << QList<int>{2, 4};
    // Hull 2 costs 90 for 300 of cargo, exactly 0.3, and so is out. Hull 4 has no cargo room and
    // must not pass as 0.
    QTest::newRow("cost per cargo room, below") << "cost/cargo<0.3" << QList<int>{1, 3};
    // Any figure here would meet the condition, so hull 4 is missing because it has no figure to
    // compare.
    QTest::newRow("cost per cargo room: none without room")
        << "cost/cargo>=0" << QList<int>{1, 2, 3, 12};
    QTest::newRow("cost per cargo room by its heading's words")
        << "costpercargoroom=2" << QList<int>{12};
    QTest::newRow("one builder") << "builders=1" << QList<int>{1, 3, 12};
    QTest::newRow("two builders or more") << "builders>=2" << QList<int>{2};
    QTest::newRow("how many races: none") << "races=0" << QList<int>{4};
    // Compared with the hull number, not sought in the texts as a word.
    QTest::newRow("a bare number is the hull number") << "12" << QList<int>{12};
    QTest::newRow("a bare range") << "1-3" << QList<int>{1, 2, 3};
    QTest::newRow("two hull numbers: none is both") << "1 2" << QList<int>{};
    QTest::newRow("hull, then a number") << "hull 4" << QList<int>{4};
    QTest::newRow("a phrase in quotes") << "\"class scout\"" << QList<int>{1, 2};
    QTest::newRow("a phrase is whole") << "\"scout class\"" << QList<int>{};
    // With no closing quote the phrase runs to the end of the search.
    QTest::newRow("a phrase left open") << "\"gorbie class" << QList<int>{12};
    // Quotes turn off the reading as a hull number, and no name or note holds "12".
    QTest::newRow("a number in quotes is a word") << "\"12\"" << QList<int>{};
    // The number goes with the name before it, and reading carries on with "scout" as a word.
    QTest::newRow("a name, a number and a word") << "cargo 200 scout" << QList<int>{1};
    // With no number or comparison after it the name is sought in the texts, where no card holds
    // it.
    QTest::newRow("a column's name alone is a word") << "cargo" << QList<int>{};
    // Hull 12 has exactly 250 of cargo, so hulls 2 and 3 pass that condition, and the word and the
    // builders leave 2.
    QTest::newRow("conditions and words, all of them")
        << "scout cargo>250 builders=2" << QList<int>{2};
}

void SearchQueryTest::keptHulls() {
    QFETCH(QString, search);
    QFETCH(QList<int>, kept);
    // Checked first, because a refused part drops no hull and the list could then be right by
    // chance.
    QCOMPARE(hullfinder::ReadSearch(search).problems, QStringList());
    QCOMPARE(Kept(search), kept);
}

// A refused part is left out of the filtering, so a search made of nothing else keeps all five
// hulls.
void SearchQueryTest::refusals_data() {
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<int>>("kept"); // by what could be read

    const QString notUnderstood = QStringLiteral("Not understood: ");
    QTest::newRow("no such column")
        << "cargoo>=200"
        << notUnderstood + QStringLiteral("\u201ccargoo>=200\u201d: no column with numbers is "
                                          "called \u201ccargoo\u201d")
        << kEvery;
    QTest::newRow("a text column")
        << "name>3"
        << notUnderstood +
               QStringLiteral(
                   "\u201cname>3\u201d: no column with numbers is called \u201cname\u201d")
        << kEvery;
    QTest::newRow("no column") << ">=200"
                               << notUnderstood +
                                      QStringLiteral(
                                          "\u201c>=200\u201d: no column before \u201c>=\u201d")
                               << kEvery;
    QTest::newRow("no number") << "cargo>="
                               << notUnderstood +
                                      QStringLiteral(
                                          "\u201ccargo>=\u201d: no number after \u201c>=\u201d")
                               << kEvery;
    QTest::newRow("not a number")
        << "cargo>=abc"
        << notUnderstood + QStringLiteral("\u201ccargo>=abc\u201d: \u201cabc\u201d is not a number")
        << kEvery;
    // Refused whole: reading as far as the comma would quietly compare with 0.
    QTest::newRow("a comma for a point")
        << "cost/cargo<0,5"
        << notUnderstood +
               QStringLiteral("\u201ccost/cargo<0,5\u201d: \u201c0,5\u201d is not a number")
        << kEvery;
    QTest::newRow("an exponent")
        << "cargo>1e5"
        << notUnderstood + QStringLiteral("\u201ccargo>1e5\u201d: \u201c1e5\u201d is not a number")
        << kEvery;
    // The same range is accepted in "tech 3-6" and "tech=3..6"; after "<" it is unclear which end
    // would count.
    QTest::newRow("a range after less than")
        << "tech<3-6"
        << notUnderstood +
               QStringLiteral("\u201ctech<3-6\u201d: a range goes after \u201c=\u201d or a "
                              "blank, not after \u201c<\u201d")
        << kEvery;
    // The run of signs is quoted as one, not read as "=" with a bad number after it.
    QTest::newRow("the comparison the wrong way round")
        << "cargo=>200"
        << notUnderstood + QStringLiteral("\u201ccargo=>200\u201d: \u201c=>\u201d is not a "
                                          "comparison; use <, <=, >, >= or =")
        << kEvery;
    QTest::newRow("not equal") << "cargo<>5"
                               << notUnderstood +
                                      QStringLiteral(
                                          "\u201ccargo<>5\u201d: \u201c<>\u201d is not a "
                                          "comparison; use <, <=, >, >= or =")
                               << kEvery;
    QTest::newRow("the rest still holds")
        << "scout beams<x"
        << notUnderstood + QStringLiteral("\u201cbeams<x\u201d: \u201cx\u201d is not a number")
        << QList<int>{1, 2};
    // The opening words come once, the problems follow in the order typed with a semicolon
    // between, and "kestrel" still narrows the list to hull 1.
    QTest::newRow("two, each said")
        << "foo>1 bar<2 kestrel"
        << notUnderstood + QStringLiteral("\u201cfoo>1\u201d: no column with numbers is called "
                                          "\u201cfoo\u201d; \u201cbar<2\u201d: no column with "
                                          "numbers is called \u201cbar\u201d")
        << QList<int>{1};
}

// Checks both halves of a refusal: what the user is told, and that the parts that could be read
// still filter.
void SearchQueryTest::refusals() {
    QFETCH(QString, search);
    QFETCH(QString, line);
    QFETCH(QList<int>, kept);
    const hullfinder::SearchQuery query = hullfinder::ReadSearch(search);
    QCOMPARE(hullfinder::ProblemLine(query), line);
    // A part not understood is never taken for a word.
    for (const QString& word : query.words) {
        QVERIFY2(!word.contains(u'<') && !word.contains(u'>') && !word.contains(u'='),
                 qPrintable(word));
    }
    QCOMPARE(Kept(search), kept);
}

// Covers the lookup of a column's name by itself. Columns that hold text must give none, as a
// number cannot be compared with them.
void SearchQueryTest::conditionNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("column"); // -1: none
    using shipcard::ColumnId;
    QTest::newRow("heading") << "Tritanium" << static_cast<int>(ColumnId::Tritanium);
    QTest::newRow("short heading, upper case") << "TRIT." << static_cast<int>(ColumnId::Tritanium);
    QTest::newRow("engines short") << "eng" << static_cast<int>(ColumnId::Engines);
    QTest::newRow("hull") << "hull" << static_cast<int>(ColumnId::Hull);
    QTest::newRow("picture") << "picture" << static_cast<int>(ColumnId::Picture);
    // "Builders" and "races" lead to two different columns, though a condition on either compares
    // how many races build the hull.
    QTest::newRow("builders count") << "Builders" << static_cast<int>(ColumnId::Builders);
    QTest::newRow("races") << "races" << static_cast<int>(ColumnId::BuilderCount);
    QTest::newRow("cost, not cost per room") << "cost" << static_cast<int>(ColumnId::Cost);
    QTest::newRow("name holds text") << "name" << -1;
    QTest::newRow("cloak holds text") << "cloak" << -1;
    QTest::newRow("a race's column holds text") << "race 1" << -1;
    QTest::newRow("nothing") << "" << -1;
    // Short headings match with or without their dot, but a name of nothing else must not match a
    // column.
    QTest::newRow("dots alone") << ".." << -1;
}

void SearchQueryTest::conditionNames() {
    QFETCH(QString, name);
    QFETCH(int, column);
    const std::optional<shipcard::ColumnId> found = hullfinder::ConditionColumn(name);
    QCOMPARE(found ? static_cast<int>(*found) : -1, column);
}

// Each case is a line of fields with tabs between: the search, the hulls kept as HullList reads
// them, and, if something is refused, the problem line.
void SearchQueryTest::casesSharedWithThePage_data() {
    QTest::addColumn<QString>("search");
    QTest::addColumn<QList<int>>("kept");
    QTest::addColumn<QString>("line");

    QFile cases(QStringLiteral(SEARCH_CASES));
    QVERIFY2(cases.open(QIODevice::ReadOnly), SEARCH_CASES);
    const QStringList lines = QString::fromUtf8(cases.readAll()).split(u'\n');
    int read = 0;
    // Counts skipped lines too, so that at + 1 is the case's line in the file.
    for (qsizetype at = 0; at < lines.size(); ++at) {
        const QString& line = lines[at];
        // A case for the empty search starts with a tab, so it is not skipped as an empty line. A
        // search cannot start with "#" here.
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        const QStringList fields = line.split(u'\t');
        QVERIFY2(fields.size() == 2 || fields.size() == 3, qPrintable(line));
        // The line number keeps the tags apart when two searches begin with the same 40
        // characters. A missing third field gives an empty string, which stands for no problem.
        QTest::addRow("line %d: %s", static_cast<int>(at + 1), qPrintable(fields[0].left(40)))
            << fields[0] << HullList(fields[1]) << fields.value(2);
        ++read;
    }
    // A table with no cases in it must fail rather than test nothing.
    QVERIFY(read > 0);
}

void SearchQueryTest::casesSharedWithThePage() {
    QFETCH(QString, search);
    QFETCH(QList<int>, kept);
    QFETCH(QString, line);
    // Read once, at the first row, and shared by the rest, so the game is not written and read
    // again for each case. Nothing may change the cards between rows.
    static const std::vector<shipcard::CardContent> cards = [] {
        const fixture::GameFolder game;
        fixture::WriteTrickyMarkupGame(game.dataDir());
        return shipcard::ReadHullCards(game.dataDir()).cards;
    }();
    hullfinder::HullListModel model({});
    model.setCards(cards);
    // Declared after the model it points to, so it is destroyed first.
    hullfinder::HullFilterProxy proxy(&model);
    hullfinder::HullFilter filter;
    filter.search = search;
    proxy.setFilter(filter);
    QList<int> shown;
    // Collects hulls in the order the proxy shows them, which the lists in the table must follow.
    for (int row = 0; row < proxy.rowCount(); ++row) {
        shown << proxy.index(row, 0).data(hullfinder::HullListModel::kHullRole).toInt();
    }
    QCOMPARE(shown, kept);
    // Uses the query the proxy read for itself, so the line is tested on the same reading that
    // chose the rows.
    QCOMPARE(hullfinder::ProblemLine(proxy.query()), line);
}

// Starts a QCoreApplication without a GUI, so nothing tested here may create a widget.
QTEST_GUILESS_MAIN(SearchQueryTest)
#include "search_query_test.moc"

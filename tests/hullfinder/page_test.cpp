// The web page of the hull catalogue as text, without a browser: every text
// of the game files written as text, the policy that lets only the page's own
// style and script run, the rows and cards in the order given, the same
// bytes for the same hulls; and Hullfinder --html's command line, which
// refuses a terminal and writes nothing when the game cannot be read.

#include "formkit/look.h"
#include "hullfinder/catalogue_command.h"
#include "hullfinder/catalogue_page.h"

#include "game_folder.h"
#include "tricky_names.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace {

using hullfinder::ColumnId;

// The figures follow from the hull number: mass is 100 + hull, so hull 47 weighs 147 and hull 3
// weighs 103, the values looked for in the rows below. Races are counted from 1, so entry 0 of the
// card's races stays as it was made. Each number in `builders` is used as an index and must lie
// between 1 and kRaceCount.
shipcard::CardContent Card(int hull, const QString& name, const std::vector<int>& builders) {
    shipcard::CardContent card;
    card.hull = static_cast<std::int16_t>(hull);
    card.name = name;
    card.mass = static_cast<std::int16_t>(100 + hull);
    card.note = QStringLiteral("Bio-Scanner");
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        card.races[static_cast<std::size_t>(race)].name = QStringLiteral("R%1").arg(race);
    }
    for (const int race : builders) {
        card.races[static_cast<std::size_t>(race)].canBuild = true;
    }
    return card;
}

// Two hulls, 47 before 3, as a sorted table would hold them.
hullfinder::CataloguePage TwoHulls(const QString& date) {
    hullfinder::CataloguePage page;
    // Markup in the folder's name: the title and the line about the game folder must both show it
    // as text.
    page.gameFolderName = QStringLiteral("<b>Game & co</b>");
    page.program = QStringLiteral("Hullfinder 9.9");
    page.date = date;
    page.columns = {ColumnId::Hull, ColumnId::Name, ColumnId::Mass, ColumnId::Duranium};
    // An index into `columns` counted from 0, so 2 is Mass; its heading is the one expected to
    // carry aria-sort="descending".
    page.sortedBy = 2;
    page.descending = true;
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        page.raceNames[static_cast<std::size_t>(race)] = QStringLiteral("Race %1").arg(race);
    }
    // Written as it stands, this name would close its own choice in the list of races. It replaces
    // the "Race 5" set by the loop, so it has to come after it.
    page.raceNames[5] = QStringLiteral("</option>");
    // The name ends in two spaces on purpose: the text to search keeps them, while the tool tip
    // and the link are trimmed. Builders 2 and 5 give the row's data-races="2 5" and its two
    // counts of 2.
    page.hulls.push_back({Card(47, QStringLiteral("<img src=x onerror=alert(1)>  "), {2, 5}),
                          QByteArray("card 47"),
                          QSize(459, 405),
                          QByteArray("small 47"),
                          QSize(30, 20),
                          {},
                          {}});
    // Cost 1 over cargo 3 is 0.333..., which the row must give as 0.33. Hull 3 keeps a cargo of 0
    // and must show "-" in that place instead of a quotient.
    page.hulls.front().card.cargo = 3;
    page.hulls.front().card.cost = 1;
    // No small picture, so the name's cell has the link and no image. The card has both its bytes
    // and a failure text: the card is still shown, with the reason beneath it.
    page.hulls.push_back({Card(3, QStringLiteral("CAF\u00c9 \u20ac"), {}),
                          QByteArray("card 3"),
                          QSize(459, 405),
                          {},
                          {},
                          QStringLiteral("KAV203.BMP: damaged"),
                          {}});
    return page;
}

// Gives what the first group of the pattern caught, for each match from the start of the text to
// its end, so a pattern needs one capturing group; others are written (?:...). The dot also
// matches line ends, because style and script run over several lines. Patterns use the lazy .*? so
// that a match stops at the nearest closing tag and not at the last one on the page.
QStringList Matches(const QString& text, const QString& pattern) {
    QStringList found;
    QRegularExpressionMatchIterator matches =
        QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption)
            .globalMatch(text);
    while (matches.hasNext()) {
        found << matches.next().captured(1);
    }
    return found;
}

// The form a Content-Security-Policy takes: the hash of the UTF-8 bytes in Base64. A browser
// hashes exactly what stands between the tags, so one space more or less in the text gives another
// value.
QString Sha256(const QString& text) {
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toBase64());
}

} // namespace

// The first tests hand TwoHulls straight to the functions that write the page, so they need no
// files. The later ones go through RunPageCommand, with arguments it must refuse or with a game
// folder written for the test.
class PageTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the substitutes are in place for every
    // page made here.
    void initTestCase() { formkit::InstallFontSubstitutes(); }

    // Qt Test runs textIsText once for each row, by the shared name. Tab and line feed come
    // through unchanged; only the other controls are treated specially.
    void textIsText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("markup") << "<img src=x onerror=alert(1)>"
                                << "&lt;img src=x onerror=alert(1)&gt;";
        QTest::newRow("the end of a script") << "</script>"
                                             << "&lt;/script&gt;";
        // An ampersand is escaped even where it already begins a reference, so "&amp;" becomes
        // "&amp;amp;" and the reader sees the five characters of the file. The single quote stays
        // as it is, which is enough only while attributes are written in double quotes.
        QTest::newRow("references and quotes") << "a &amp; \"b\" 'c'"
                                               << "a &amp;amp; &quot;b&quot; 'c'";
        QTest::newRow("the code page's letters") << QString::fromUtf8("CAF\u00c9 \u20ac \u0153")
                                                 << QString::fromUtf8("CAF\u00c9 \u20ac \u0153");
        // A carriage return as is would be read as a line feed; a C1 control
        // as a reference would be read as a Windows-1252 letter.
        QTest::newRow("controls") << QString::fromUtf8("A\x01"
                                                       "B\rC\tD\nE\u0081")
                                  << QString::fromUtf8("A&#1;B&#13;C\tD\nE\u0081");
        // Built from a QChar because a plain string literal would end at the zero. No reference
        // can stand for NUL in HTML, so the replacement character U+FFFD takes its place.
        QTest::newRow("NUL") << QString(QChar(0)) + u'x' << QString(QChar(0xFFFD)) + u'x';
    }

    void textIsText() {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QCOMPARE(hullfinder::PageText(text), written);
    }

    // The policy is worked out again from the page itself: the style and script found in it are
    // hashed and must give the very hashes its meta tag names. With default-src 'none', whatever
    // is not listed there is refused, and pictures may come from data: addresses only.
    void policyAllowsOnlyThePagesOwn() {
        const QString page = hullfinder::CataloguePageText(TwoHulls({}));
        QVERIFY(page.startsWith(QStringLiteral(
            "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n")));
        const QStringList styles = Matches(page, QStringLiteral("<style>(.*?)</style>"));
        const QStringList scripts = Matches(page, QStringLiteral("<script>(.*?)</script>"));
        // A failed QCOMPARE leaves the test function, so front() below is not reached with an
        // empty list.
        QCOMPARE(styles.size(), 1);
        QCOMPARE(scripts.size(), 1);
        // Counted without the closing bracket, so that a tag with attributes, which the pattern
        // above passes over, would be counted too.
        QCOMPARE(page.count(QStringLiteral("<script")), 1);
        QCOMPARE(page.count(QStringLiteral("<style")), 1);
        QCOMPARE(
            Matches(page, QStringLiteral(
                              "<meta http-equiv=\"Content-Security-Policy\" content=\"(.*?)\">")),
            QStringList{QStringLiteral("default-src 'none'; img-src data:; style-src "
                                       "'sha256-%1'; script-src 'sha256-%2'; base-uri "
                                       "'none'; form-action 'none'")
                            .arg(Sha256(styles.front()), Sha256(scripts.front()))});
        // Every picture inside the page, its bytes as given.
        QCOMPARE(
            Matches(page, QStringLiteral(" (?:src|href)=\"((?!#)[^\"]*)\"")),
            QStringList({"data:,", "data:image/png;base64," + QByteArray("small 47").toBase64(),
                         "data:image/png;base64," + QByteArray("card 47").toBase64(),
                         "data:image/png;base64," + QByteArray("card 3").toBase64()}));
        // The policy admits styles by the hash of the style element alone, so a browser would
        // ignore a style attribute.
        QVERIFY(!page.contains(QStringLiteral(" style=")));
    }

    void rowsAndCardsInTheOrderGiven() {
        const QString page = hullfinder::CataloguePageText(TwoHulls({}));
        QCOMPARE(Matches(page, QStringLiteral("<title>(.*?)</title>")),
                 QStringList{QStringLiteral("Hulls of &lt;b&gt;Game &amp; co&lt;/b&gt;")});
        // The row's data-card and the id of the card's figure are the same text, and the name's
        // link leads to "#" and that id. Both lists must therefore agree, here with 47 before 3.
        QCOMPARE(Matches(page, QStringLiteral("<tr data-card=\"(hull-\\d+)\"")),
                 QStringList({"hull-47", "hull-3"}));
        QCOMPARE(Matches(page, QStringLiteral("<figure class=\"card\" id=\"(hull-\\d+)\"")),
                 QStringList({"hull-47", "hull-3"}));
        // Short headings on screen, whole ones for screen readers; the
        // sorted column says so.
        QCOMPARE(Matches(page, QStringLiteral("<th (.*?)</th>")),
                 QStringList({"scope=\"col\" data-kind=\"number\">Hull", "scope=\"col\">Name",
                              "scope=\"col\" data-kind=\"number\" aria-sort=\"descending\">Mass",
                              "scope=\"col\" data-kind=\"number\" title=\"Duranium\"><span "
                              "aria-hidden=\"true\">Dur.</span><span "
                              "class=\"whole\">Duranium</span>"}));
        // The search's texts folded as Hullfinder folds them, and the
        // figures its conditions compare in every column with numbers (Hull,
        // Picture, Mass, Cargo, Fuel, Engines, Tech, Crew, Cost, the three
        // minerals and their total, cost per cargo room to two decimals or
        // none, Beams, Tubes, Bays, Builders and Races by their count); the
        // builders by number, the name whole in its tool tip and trimmed as
        // the link; the sort text where it is not the cell's own.
        QVERIFY(page.contains(QStringLiteral(
            "<tr data-card=\"hull-47\" data-hull=\"47\" data-races=\"2 5\" data-name=\"&lt;img "
            "src=x onerror=alert(1)&gt;  \" data-note=\"bio-scanner\" data-figures=\"47 0 147 3 0 "
            "0 0 0 1 0 0 0 0 0.33 0 0 0 2 2\"><td class=\"number\">47</td>"
            "<td class=\"long\" title=\"&lt;img src=x onerror=alert(1)&gt;\"><img "
            "src=\"data:image/png;base64,")));
        // The end of the same row: four cells for the four columns chosen, though data-figures
        // above holds all 19 figures whichever columns are shown.
        QVERIFY(page.contains(QStringLiteral(
            "alt=\"\"><a href=\"#hull-47\">&lt;img src=x onerror=alert(1)&gt;</a></td>"
            "<td class=\"number\">147</td><td class=\"number\">0</td></tr>")));
        QVERIFY(page.contains(QString::fromUtf8(
            "data-races=\"\" data-name=\"cafe \u20ac\" data-note=\"bio-scanner\" "
            "data-figures=\"3 0 103 0 0 0 0 0 0 0 0 0 0 - 0 0 0 0 0\"><td "
            "class=\"number\">3</td><td class=\"long\" title=\"CAF\u00c9 \u20ac\" "
            "data-sort=\"cafe \u20ac\"><a href=\"#hull-3\">")));
        QVERIFY(page.contains(QStringLiteral("<option value=\"5\">&lt;/option&gt;</option>")));
        QVERIFY(page.contains(QStringLiteral("<figcaption>Hull 3: CAF\u00c9 \u20ac</figcaption>"
                                             "<p class=\"failure\">No picture on this card: "
                                             "KAV203.BMP: damaged</p></figure>")));
    }

    // The names the search's conditions know, from the column description,
    // each to its place among a row's figures; none for a text column.
    void searchFieldKnowsTheConditionNames() {
        const QString page = hullfinder::CataloguePageText(TwoHulls({}));
        const QStringList attributes =
            Matches(page, QStringLiteral("<input type=\"search\"[^>]* data-columns=\"([^\"]*)\""));
        QCOMPARE(attributes.size(), 1);
        QString json = attributes.front();
        // The JSON stands in an attribute, so its quotes arrive as references and must be turned
        // back before it is parsed. A text that does not parse gives an empty object, and the
        // first name looked up below then fails.
        json.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        const QJsonObject names = QJsonDocument::fromJson(json.toUtf8()).object();
        // Places are counted from 0 in a row's data-figures: in hull 47's row place 8 is the cost,
        // 1, and place 13 is the cost per cargo room, 0.33. A short and a long name may share one
        // place, as "eng" and "engines" do.
        const std::pair<const char*, int> known[] = {
            {"hull", 0},    {"picture", 1},   {"mass", 2},        {"eng", 5},
            {"engines", 5}, {"dur", 9},       {"duranium", 9},    {"moly", 11},
            {"ore", 12},    {"totalore", 12}, {"cost/cargo", 13}, {"costpercargoroom", 13},
            {"cost", 8},    {"bays", 16},     {"builders", 17},   {"races", 18}};
        for (const auto& [name, place] : known) {
            // The default is -1 and not 0, since 0 is the place of "hull" and a missing name would
            // pass for it.
            QCOMPARE(names.value(QLatin1String(name)).toInt(-1), place);
        }
        for (const char* text : {"name", "cloak", "special", "race1", "beamweaponsline"}) {
            QVERIFY2(!names.contains(QLatin1String(text)), text);
        }
    }

    void sameHullsSameBytes() {
        const QString undated = hullfinder::CataloguePageText(TwoHulls({}));
        QCOMPARE(hullfinder::CataloguePageText(TwoHulls({})), undated);
        const QString dated = hullfinder::CataloguePageText(TwoHulls(QStringLiteral("2027-01-02")));
        const QString dateLine = QStringLiteral("<p>Made on 2027-01-02.</p>\n");
        // Checked before the removal below, which would take out every copy of the line and so
        // hide a second one.
        QCOMPARE(dated.count(dateLine), 1);
        QVERIFY(!undated.contains(QStringLiteral("Made on")));
        // The date line is the whole difference between the two pages. It is removed from a copy,
        // as remove() changes the string it is called on.
        QCOMPARE(QString(dated).remove(dateLine), undated);
        QVERIFY(undated.contains(QStringLiteral(
            "<p>From the game folder &lt;b&gt;Game &amp; co&lt;/b&gt;, by Hullfinder 9.9.</p>")));
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<QString>("errors");
        // The folder is missing as well, yet only the terminal is complained of, which proves the
        // order of the two checks.
        QTest::newRow("onto a terminal, before the folder is looked for")
            << QStringList{"--html", "/no/such/game"} << true
            << "Hullfinder: the web page is not written to a terminal; send it to a file: "
               "Hullfinder --html > hulls.html\n";
        QTest::newRow("no such folder") << QStringList{"--html", "/no/such/game"} << false
                                        << "Hullfinder: /no/such/game: folder not found\n";
        QTest::newRow("two folders") << QStringList{"--html", "a", "b"} << false
                                     << "Hullfinder: one game folder at most, but \"a\" and \"b\" "
                                        "were given; Usage: Hullfinder --html [--no-date] "
                                        "[GAMEFOLDER]\n";
        // The misspelt option stands before --html, and no folder is named. The command must stop
        // at the option without falling back on the program's own folder.
        QTest::newRow("an unknown option") << QStringList{"--no-dates", "--html"} << false
                                           << "Hullfinder: unknown option --no-dates; Usage: "
                                              "Hullfinder --html [--no-date] [GAMEFOLDER]\n";
    }

    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, terminal);
        QFETCH(QString, errors);
        std::vector<std::string> given;
        for (const QString& argument : arguments) {
            given.push_back(argument.toStdString());
        }
        // Even a faulty command line counts as asking for the page, so its fault is reported by
        // the page command.
        QVERIFY(hullfinder::AsksForPage(given));
        // Set if the command asks for the program's own folder. No row here may get that far:
        // either a folder is named or an error ends the run first.
        bool programFolderAsked = false;
        const hullfinder::PageOutcome outcome = hullfinder::RunPageCommand(
            given,
            [&programFolderAsked] {
                programFolderAsked = true;
                return std::string("/no/such/program/folder");
            },
            terminal, QStringLiteral("2027-01-02"));
        QCOMPARE(outcome.status, 1);
        QCOMPARE(QString::fromStdString(outcome.errors), errors);
        // On failure nothing goes to the output, so a file it is sent to holds no half page.
        QCOMPARE(outcome.output, std::string());
        QVERIFY(!programFolderAsked);
    }

    void onlyHtmlBeforeTheEndOfOptionsAsks() {
        // After "--" an argument is no longer an option, so "--html" is then only a name.
        QVERIFY(!hullfinder::AsksForPage({"--", "--html"}));
        QVERIFY(!hullfinder::AsksForPage({"game"}));
        QVERIFY(hullfinder::AsksForPage({"game", "--html"}));
    }

    void aDamagedGameWritesNothing() {
        const fixture::GameFolder game;
        game.writeStandardGame();
        // Written over the standard game's hull file, so it must come after writeStandardGame().
        // The other files stay good, and the message has to name this one.
        game.write("HULLSPEC.DAT", std::vector<std::byte>(100));
        const hullfinder::PageOutcome outcome = hullfinder::RunPageCommand(
            {"--html", game.folder()}, [] { return std::string(); }, false, {});
        QCOMPARE(outcome.status, 1);
        QCOMPARE(outcome.output, std::string());
        QVERIFY2(QString::fromStdString(outcome.errors)
                     .startsWith(QStringLiteral("Hullfinder: %1/HULLSPEC.DAT: ")
                                     .arg(QString::fromStdString(game.folder()))),
                 outcome.errors.c_str());
    }

    void pictureNotShownNamedInTheGameFolder() {
        const fixture::GameFolder game;
        game.writeStandardGame();
        // Two ways for a picture to fail: KAV201 is there but is no picture, KAV202 is gone.
        // Neither ends the run: the status stays 0 and each reason goes on its card.
        game.write("BMP/KAV201.BMP", fixture::TextBytes("not a picture"));
        game.remove("BMP/KAV202.BMP");
        const hullfinder::PageOutcome outcome = hullfinder::RunPageCommand(
            {"--html", game.folder()}, [] { return std::string(); }, false, {});
        QCOMPARE(outcome.status, 0);
        const QString page = QString::fromUtf8(outcome.output);
        QCOMPARE(Matches(page, QStringLiteral("<p class=\"failure\">(.*?)</p>")),
                 QStringList({"No picture on this card: BMP/KAV201.BMP: is not a BMP picture, or "
                              "a damaged one",
                              "No picture on this card: BMP/KAV202.BMP: file not found"}));
        // The reasons name the pictures from the game folder on, as in "BMP/KAV201.BMP", so the
        // full path appears nowhere on the page.
        QVERIFY(!page.contains(QString::fromStdString(game.folder())));
        // Their rows have no small picture; the next row has its own.
        QVERIFY(page.contains(QStringLiteral("title=\"HULL 1\" data-sort=\"hull 1\"><a ")));
        QVERIFY(page.contains(QStringLiteral("title=\"HULL 3\" data-sort=\"hull 3\"><img ")));
    }

    void theGamesPageSameBytesAgain() {
        const fixture::GameFolder game;
        fixture::WriteTrickyMarkupGame(game.dataDir());
        // Takes the options by value so that it can add the folder after them. The date is handed
        // over on each call, so a page without one shows that --no-date left it out.
        const auto page = [&game](std::vector<std::string> options) {
            options.push_back(game.folder());
            return hullfinder::RunPageCommand(
                options, [] { return std::string(); }, false, QStringLiteral("2027-01-02"));
        };
        const hullfinder::PageOutcome undated = page({"--html", "--no-date"});
        QCOMPARE(undated.status, 0);
        QCOMPARE(undated.errors, std::string());
        // The order of the options must not matter, down to the last byte.
        QCOMPARE(page({"--no-date", "--html"}).output, undated.output);
        const QString text = QString::fromUtf8(undated.output);
        QVERIFY(!text.contains(QStringLiteral("Made on")));
        // One card and one row for each hull, so the two counts must be equal.
        QCOMPARE(text.count(QStringLiteral("<figure class=\"card\"")), 105);
        QCOMPARE(text.count(QStringLiteral("<tr data-card=")), 105);
        for (const fixture::TrickyName& name : fixture::MarkupHullNames()) {
            // The number is filled in first and the name last. A per cent sign in a name is then
            // never taken for a place still to be filled.
            QVERIFY2(text.contains(QStringLiteral("<a href=\"#hull-%1\">%2</a>")
                                       .arg(name.hull)
                                       .arg(hullfinder::PageText(name.shown))),
                     qPrintable(name.shown));
        }
        QVERIFY(QString::fromUtf8(page({"--html"}).output)
                    .contains(QStringLiteral("<p>Made on 2027-01-02.</p>")));
    }
};

QTEST_MAIN(PageTest)
#include "page_test.moc"

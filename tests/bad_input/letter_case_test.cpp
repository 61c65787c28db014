// Game folders that hold a picture folder or a file twice, in two letter
// cases. The choice is fixed: a name that matches exactly wins (Ships reads
// its pictures through "BMP", Hullcard through "bmp", and Ships' start check
// looks for the first picture in "bmp"), then the name in capitals, then in
// lower case, otherwise the first match in byte order. In-process, the
// windows show which picture they took (the two differ in size); as
// processes, both programs run, and a damaged copy fails only the program
// that reads it. In a folder of thousands of other files whose game names
// are in capitals or in lower case, neither program lists a folder, at start
// or at a card change; in mixed case, Ships's load lists each folder once.

#include "bad_game.h"
#include "run_program.h"

#include "HULLCARD/frmHullcard.h"
#include "SHIPS/frmShipsList.h"
#include "folder_listings.h"
#include "formkit/failure.h"

#include <QLabel>
#include <QListWidget>
#include <QSet>
#include <QTest>

using badinput::Expectation;
using badinput::Fault;
using badinput::Game;

namespace {

QSize Standard(int n) {
    return {fixture::PictureWidth(n), fixture::PictureHeight(n)};
}

// The size of the other copy of picture n.
QSize Other(int n) {
    return Standard(n) + QSize(7, 5);
}

std::vector<std::byte> OtherPicture(int n) {
    const QSize size = Other(n);
    return fixture::BmpBytes(size.width(), size.height(), 40, 80, 120);
}

// A second picture folder "bmp" beside "BMP", every picture in the other size.
void AddLowerCaseFolder(const Game& game) {
    for (const int n : fixture::StandardPictureNumbers()) {
        game.write("bmp/KAV" + std::to_string(n) + ".BMP", OtherPicture(n));
    }
}

// The three game files again under their lower-case names, with other
// hull names.
void AddLowerCaseGameFiles(const Game& game) {
    std::vector<fixture::Hull> hulls;
    for (int n = 1; n <= 105; ++n) {
        fixture::Hull hull = fixture::StandardHull(n);
        hull.name = "OTHER " + std::to_string(n);
        hulls.push_back(hull);
    }
    game.write("hullspec.dat", fixture::HullFileBytes(hulls));
    game.write("truehull.dat", fixture::RaceSlotsBytes(fixture::StandardRaceSlots()));
    game.write("race.nm", fixture::RaceNamesBytes(fixture::StandardRaceNames()));
}

QString HullName(const char* name) {
    return QString::fromLatin1(name).leftJustified(30, u' ');
}

struct Shown {
    QStringList failures;
    QSize sim;  // Ships: race 1's first picture
    QSize ship; // the card's hull picture
    QString hull;
};

QStringList& Failures() {
    static QStringList failures;
    return failures;
}

Shown ShipsShows(const std::string& folder) {
    Failures().clear();
    formkit::ClearFailure();
    ships::frmShipsList form(folder);
    formkit::RunHandler([&] { form.Form_Load(); });
    return {Failures(), form.imgSim->pixmap().size(), form.card().imgShip->pixmap().size(),
            form.card().lblHull->text()};
}

Shown HullcardShows(const std::string& folder) {
    Failures().clear();
    formkit::ClearFailure();
    hullcard::frmHullcard form(folder, "1");
    formkit::RunHandler([&] { form.Form_Load(); });
    return {Failures(), {}, form.card().imgShip->pixmap().size(), form.card().lblHull->text()};
}

enum class NameCase { Capitals, Lower, Mixed };

// `file` (a path in capitals) in that case; mixed: each part's first letter
// and each letter after a point in capitals, the rest in lower case
// (Hullspec.Dat, Bmp/Kav1.Bmp).
std::string InCase(const std::string& file, NameCase nameCase) {
    QString name = QString::fromStdString(file);
    if (nameCase != NameCase::Capitals) {
        name = name.toLower();
    }
    if (nameCase == NameCase::Mixed) {
        for (qsizetype i = 0; i < name.size(); ++i) {
            if (i == 0 || name[i - 1] == '/' || name[i - 1] == '.') {
                name[i] = name[i].toUpper();
            }
        }
    }
    return name.toStdString();
}

// The standard game with every name in one case, and `others` more files
// beside the game files and beside the pictures, as a player's copied game
// folder holds turn files and pictures of its own.
void WriteGameAmongOthers(const fixture::GameFolder& game, NameCase nameCase, int others) {
    const auto name = [nameCase](const std::string& file) { return InCase(file, nameCase); };
    std::vector<fixture::Hull> hulls = fixture::StandardHulls();
    game.write(name("HULLSPEC.DAT"), fixture::HullFileBytes(hulls));
    game.write(name("TRUEHULL.DAT"), fixture::RaceSlotsBytes(fixture::StandardRaceSlots()));
    game.write(name("RACE.NM"), fixture::RaceNamesBytes(fixture::StandardRaceNames()));
    for (const int n : fixture::StandardPictureNumbers()) {
        game.write(name("BMP/KAV" + std::to_string(n) + ".BMP"), fixture::PictureBytes(n));
    }
    for (int n = 0; n < others; ++n) {
        game.write(name("PLAYER" + std::to_string(n % 11 + 1) + ".T" + std::to_string(n)), {});
        game.write(name("BMP/KAV" + std::to_string(1000 + n) + ".BMP"), {});
    }
}

} // namespace

class LetterCaseTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowsChoose_data();
    void windowsChoose();
    void programsRun_data();
    void programsRun();
    void cardChangesListNoFolder_data();
    void cardChangesListNoFolder();
    void mixedCaseLoadListsEachFolderOnce();

private:
    formkit::FailureReporter previous_;
};

void LetterCaseTest::initTestCase() {
    previous_ = formkit::SetFailureReporter(
        [](const QString&, const QString& message) { Failures().append(message); });
}

void LetterCaseTest::cleanupTestCase() {
    formkit::SetFailureReporter(previous_);
    formkit::ClearFailure();
}

void LetterCaseTest::windowsChoose_data() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QSize>("shipsSim");
    QTest::addColumn<QSize>("shipsShip");
    QTest::addColumn<QSize>("hullcardShip");
    QTest::addColumn<QString>("hull");

    const QString hull1 = HullName("HULL 1");
    QTest::newRow("BMP and bmp: Ships takes BMP, Hullcard bmp")
        << Fault{AddLowerCaseFolder} << Standard(21) << Standard(201) << Other(201) << hull1;
    QTest::newRow("only bmp: both take it") << Fault{[](const Game& g) {
        AddLowerCaseFolder(g);
        g.remove("BMP");
    }} << Other(21) << Other(201) << Other(201)
                                            << hull1;
    QTest::newRow("KAV201.BMP and kav201.bmp: both take KAV201.BMP")
        << Fault{[](const Game& g) { g.write("BMP/kav201.bmp", OtherPicture(201)); }}
        << Standard(21) << Standard(201) << Standard(201) << hull1;
    QTest::newRow("Kav201.bmp and kAV201.BMP, no exact name: both take Kav201.bmp")
        << Fault{[](const Game& g) {
               g.remove("BMP/KAV201.BMP");
               g.write("BMP/kAV201.BMP", OtherPicture(201));
               g.write("BMP/Kav201.bmp", fixture::BmpBytes(33, 22, 1, 2, 3));
           }}
        << Standard(21) << QSize(33, 22) << QSize(33, 22) << hull1;
    QTest::newRow("kav201.bmp and Kav201.Bmp, no exact name: both take kav201.bmp")
        << Fault{[](const Game& g) {
               g.remove("BMP/KAV201.BMP");
               g.write("BMP/Kav201.Bmp", OtherPicture(201));
               g.write("BMP/kav201.bmp", fixture::BmpBytes(33, 22, 1, 2, 3));
           }}
        << Standard(21) << QSize(33, 22) << QSize(33, 22) << hull1;
    QTest::newRow("HULLSPEC.DAT beside hullspec.dat: both take HULLSPEC.DAT")
        << Fault{AddLowerCaseGameFiles} << Standard(21) << Standard(201) << Standard(201) << hull1;
    QTest::newRow("game files only in lower case: both take them") << Fault{[](const Game& g) {
        AddLowerCaseGameFiles(g);
        g.remove("HULLSPEC.DAT");
        g.remove("TRUEHULL.DAT");
        g.remove("RACE.NM");
    }} << Standard(21) << Standard(201) << Standard(201) << HullName("OTHER 1");
}

void LetterCaseTest::windowsChoose() {
    QFETCH(Fault, fault);
    QFETCH(QSize, shipsSim);
    QFETCH(QSize, shipsShip);
    QFETCH(QSize, hullcardShip);
    QFETCH(QString, hull);

    const Game game;
    fault.apply(game);

    const Shown ships = ShipsShows(game.folder());
    QCOMPARE(ships.failures, QStringList());
    QCOMPARE(ships.sim, shipsSim);
    QCOMPARE(ships.ship, shipsShip);
    QCOMPARE(ships.hull, hull);

    const Shown hullcard = HullcardShows(game.folder());
    QCOMPARE(hullcard.failures, QStringList());
    QCOMPARE(hullcard.ship, hullcardShip);
    QCOMPARE(hullcard.hull, hull);
}

void LetterCaseTest::programsRun_data() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Expectation>("expected");

    const QString damaged = QStringLiteral("is not a BMP picture, or a damaged one");
    const auto bad = [](const char* name) {
        const std::string path = name;
        return [path](const Game& g) { g.write(path, badinput::RandomBytes(500)); };
    };
    struct Case {
        const char* what;
        Fault fault;
        Expectation ships;
        Expectation hullcard;
    };
    const Case cases[] = {
        {"BMP and bmp", {AddLowerCaseFolder}, Expectation::Window(), Expectation::Window()},
        // Ships looks for its first picture in "bmp" before anything else,
        // and reads its pictures from "BMP": without bmp/KAV1.BMP it ends
        // silently, full as BMP/ may be; bmp/KAV1.BMP alone lets it start.
        {"BMP and bmp, bmp/KAV1.BMP missing",
         {[](const Game& g) {
             AddLowerCaseFolder(g);
             g.remove("bmp/KAV1.BMP");
         }},
         Expectation::SilentEnd(),
         Expectation::Window()},
        {"BMP and bmp, BMP/KAV1.BMP missing",
         {[](const Game& g) {
             AddLowerCaseFolder(g);
             g.remove("BMP/KAV1.BMP");
         }},
         Expectation::Window(),
         Expectation::Window()},
        {"BMP and bmp, BMP/KAV201.BMP damaged",
         {[bad](const Game& g) {
             AddLowerCaseFolder(g);
             bad("BMP/KAV201.BMP")(g);
         }},
         Expectation::Failure(QStringLiteral("BMP/KAV201.BMP"), {damaged}),
         Expectation::Window()},
        {"BMP and bmp, bmp/KAV201.BMP damaged",
         {[bad](const Game& g) {
             AddLowerCaseFolder(g);
             bad("bmp/KAV201.BMP")(g);
         }},
         Expectation::Window(),
         Expectation::Failure(QStringLiteral("bmp/KAV201.BMP"), {damaged})},
        {"KAV201.BMP damaged beside a good kav201.bmp",
         {[bad](const Game& g) {
             g.write("BMP/kav201.bmp", OtherPicture(201));
             bad("BMP/KAV201.BMP")(g);
         }},
         Expectation::Failure(QStringLiteral("BMP/KAV201.BMP"), {damaged}),
         Expectation::Failure(QStringLiteral("BMP/KAV201.BMP"), {damaged})},
        {"Kav201.bmp damaged beside a good kAV201.BMP, no exact name",
         {[bad](const Game& g) {
             g.remove("BMP/KAV201.BMP");
             g.write("BMP/kAV201.BMP", OtherPicture(201));
             bad("BMP/Kav201.bmp")(g);
         }},
         Expectation::Failure(QStringLiteral("BMP/Kav201.bmp"), {damaged}),
         Expectation::Failure(QStringLiteral("BMP/Kav201.bmp"), {damaged})},
        {"hullspec.dat empty beside a good HULLSPEC.DAT",
         {[](const Game& g) {
             AddLowerCaseGameFiles(g);
             g.write("hullspec.dat", {});
         }},
         Expectation::Window(),
         Expectation::Window()},
        {"only hullspec.dat, and it empty",
         {[](const Game& g) {
             g.remove("HULLSPEC.DAT");
             g.write("hullspec.dat", {});
         }},
         Expectation::Failure(
             QStringLiteral("hullspec.dat"),
             {QStringLiteral(
                 "file too short for hull 1: it needs 60 bytes and holds 0; the file holds "
                 "no hull")}),
         Expectation::Failure(
             QStringLiteral("hullspec.dat"),
             {QStringLiteral(
                 "file too short for hull 1: it needs 60 bytes and holds 0; the file holds "
                 "no hull")})},
    };
    for (const Case& c : cases) {
        QTest::newRow(qPrintable(QStringLiteral("Ships: ") + QString::fromLatin1(c.what)))
            << c.fault << QStringLiteral("Ships") << QStringList{} << c.ships;
        QTest::newRow(qPrintable(QStringLiteral("Hullcard 1: ") + QString::fromLatin1(c.what)))
            << c.fault << QStringLiteral("Hullcard") << QStringList{QStringLiteral("1")}
            << c.hullcard;
    }
}

void LetterCaseTest::programsRun() {
    QFETCH(Fault, fault);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(Expectation, expected);

    const Game game;
    fault.apply(game);
    game.install(program);
    badinput::RunSettings settings;
    settings.arguments = arguments;
    const QString problem = badinput::RunAndCheck(game, program, settings, expected);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void LetterCaseTest::cardChangesListNoFolder_data() {
    QTest::addColumn<bool>("lowerCase");

    QTest::newRow("lower case") << true;
    QTest::newRow("capitals") << false;
}

// Seen by the kernel: neither the game folder nor the picture folder is
// opened for a listing, by Ships's start, ten card changes after it, or
// Hullcard's start.
void LetterCaseTest::cardChangesListNoFolder() {
    QFETCH(bool, lowerCase);
    const fixture::GameFolder game;
    WriteGameAmongOthers(game, lowerCase ? NameCase::Lower : NameCase::Capitals, 3000);
    const std::string pictures = game.pathOf(lowerCase ? "bmp" : "BMP");
    fixture::FolderListings listings({game.folder(), pictures});
    QVERIFY(listings.watching());
    Failures().clear();
    formkit::ClearFailure();

    ships::frmShipsList form(game.folder());
    formkit::RunHandler([&] { form.Form_Load(); });
    const QStringList atStart = listings.opened();
    QSet<QString> hulls = {form.card().lblHull->text()};
    int changes = 0;
    for (int race = 1; race <= 11 && changes < 10; ++race) {
        formkit::RunHandler([&] { form.lstRace->setCurrentRow(race - 1); });
        changes += race > 1 ? 1 : 0;
        for (int row = 1; row < form.lstShips->count() && changes < 10; ++row, ++changes) {
            formkit::RunHandler([&] { form.lstShips->setCurrentRow(row); });
            hulls.insert(form.card().lblHull->text());
        }
        hulls.insert(form.card().lblHull->text());
    }
    const QStringList atChanges = listings.opened();
    const Shown hullcard = HullcardShows(game.folder());

    QCOMPARE(Failures(), QStringList());
    QCOMPARE(changes, 10);
    QVERIFY(hulls.size() > 5); // the cards did change
    QVERIFY(!form.card().imgShip->pixmap().isNull());
    QCOMPARE(hullcard.hull, HullName("HULL 1"));
    QCOMPARE(atStart, QStringList());
    QCOMPARE(atChanges, QStringList());
    QCOMPARE(listings.opened(), QStringList());
}

// Names in mixed case need a listing each; Ships's load, with its 130 reads,
// lists the game folder and the picture folder once each, and still shows
// what the files hold.
void LetterCaseTest::mixedCaseLoadListsEachFolderOnce() {
    const fixture::GameFolder game;
    WriteGameAmongOthers(game, NameCase::Mixed, 300);
    const std::string pictures = game.pathOf("Bmp");
    fixture::FolderListings listings({game.folder(), pictures});
    QVERIFY(listings.watching());

    const Shown ships = ShipsShows(game.folder());

    QCOMPARE(ships.failures, QStringList());
    QCOMPARE(ships.hull, HullName("HULL 1"));
    QCOMPARE(ships.ship, Standard(201));
    QCOMPARE(listings.opened(), (QStringList{QString::fromStdString(game.folder()),
                                             QString::fromStdString(pictures)}));
}

QTEST_MAIN(LetterCaseTest)
#include "letter_case_test.moc"

// Both programs on game folders with one damaged game file each: missing,
// unreadable, a folder, empty, cut short, a FIFO or a broken symlink; and
// Hullcard on hull numbers past the hull file or past 16 bits. Every failing
// run ends with status 1 and one line naming the file by its real path, and
// no run changes the game folder.

#include "bad_game.h"
#include "run_program.h"

#include <QTest>

#include <unistd.h>

using badinput::Account;
using badinput::Expectation;
using badinput::Fault;
using badinput::Game;

namespace {

// The damage sizes and expected reasons for one data file. The reasons go into the expected
// failure line word for word, so a change to the programs' messages has to be repeated here.
struct GameFile {
    const char* name;
    std::size_t cutTo;    // a size that ends inside what the programs need
    const char* empty;    // the reason for the empty file
    const char* cutShort; // the reason for the file cut to `cutTo`
    // The same for Hullcard, when its first read of the file differs: Ships
    // lists the races one name at a time, Hullcard's card reads all eleven
    // short names at once.
    const char* hullcardEmpty = nullptr;
    const char* hullcardCutShort = nullptr;
};

// The first two sizes stop one byte short: 59 of the 60 bytes of a hull record, 439 of the 440 of
// the table. For RACE.NM, the needs of 562 bytes for race 1 and 682 for race 11 fit 12 bytes a
// race, so 680 leaves ten names whole and cuts into the eleventh.
constexpr GameFile kGameFiles[] = {
    {"HULLSPEC.DAT", 59,
     "file too short for hull 1: it needs 60 bytes and holds 0; the file holds no hull",
     "file too short for hull 1: it needs 60 bytes and holds 59; the file holds no hull"},
    {"TRUEHULL.DAT", 439, "file too short for the race hull table: it needs 440 bytes and holds 0",
     "file too short for the race hull table: it needs 440 bytes and holds 439"},
    {"RACE.NM", 680, "file too short for the name of race 1: it needs 562 bytes and holds 0",
     "file too short for the name of race 11: it needs 682 bytes and holds 680",
     "file too short for the short race names: it needs 682 bytes and holds 0",
     "file too short for the short race names: it needs 682 bytes and holds 680"},
};

// Who runs a row: this account; this account only when file modes bind it
// (not root); or the unprivileged account (only root can switch to it).
enum Runner { kMe, kMeNotRoot, kNobody };

struct Program {
    const char* name;
    QStringList arguments;
};

// Hull n sits at index n - 1. A count below 105 makes a hull file that ends early but on a record
// boundary.
std::vector<fixture::Hull> StandardHulls(int count) {
    std::vector<fixture::Hull> hulls;
    for (int n = 1; n <= count; ++n) {
        hulls.push_back(fixture::StandardHull(n));
    }
    return hulls;
}

} // namespace

// Qt Test calls damagedGame once for each row that damagedGame_data adds, and each call builds a
// fresh game, so no fault carries over to the next row.
class GameFilesTest : public QObject {
    Q_OBJECT

private slots:
    void damagedGame_data();
    void damagedGame();
};

// The column names and types must match the QFETCH lines of damagedGame, and their order must
// match the values streamed in by the two row helpers below.
void GameFilesTest::damagedGame_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("runner");
    QTest::addColumn<Expectation>("expected");

    // Both programs get the same rows. Hullcard shows hull 1, so damage to the first hull reaches
    // it too.
    const Program programs[] = {{"Ships", {}}, {"Hullcard", {QStringLiteral("1")}}};

    for (const Program& program : programs) {
        const QString p = QString::fromLatin1(program.name);
        const auto row = [&](const QString& what, const Fault& fault, const Expectation& expected,
                             int runner = kMe) {
            QTest::newRow(qPrintable(p + QStringLiteral(": ") + what))
                << p << program.arguments << fault << runner << expected;
        };
        for (const GameFile& file : kGameFiles) {
            const std::string name = file.name;
            const QString f = QString::fromLatin1(file.name);
            // The faults run later, from damagedGame, when this loop is long over; they therefore
            // capture the name by value.
            row(f + QStringLiteral(" missing"), {[name](const Game& g) { g.remove(name); }},
                Expectation::Failure(f, {badinput::kNotFoundHere}));
            const Fault unreadable{[name](const Game& g) { g.makeUnreadable(name); }};
            const Expectation denied = Expectation::Failure(
                f, {QStringLiteral("cannot be opened for reading: Permission denied")});
            // The same fault gets two rows because file modes do not bind root: this one is
            // skipped for root, and the next is skipped where the program cannot be run as the
            // unprivileged account.
            row(f + QStringLiteral(" not readable"), unreadable, denied, kMeNotRoot);
            row(f + QStringLiteral(" not readable, unprivileged run"), unreadable, denied, kNobody);
            row(f + QStringLiteral(" is a folder"), {[name](const Game& g) { g.makeFolder(name); }},
                Expectation::Failure(f, {QStringLiteral("is a folder, not a file")}));
            const bool hullcard = p == QLatin1String("Hullcard");
            // For an empty RACE.NM, Ships is expected to miss the 562 bytes of race 1 and Hullcard
            // the 682 of all the short names. The other two files leave the Hullcard fields null,
            // so both programs share one reason.
            const char* empty =
                hullcard && file.hullcardEmpty != nullptr ? file.hullcardEmpty : file.empty;
            const char* cutShort = hullcard && file.hullcardCutShort != nullptr
                                       ? file.hullcardCutShort
                                       : file.cutShort;
            row(f + QStringLiteral(" empty"), {[name](const Game& g) { g.write(name, {}); }},
                Expectation::Failure(f, {QString::fromLatin1(empty)}));
            const std::size_t size = file.cutTo;
            row(f + QStringLiteral(" cut to %1 bytes").arg(size),
                {[name, size](const Game& g) { g.cut(name, size); }},
                Expectation::Failure(f, {QString::fromLatin1(cutShort)}));
            row(f + QStringLiteral(" is a FIFO"), {[name](const Game& g) { g.makeFifo(name); }},
                Expectation::Failure(f, {QStringLiteral("is not an ordinary file")}));
            // The link exists but can never be resolved, so the reason is the system's loop error
            // and not a missing file.
            row(f + QStringLiteral(" is a symlink to itself"),
                {[name](const Game& g) { g.makeSymlink(name, name); }},
                Expectation::Failure(f, {QStringLiteral("cannot be opened for reading: Too many "
                                                        "levels of symbolic links")}));
            // Opening a link without a target fails like opening a missing file, so the same
            // reason is expected, under the link's name and not that of GONE.DAT.
            row(f + QStringLiteral(" is a broken symlink"),
                {[name](const Game& g) { g.makeSymlink(name, "GONE.DAT"); }},
                Expectation::Failure(f, {badinput::kNotFoundHere}));
        }

        // One byte below the 682 needed: only the last byte of race 11's name is absent, which
        // must still count as too short.
        row(QStringLiteral("RACE.NM of 681 bytes"), {[](const Game& g) { g.cut("RACE.NM", 681); }},
            Expectation::Failure(
                QStringLiteral("RACE.NM"),
                {p == QLatin1String("Hullcard")
                     ? QStringLiteral("file too short for the short race names: it needs 682 bytes "
                                      "and holds 681")
                     : QStringLiteral(
                           "file too short for the name of race 11: it needs 682 bytes and holds "
                           "681")}));
        row(QStringLiteral("RACE.NM cut to exactly 682 bytes works"), {[](const Game& g) {
                std::vector<std::byte> bytes = g.bytesOf("RACE.NM");
                // Brings the file to 700 bytes first, whatever its usual length, because cut
                // throws on a file shorter than the size asked for. The 682 bytes left are exactly
                // enough.
                bytes.resize(700, std::byte{'Z'});
                g.write("RACE.NM", bytes);
                g.cut("RACE.NM", 682);
            }},
            Expectation::Window());
        row(QStringLiteral("RACE.NM with bytes past the names works"), {[](const Game& g) {
                std::vector<std::byte> bytes = g.bytesOf("RACE.NM");
                bytes.resize(1000, std::byte{'Z'});
                g.write("RACE.NM", bytes);
            }},
            Expectation::Window());
        // One byte more than the 440 of the table: surplus bytes must not be taken for damage.
        row(QStringLiteral("TRUEHULL.DAT with bytes past the table works"), {[](const Game& g) {
                std::vector<std::byte> bytes = g.bytesOf("TRUEHULL.DAT");
                bytes.resize(441, std::byte{0});
                g.write("TRUEHULL.DAT", bytes);
            }},
            Expectation::Window());
        // Ships lists the hulls race 1 builds; Hullcard only colours the races.
        const bool ships = p == QLatin1String("Ships");
        const QString past105 =
            QStringLiteral("race 1, slot 1 holds hull 106, but hulls run from 1 to 105");
        row(QStringLiteral("TRUEHULL.DAT: race 1 builds hull 106"), {[](const Game& g) {
                fixture::RaceSlots table = fixture::StandardRaceSlots();
                // 106 is the first number past the 105 hulls, put where the message reports it:
                // race 1, slot 1.
                table[1][1] = 106;
                g.write("TRUEHULL.DAT", fixture::RaceSlotsBytes(table));
            }},
            ships ? Expectation::Failure(QStringLiteral("TRUEHULL.DAT"), {past105})
                  : Expectation::Window());
        row(QStringLiteral("truehull.dat in lower case: race 1 builds hull 106"),
            {[](const Game& g) {
                fixture::RaceSlots table = fixture::StandardRaceSlots();
                table[1][1] = 106;
                // The good file in capitals must go, since it would be chosen over the lower-case
                // one and hide the fault. The expected line then carries the spelling found in the
                // folder.
                g.remove("TRUEHULL.DAT");
                g.write("truehull.dat", fixture::RaceSlotsBytes(table));
            }},
            ships ? Expectation::Failure(QStringLiteral("truehull.dat"), {past105})
                  : Expectation::Window());
        // A hull record that names a picture the game does not have.
        for (const int picture : {32767, 0, -1}) {
            row(QStringLiteral("hull 1 names picture %1").arg(picture), {[picture](const Game& g) {
                    std::vector<fixture::Hull> hulls = StandardHulls(105);
                    // hulls[0] is hull 1, which both programs show at start. The values are the
                    // largest a 16-bit field holds, zero and a negative one; each goes into the
                    // file name as it is, so -1 asks for BMP/KAV-1.BMP. A missing picture gets the
                    // short reason, without the hint about the game folder.
                    hulls[0].picture = static_cast<std::int16_t>(picture);
                    g.write("HULLSPEC.DAT", fixture::HullFileBytes(hulls));
                }},
                Expectation::Failure(QStringLiteral("BMP/KAV%1.BMP").arg(picture),
                                     {QStringLiteral("file not found")}));
        }
        // Ships reads every hull's name at once; Hullcard reads only its own.
        const Fault hulls104{[](const Game& g) {
            // 104 records of 60 bytes make 6240, while hull 105 would need 6300. Hullcard still
            // opens its window because hull 1 is present.
            g.write("HULLSPEC.DAT", fixture::HullFileBytes(StandardHulls(104)));
        }};
        row(QStringLiteral("HULLSPEC.DAT of 104 records"), hulls104,
            p == QLatin1String("Ships")
                ? Expectation::Failure(
                      QStringLiteral("HULLSPEC.DAT"),
                      {QStringLiteral("file too short for hull 105: it needs 6300 bytes and "
                                      "holds 6240; the file holds 104 hulls, 1 to 104")})
                : Expectation::Window());
    }

    // Hull numbers past the hull file's last record, and past 16 bits.
    const auto hullcard = [&](const QString& argument, const Fault& fault,
                              const Expectation& expected, const QString& what) {
        // The suffix `what` keeps row names apart when an argument occurs more than once, as 99999
        // does.
        QTest::newRow(qPrintable(QStringLiteral("Hullcard ") + argument + what))
            << QStringLiteral("Hullcard") << QStringList{argument} << fault << int{kMe} << expected;
    };
    // A fault that does nothing, since calling an empty std::function would throw.
    const Fault none{[](const Game&) {}};
    const auto tooShort = [](const QString& reason) {
        return Expectation::Failure(QStringLiteral("HULLSPEC.DAT"), {reason});
    };
    // The first number past the file: hull 106 ends at 106 x 60 = 6360 bytes, and the file holds
    // 105 x 60 = 6300.
    hullcard(
        QStringLiteral("106"), none,
        tooShort(QStringLiteral("file too short for hull 106: it needs 6360 bytes and holds 6300; "
                                "the file holds 105 hulls, 1 to 105")),
        {});
    hullcard(QStringLiteral("3000"), none,
             tooShort(QStringLiteral(
                 "file too short for hull 3000: it needs 180000 bytes and holds 6300; the file "
                 "holds 105 hulls, 1 to 105")),
             {});
    // The largest signed 16-bit number is still a matter of file length, not overflow: 32767 x 60
    // = 1966020 bytes.
    hullcard(QStringLiteral("32767"), none,
             tooShort(QStringLiteral(
                 "file too short for hull 32767: it needs 1966020 bytes and holds 6300; the file "
                 "holds 105 hulls, 1 to 105")),
             {});
    hullcard(
        QStringLiteral("105"), {[](const Game& g) {
            g.write("HULLSPEC.DAT", fixture::HullFileBytes(StandardHulls(104)));
        }},
        tooShort(QStringLiteral("file too short for hull 105: it needs 6300 bytes and holds 6240; "
                                "the file holds 104 hulls, 1 to 104")),
        QStringLiteral(", HULLSPEC.DAT of 104 records"));
    // 99999 and -40000 lie outside -32768 to 32767, so the number itself is refused.
    hullcard(QStringLiteral("99999"), none, Expectation::Mentions(QStringLiteral("overflow")), {});
    hullcard(QStringLiteral("-40000"), none, Expectation::Mentions(QStringLiteral("overflow")), {});
    // With the hull file gone too, overflow is still the expected message: the bad number has to
    // be reported ahead of the missing file.
    hullcard(QStringLiteral("99999"), {[](const Game& g) { g.remove("HULLSPEC.DAT"); }},
             Expectation::Mentions(QStringLiteral("overflow")),
             QStringLiteral(", HULLSPEC.DAT missing as well"));
}

void GameFilesTest::damagedGame() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(Fault, fault);
    QFETCH(int, runner);
    QFETCH(Expectation, expected);

    // kMe and kMeNotRoot both run as this account; they differ only in the skip for root below.
    const Account runAs = runner == kNobody ? Account::Unprivileged : Account::Mine;
    if (runner == kMeNotRoot && ::geteuid() == 0) {
        QSKIP("root reads a file whatever its mode; the unprivileged row runs this fault");
    }

    Game game;
    // The fault goes in before the program, and both before RunAndCheck takes its first snapshot.
    fault.apply(game);
    const std::string installed = game.install(program);
    if (runAs == Account::Unprivileged) {
        badinput::OpenToEveryone(game.folder());
        QString why;
        // Asked only after the install, because the check needs the copied program. An account
        // that cannot be used skips the row instead of failing it.
        if (!badinput::CanRunUnprivileged(installed, why)) {
            QSKIP(qPrintable(QStringLiteral("no unprivileged run: ") + why));
        }
    }

    badinput::RunSettings settings;
    settings.arguments = arguments;
    settings.account = runAs;
    const QString problem = badinput::RunAndCheck(game, program, settings, expected);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// No GUI application is needed here, as the windows belong to the programs, which run as processes
// of their own.
QTEST_GUILESS_MAIN(GameFilesTest)
#include "game_files_test.moc"

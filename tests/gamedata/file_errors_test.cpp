// Game files that cannot be used: each read fails with a GameDataError that
// names the file really tried, says what is wrong and tells its kind. Reads
// write nothing.

#include "gamedata/failure_wording.h"
#include "gamedata/file_bytes.h"
#include "gamedata/hull_record.h"
#include "gamedata/paths.h"
#include "gamedata/race_hull_table.h"
#include "gamedata/race_names.h"

#include "game_folder.h"
#include "gamedata_checks.h"
#include "overstated_file.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using checks::ErrorOf;
using checks::Filled;
using checks::Kind;
using checks::Q;
using gamedata::ErrorKind;

// Puts missing, short, unreadable or size-overstating files into a game folder, reads them through
// the gamedata loaders and checks the GameDataError that results. Data rows carry a reader number,
// which Read turns into a loader call and FileOf into a file name, so both switches have to follow
// the Reader enum. ErrorOf hands the error back as an optional, and CheckNamesFile checks its path
// and the layout of what(). Other tests cover the advice WordFailure adds, the byte readers, and,
// through Snapshot, that reading leaves the folder unchanged.
Q_DECLARE_METATYPE(gamedata::ErrorKind)
Q_DECLARE_METATYPE(gamedata::FailurePlace)

namespace {

// Rows write int{Hull} and the like because QTest compares a value's type with its column's, and
// the column is int.
enum Reader { Hull, RaceTable, RaceNames, AllRaceNames };

const char* FileOf(int reader) {
    switch (reader) {
    case Hull:
        return "HULLSPEC.DAT";
    case RaceTable:
        return "TRUEHULL.DAT";
    default: // RaceNames, AllRaceNames
        return "RACE.NM";
    }
}

// Reads through one of the readers: hull `a`, the name of race `a` of kind
// `b`, or the eleven short names.
void Read(int reader, const std::string& dataDir, int a, int b) {
    switch (reader) {
    case Hull:
        // The cast loses nothing as long as rows stay within 16 bits; they use -32768 to 32767.
        gamedata::LoadHull(dataDir, static_cast<std::int16_t>(a));
        break;
    case RaceTable:
        // Takes no hull or race, so `a` and `b` are ignored here, as they are for the eleven short
        // names below.
        gamedata::ReadRaceHullTable(dataDir);
        break;
    case RaceNames:
        gamedata::RaceName(dataDir, a, Kind(b));
        break;
    default:
        gamedata::RaceNames(dataDir, gamedata::kShortRaceName);
        break;
    }
}

// True when `text` holds `number` as a number of its own, not as part of a longer one.
bool HasNumber(const QString& text, long long number) {
    // The lookbehind refuses a digit or minus sign before the number, the lookahead a digit after
    // it. So 60 is not found in "6360", "600" or "-60", while -60 is found in "hull -60".
    const QRegularExpression pattern("(?<![-\\d])" + QString::number(number) + "(?!\\d)");
    return pattern.match(text).hasMatch();
}

// Checks that the error names `path` and that what() is "<path>: <reason>",
// followed by "; <advice>" when there is advice.
void CheckNamesFile(const gamedata::GameDataError& error, const std::string& path) {
    // A failing QCOMPARE returns from this helper only: the test is marked as failed, but the
    // caller carries on with its own checks.
    QCOMPARE(Q(error.path()), Q(path));
    const std::string advice = error.advice().empty() ? "" : "; " + error.advice();
    QCOMPARE(QString::fromStdString(error.what()), Q(path + ": " + error.reason() + advice));
}

// Every entry under `root` with its kind, bytes and modification time.
std::map<std::string, std::string> Snapshot(const std::string& root) {
    // Keyed by relative path and sorted, so two snapshots compare equal whatever order the file
    // system lists the entries in.
    std::map<std::string, std::string> entries;
    const auto stamp = [](const fs::path& p) {
        return std::to_string(fs::last_write_time(p).time_since_epoch().count());
    };
    // The iterator does not yield the root itself. Its time is worth keeping because it changes
    // when an entry is made or removed directly inside it.
    entries["."] = stamp(root);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = fs::relative(entry.path(), root).string();
        if (entry.is_directory()) {
            // The trailing slash makes a folder differ from a file of the same name.
            entries[name + "/"] = stamp(entry.path());
        } else {
            std::ifstream in(entry.path(), std::ios::binary);
            // Holding the bytes besides the time catches a rewrite that leaves the time as it was.
            entries[name] =
                stamp(entry.path()) + " " + std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return entries;
}

} // namespace

// QTest runs the slots in declared order and pairs each test with its _data slot by name. Tests
// that need files build their own GameFolder, so none depends on what an earlier one wrote.
class FileErrorsTest : public QObject {
    Q_OBJECT

private slots:
    void unusableFile_data();
    void unusableFile();
    void fileTooShort_data();
    void fileTooShort();
    void remedyAfterTheCause_data();
    void remedyAfterTheCause();
    void missingPictureHasNoDataFileRemedy();
    void remedyAtStart_data();
    void remedyAtStart();
    void otherFailuresAsTheyAre();
    void sizeThatOverstates_data();
    void sizeThatOverstates();
    void wholeFileThatOverstatesItsSize();
    void hullNumberNotAboveZero_data();
    void hullNumberNotAboveZero();
    void readFileBytes_data();
    void readFileBytes();
    void readWholeFile_data();
    void readWholeFile();
    void readsWriteNothing();
};

void FileErrorsTest::unusableFile_data() {
    QTest::addColumn<int>("reader");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("reasonPart");
    QTest::addColumn<ErrorKind>("kind");

    // Three readers with four problems each give 12 rows; the two rows after the loop damage the
    // folder instead of the file.
    for (const int reader : {Hull, RaceTable, RaceNames}) {
        const QString file = FileOf(reader);
        QTest::addRow("%s missing", qPrintable(file)) << reader << "missing"
                                                      << "not found" << ErrorKind::Missing;
        QTest::addRow("%s is a folder", qPrintable(file)) << reader << "folder"
                                                          << "folder" << ErrorKind::Unreadable;
        // Opening a FIFO for reading normally waits for a writer, so a reader that did not look at
        // the kind of file first could hang here.
        QTest::addRow("%s is a FIFO", qPrintable(file))
            << reader << "fifo"
            << "not an ordinary file" << ErrorKind::Unreadable;
        QTest::addRow("%s unreadable", qPrintable(file)) << reader << "unreadable"
                                                         << "permission" << ErrorKind::Unreadable;
    }
    QTest::newRow("data folder missing") << int{Hull} << "no data folder"
                                         << "not found" << ErrorKind::Missing;
    // The path becomes PLAIN/RACE.NM, below an ordinary file. That counts as missing, not as
    // unreadable.
    QTest::newRow("data folder is a file") << int{RaceNames} << "data folder is a file"
                                           << "not found" << ErrorKind::Missing;
}

void FileErrorsTest::unusableFile() {
    QFETCH(int, reader);
    QFETCH(QString, problem);
    QFETCH(QString, reasonPart);
    QFETCH(ErrorKind, kind);
    // Root passes the permission check, so the read would succeed and there would be no error to
    // look at.
    if (problem == "unreadable" && ::geteuid() == 0) {
        QSKIP("root reads a file without read permission");
    }

    const fixture::GameFolder game;
    std::string dataDir = game.dataDir();
    const std::string file = FileOf(reader);
    // "missing" matches no branch: nothing is written, and the file is simply not there.
    if (problem == "folder") {
        fs::create_directories(game.pathOf(file));
        game.write(file + "/inside", Filled(700, 'x'));
    } else if (problem == "unreadable") {
        // 7000 bytes are more than any reader asks for in these rows, so only the permission can
        // make the read fail.
        game.write(file, Filled(7000, 'x'));
        fs::permissions(game.pathOf(file), fs::perms::none);
    } else if (problem == "fifo") {
        QCOMPARE(::mkfifo(game.pathOf(file).c_str(), 0600), 0);
    } else if (problem == "no data folder") {
        // The closing slash is needed because folder and file name are joined by plain
        // concatenation, as in the check below.
        dataDir = game.pathOf("NOWHERE/");
    } else if (problem == "data folder is a file") {
        game.write("PLAIN", Filled(700, 'x'));
        dataDir = game.pathOf("PLAIN/");
    }

    // Hull 1 and race 1 are valid numbers, so the error can come only from the file or its folder.
    const auto error = ErrorOf([&] { Read(reader, dataDir, 1, gamedata::kShortRaceName); });

    // Returns from the test when there is no error, so the lines below may dereference the
    // optional.
    QVERIFY(error.has_value());
    CheckNamesFile(*error, dataDir + file);
    QVERIFY2(Q(error->reason()).contains(reasonPart, Qt::CaseInsensitive), error->what());
    QCOMPARE(error->kind(), kind);
}

void FileErrorsTest::fileTooShort_data() {
    QTest::addColumn<int>("reader");
    QTest::addColumn<int>("a"); // hull, or race
    QTest::addColumn<int>("b"); // kind of race name
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("needs");

    // A hull record takes 60 bytes, so hull n needs n * 60: 106 * 60 = 6360, while 105 records end
    // at 6300.
    QTest::newRow("hull 106 in 105 records")
        << int{Hull} << 106 << 0 << "HULLSPEC.DAT" << 6300 << 6360;
    QTest::newRow("hull 105 in a file cut inside it")
        << int{Hull} << 105 << 0 << "HULLSPEC.DAT" << 6299 << 6300;
    QTest::newRow("hull 1 in a file cut inside record 1")
        << int{Hull} << 1 << 0 << "HULLSPEC.DAT" << 59 << 60;
    QTest::newRow("hull 1 in a name-only file")
        << int{Hull} << 1 << 0 << "HULLSPEC.DAT" << 30 << 60;
    // 32767 * 60 = 1966020, which a 16-bit product could not hold.
    QTest::newRow("largest hull number")
        << int{Hull} << 32767 << 0 << "HULLSPEC.DAT" << 6300 << 1966020;
    QTest::newRow("empty hull file") << int{Hull} << 1 << 0 << "HULLSPEC.DAT" << 0 << 60;
    // The reader asks for HULLSPEC.DAT, but the error must name the file as it is spelled on disk.
    QTest::newRow("short hull file in another case")
        << int{Hull} << 2 << 0 << "hullspec.dat" << 100 << 120;
    // 440 bytes are 11 races of 40 bytes; the next row holds just one of them.
    QTest::newRow("race table one byte short")
        << int{RaceTable} << 0 << 0 << "TRUEHULL.DAT" << 439 << 440;
    QTest::newRow("race table of one race")
        << int{RaceTable} << 0 << 0 << "TRUEHULL.DAT" << 40 << 440;
    QTest::newRow("empty race table") << int{RaceTable} << 0 << 0 << "TRUEHULL.DAT" << 0 << 440;
    // The needs fit 11 long names of 30 bytes, then 11 medium ones of 20, then 11 short ones of
    // 12. Medium name 1 ends at 330 + 20 = 350, short name 11 at 330 + 220 + 132 = 682.
    QTest::newRow("short name 11 one byte short")
        << int{RaceNames} << 11 << int{gamedata::kShortRaceName} << "RACE.NM" << 681 << 682;
    QTest::newRow("long name 1 cut")
        << int{RaceNames} << 1 << int{gamedata::kLongRaceName} << "RACE.NM" << 29 << 30;
    QTest::newRow("medium name 1 cut")
        << int{RaceNames} << 1 << int{gamedata::kMediumRaceName} << "RACE.NM" << 340 << 350;
    QTest::newRow("empty race names")
        << int{RaceNames} << 1 << int{gamedata::kLongRaceName} << "RACE.NM" << 0 << 30;
}

void FileErrorsTest::fileTooShort() {
    QFETCH(int, reader);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QString, fileName);
    QFETCH(int, size);
    QFETCH(int, needs);
    const fixture::GameFolder game;
    game.write(fileName.toStdString(), Filled(static_cast<std::size_t>(size), 'x'));

    const auto error = ErrorOf([&] { Read(reader, game.dataDir(), a, b); });

    QVERIFY(error.has_value());
    CheckNamesFile(*error, game.pathOf(fileName.toStdString()));
    const QString reason = Q(error->reason());
    QVERIFY2(HasNumber(reason, needs), qPrintable("bytes needed missing: " + reason));
    // For the empty files the size is 0, which has to stand alone; the 0 at the end of 60 or 440
    // does not count.
    QVERIFY2(HasNumber(reason, size), qPrintable("file size missing: " + reason));
    QCOMPARE(error->kind(), ErrorKind::TooShort);
}

void FileErrorsTest::remedyAfterTheCause_data() {
    QTest::addColumn<int>("reader");
    QTest::addColumn<int>("a");    // hull, or race
    QTest::addColumn<int>("size"); // of the file written, -1 for none
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("advice");

    // A missing file: whether that means a program outside its game folder
    // depends on when it is missed, which only the program knows
    // (remedyAtStart).
    QTest::newRow("HULLSPEC.DAT missing") << int{Hull} << 1 << -1 << "file not found"
                                          << "";
    QTest::newRow("TRUEHULL.DAT missing") << int{RaceTable} << 0 << -1 << "file not found"
                                          << "";
    QTest::newRow("RACE.NM missing") << int{RaceNames} << 1 << -1 << "file not found"
                                     << "";
    // 9999 * 60 = 599940 bytes are needed, and 6300 / 60 = 105 whole records are there.
    QTest::newRow("hull 9999 of 105")
        << int{Hull} << 9999 << 6300
        << "file too short for hull 9999: it needs 599940 bytes and holds 6300"
        << "the file holds 105 hulls, 1 to 105";
    // 150 / 60 leaves 2 whole records; the 30 bytes after them are not counted as a hull.
    QTest::newRow("hull 3 of two and a part")
        << int{Hull} << 3 << 150 << "file too short for hull 3: it needs 180 bytes and holds 150"
        << "the file holds 2 hulls, 1 to 2";
    // One record is worded in the singular and without a range.
    QTest::newRow("hull 2 of 1") << int{Hull} << 2 << 60
                                 << "file too short for hull 2: it needs 120 bytes and holds 60"
                                 << "the file holds 1 hull";
    QTest::newRow("hull 1 of none")
        << int{Hull} << 1 << 59 << "file too short for hull 1: it needs 60 bytes and holds 59"
        << "the file holds no hull";
    // A short race file has no remedy but a whole file.
    QTest::newRow("race table cut")
        << int{RaceTable} << 0 << 439
        << "file too short for the race hull table: it needs 440 bytes and holds 439"
        << "";
    QTest::newRow("race names cut")
        << int{RaceNames} << 11 << 681
        << "file too short for the name of race 11: it needs 682 bytes and holds 681"
        << "";
}

// Where the remedy is clear, the failure says it after the file and the cause.
void FileErrorsTest::remedyAfterTheCause() {
    QFETCH(int, reader);
    QFETCH(int, a);
    QFETCH(int, size);
    QFETCH(QString, reason);
    QFETCH(QString, advice);
    const fixture::GameFolder game;
    // Size 0 would still write an empty file; only -1 leaves the file out.
    if (size >= 0) {
        game.write(FileOf(reader), Filled(static_cast<std::size_t>(size), 'x'));
    }

    const auto error = ErrorOf([&] { Read(reader, game.dataDir(), a, gamedata::kShortRaceName); });

    QVERIFY(error.has_value());
    CheckNamesFile(*error, game.pathOf(FileOf(reader)));
    QCOMPARE(Q(error->reason()), reason);
    QCOMPARE(Q(error->advice()), advice);
}

// A missing picture is not a sign of a program outside its game folder.
void FileErrorsTest::missingPictureHasNoDataFileRemedy() {
    const fixture::GameFolder game;
    game.writeStandardGame();

    // The limit of 1 << 20 bytes plays no part, as there is no file to measure.
    const auto error = ErrorOf(
        [&] { gamedata::ReadWholeFile(game.pathOf("BMP/KAV999.BMP"), 1 << 20, "a picture"); });

    QVERIFY(error.has_value());
    CheckNamesFile(*error, game.pathOf("BMP/KAV999.BMP"));
    QCOMPARE(Q(error->reason()), QString("file not found"));
    QCOMPARE(Q(error->advice()), QString());
}

void FileErrorsTest::remedyAtStart_data() {
    QTest::addColumn<QString>("asked");     // the file read, relative to the game folder
    QTest::addColumn<QStringList>("files"); // written first, 100 bytes each
    QTest::addColumn<gamedata::FailurePlace>("place");
    QTest::addColumn<QString>("advice");

    const auto own = gamedata::FailurePlace::ProgramFolder;
    const auto given = gamedata::FailurePlace::GivenFolder;
    const auto running = gamedata::FailurePlace::Running;
    const QString notHere = "the programs read the game's files from their own folder, so they "
                            "belong in the game folder";
    const QString notAGame = "the folder given is not a game folder";
    QTest::newRow("HULLSPEC.DAT missing") << "HULLSPEC.DAT" << QStringList{} << own << notHere;
    QTest::newRow("TRUEHULL.DAT missing") << "TRUEHULL.DAT" << QStringList{} << own << notHere;
    QTest::newRow("RACE.NM missing") << "RACE.NM" << QStringList{} << own << notHere;
    QTest::newRow("data file missing from a missing folder")
        << "NOWHERE/RACE.NM" << QStringList{} << own << notHere;
    // KAV8.BMP is written so that the picture folder exists and only the one picture is missing.
    QTest::newRow("picture missing") << "BMP/KAV7.BMP" << QStringList{"BMP/KAV8.BMP"} << own << "";
    // Only the last part of the path may decide whether a data file is missing; here RACE.NM is a
    // folder name in the middle.
    QTest::newRow("a file named like a data file in the picture folder")
        << "BMP/RACE.NM/KAV7.BMP" << QStringList{"BMP/KAV8.BMP"} << own << "";
    // Writing RACE.NM/x makes RACE.NM a folder. It is there but unreadable, so the advice for a
    // missing file does not apply.
    QTest::newRow("data file is a folder") << "RACE.NM" << QStringList{"RACE.NM/x"} << own << "";
    // The error already carries advice of its own, which must come through unchanged whichever
    // folder the program reads from.
    QTest::newRow("data file too short: its own remedy")
        << "HULLSPEC.DAT" << QStringList{"HULLSPEC.DAT"} << own << "the file holds 1 hull";
    QTest::newRow("HULLSPEC.DAT missing from a folder given")
        << "HULLSPEC.DAT" << QStringList{} << given << notAGame;
    QTest::newRow("RACE.NM missing from a folder given")
        << "RACE.NM" << QStringList{} << given << notAGame;
    QTest::newRow("picture missing from a folder given")
        << "BMP/KAV7.BMP" << QStringList{"BMP/KAV8.BMP"} << given << "";
    QTest::newRow("too short in a folder given: its own remedy")
        << "HULLSPEC.DAT" << QStringList{"HULLSPEC.DAT"} << given << "the file holds 1 hull";
    // The same missing file as in the first row, but met while running it gets no advice.
    QTest::newRow("HULLSPEC.DAT gone while running")
        << "HULLSPEC.DAT" << QStringList{} << running << "";
}

// What a program adds to a failure, where it was met.
void FileErrorsTest::remedyAtStart() {
    QFETCH(QString, asked);
    QFETCH(QStringList, files);
    QFETCH(gamedata::FailurePlace, place);
    QFETCH(QString, advice);
    const fixture::GameFolder game;
    for (const QString& file : files) {
        game.write(file.toStdString(), Filled(100, 'x'));
    }
    const std::string path = game.pathOf(asked.toStdString());

    const auto error = ErrorOf([&] {
        if (asked.endsWith("HULLSPEC.DAT")) {
            // Hull 2, because the 100 bytes a row may write hold record 1, which ends at 60, but
            // not record 2, which ends at 120.
            gamedata::LoadHull(game.dataDir(), 2);
        } else {
            // Also serves the rows for TRUEHULL.DAT and the pictures. In all of them the file is
            // missing or a folder, so the count of 682 is never reached.
            gamedata::ReadFileBytes(path, 0, 682, "the race names");
        }
    });

    QVERIFY(error.has_value());
    CheckNamesFile(*error, path);
    // "<path>: <reason>; <advice>", without the advice when there is none.
    const QString expected =
        Q(path) + ": " + Q(error->reason()) + (advice.isEmpty() ? QString() : "; " + advice);
    // The reason is taken from the error but the advice from the row, so advice that is added,
    // lost or doubled shows up here.
    QCOMPARE(Q(gamedata::WordFailure(*error, place)), expected);
}

// Anything but a game data error is worded by its own message, wherever it
// was met.
void FileErrorsTest::otherFailuresAsTheyAre() {
    const std::runtime_error error("out of memory for the table");
    // Two of these places add advice to a missing data file; a plain runtime_error must get none
    // from them.
    for (const auto place : {gamedata::FailurePlace::Running, gamedata::FailurePlace::ProgramFolder,
                             gamedata::FailurePlace::GivenFolder}) {
        QCOMPARE(Q(gamedata::WordFailure(error, place)), QString("out of memory for the table"));
    }
}

void FileErrorsTest::sizeThatOverstates_data() {
    QTest::addColumn<int>("reader");
    QTest::addColumn<int>("a"); // hull, or race
    QTest::addColumn<int>("b"); // kind of race name
    QTest::addColumn<int>("needs");

    QTest::newRow("hull 1") << int{Hull} << 1 << 0 << 60;
    QTest::newRow("hull 106") << int{Hull} << 106 << 0 << 6360;
    QTest::newRow("race table") << int{RaceTable} << 0 << 0 << 440;
    QTest::newRow("short name of race 11")
        << int{RaceNames} << 11 << int{gamedata::kShortRaceName} << 682;
    // The last short name ends at byte 682, so all eleven need as much as race 11 alone.
    QTest::newRow("the eleven short names") << int{AllRaceNames} << 0 << 0 << 682;
}

// A game file that is a symlink to such a file: the failure tells how many
// bytes were needed and how many could really be read, not the size the file
// system claims.
void FileErrorsTest::sizeThatOverstates() {
    QFETCH(int, reader);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, needs);
    const std::optional<fixture::OverstatedFile> target = fixture::FindOverstatedFile();
    if (!target) {
        // Which files of /sys overstate their size depends on the kernel and the machine, so
        // finding none is no failure.
        QSKIP("no file of /sys that claims more than it holds on this system");
    }
    const fixture::GameFolder game;
    // The link bears the data file's name, and the error must name the link, not its target.
    fs::create_symlink(target->path, game.pathOf(FileOf(reader)));

    const auto error = ErrorOf([&] { Read(reader, game.dataDir(), a, b); });

    QVERIFY(error.has_value());
    CheckNamesFile(*error, game.pathOf(FileOf(reader)));
    const QString reason = Q(error->reason());
    QVERIFY2(HasNumber(reason, needs), qPrintable("bytes needed missing: " + reason));
    // The "hull 1" row fails as it should only when the target really gives fewer than 60 bytes.
    QVERIFY2(HasNumber(reason, static_cast<long long>(target->content.size())),
             qPrintable("bytes read missing: " + reason));
    QVERIFY2(!HasNumber(reason, static_cast<long long>(target->claimed)),
             qPrintable("claimed size given as held: " + reason));
    const QString read = QStringLiteral("only %1 could be read").arg(target->content.size());
    QVERIFY2(reason.endsWith(read), qPrintable(reason));
    // "holds" is the wording for a file whose size can be believed, as in "it needs 60 bytes and
    // holds 59"; here the reason ends in "only N could be read".
    QVERIFY2(!reason.contains("holds"), qPrintable(reason));
    QCOMPARE(error->kind(), ErrorKind::TooShort);
}

// A whole-file read takes what the file really gives.
void FileErrorsTest::wholeFileThatOverstatesItsSize() {
    const std::optional<fixture::OverstatedFile> target = fixture::FindOverstatedFile();
    if (!target) {
        QSKIP("no file of /sys that claims more than it holds on this system");
    }
    const fixture::GameFolder game;
    // create_symlink makes no parent folders, so BMP has to exist first.
    fs::create_directories(game.pathOf("BMP"));
    fs::create_symlink(target->path, game.pathOf("BMP/KAV5.BMP"));

    std::vector<std::byte> bytes;
    const auto error = ErrorOf([&] {
        bytes = gamedata::ReadWholeFile(game.pathOf("BMP/KAV5.BMP"), 1 << 20, "picture 5");
    });

    // The conditional keeps what() from being called on an empty optional.
    QVERIFY2(!error.has_value(), error ? error->what() : "");
    // A buffer made to the claimed size and not cut back after the read would be too long here.
    QCOMPARE(bytes.size(), target->content.size());
    // This form of std::equal takes no end for the second range; the size check above has to come
    // first.
    QVERIFY(std::equal(bytes.begin(), bytes.end(), target->content.begin(),
                       [](std::byte x, char y) { return x == static_cast<std::byte>(y); }));
}

void FileErrorsTest::hullNumberNotAboveZero_data() {
    QTest::addColumn<int>("hull");

    // Record n starts at (n - 1) * 60, so hull 0 would begin at -60, before the file.
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("-60") << -60;
    // The smallest 16-bit number, the lowest that LoadHull can be given through Read's cast.
    QTest::newRow("-32768") << -32768;
}

void FileErrorsTest::hullNumberNotAboveZero() {
    QFETCH(int, hull);
    const fixture::GameFolder game;
    std::vector<fixture::Hull> hulls;
    // The file holds every hull, so the number alone is at fault and the kind must be OutOfRange,
    // not TooShort.
    for (int n = 1; n <= gamedata::kHullCount; ++n) {
        hulls.push_back(fixture::StandardHull(n));
    }
    game.writeHulls(hulls);

    const auto error = ErrorOf([&] { Read(Hull, game.dataDir(), hull, 0); });

    QVERIFY(error.has_value());
    CheckNamesFile(*error, game.pathOf("HULLSPEC.DAT"));
    QVERIFY2(HasNumber(Q(error->reason()), hull), error->what());
    QCOMPARE(error->kind(), ErrorKind::OutOfRange);
}

void FileErrorsTest::readFileBytes_data() {
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<qulonglong>("count");
    QTest::addColumn<bool>("ok");

    // The file holds the 100 bytes 0, 1, ..., 99.
    QTest::newRow("whole file") << qint64{0} << qulonglong{100} << true;
    QTest::newRow("last byte") << qint64{99} << qulonglong{1} << true;
    // 99 + 2 = 101, one more than the 100 bytes there are.
    QTest::newRow("one byte past the end") << qint64{99} << qulonglong{2} << false;
    QTest::newRow("offset past the end") << qint64{101} << qulonglong{1} << false;
    QTest::newRow("negative offset") << qint64{-1} << qulonglong{2} << false;
    QTest::newRow("most negative offset")
        << std::numeric_limits<qint64>::min() << qulonglong{60} << false;
    // Adding the count to this offset would overflow qint64, so the range has to be judged without
    // that sum.
    QTest::newRow("largest offset") << std::numeric_limits<qint64>::max() << qulonglong{1} << false;
    // Must be refused from the file's size, before a buffer of that length is asked for.
    QTest::newRow("count beyond any file")
        << qint64{0} << qulonglong{std::numeric_limits<std::size_t>::max()} << false;
}

void FileErrorsTest::readFileBytes() {
    QFETCH(qint64, offset);
    QFETCH(qulonglong, count);
    QFETCH(bool, ok);
    const fixture::GameFolder game;
    std::vector<std::byte> content;
    for (int i = 0; i < 100; ++i) {
        // Each byte equals its own offset, so a read from the wrong place cannot pass for the
        // right one.
        content.push_back(static_cast<std::byte>(i));
    }
    game.write("DATA.BIN", content);

    std::vector<std::byte> bytes;
    const auto error = ErrorOf([&] {
        bytes = gamedata::ReadFileBytes(game.pathOf("DATA.BIN"), offset,
                                        static_cast<std::size_t>(count), "the test bytes");
    });

    // An error has to be there exactly when the row expects one, which also gives the else branch
    // an error to dereference.
    QCOMPARE(!error.has_value(), ok);
    if (ok) {
        // Formed only for rows that succeed: with an offset such as -1 or 101 the iterator would
        // lie outside the vector.
        const auto first = content.begin() + offset;
        QVERIFY(bytes == std::vector<std::byte>(first, first + static_cast<std::ptrdiff_t>(count)));
    } else {
        CheckNamesFile(*error, game.pathOf("DATA.BIN"));
        QVERIFY2(Q(error->reason()).contains("the test bytes"), error->what());
    }
}

void FileErrorsTest::readWholeFile_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("maxSize");
    QTest::addColumn<QString>("reasonPart"); // empty when the read succeeds

    QTest::newRow("smaller than the limit") << 54 << 1000 << "";
    // The limit itself is still allowed; only 1001 bytes against 1000 fail.
    QTest::newRow("exactly the limit") << 1000 << 1000 << "";
    QTest::newRow("one byte over the limit") << 1001 << 1000 << "1001";
    // An empty file is an error of its own, although it is below the limit.
    QTest::newRow("empty") << 0 << 1000 << "empty";
}

void FileErrorsTest::readWholeFile() {
    QFETCH(int, size);
    QFETCH(int, maxSize);
    QFETCH(QString, reasonPart);
    const fixture::GameFolder game;
    std::vector<std::byte> content;
    for (int i = 0; i < size; ++i) {
        // The cast keeps the low 8 bits, so the values wrap: i = 37 gives 259, stored as 3.
        content.push_back(static_cast<std::byte>(i * 7));
    }
    // Folder and file are written in lower case and asked for in upper case, so both parts of the
    // path must be matched without regard to case.
    game.write("bmp/kav5.bmp", content);
    const std::string asked = game.pathOf("BMP/KAV5.BMP");

    std::vector<std::byte> bytes;
    const auto error =
        ErrorOf([&] { bytes = gamedata::ReadWholeFile(asked, maxSize, "picture 5"); });

    if (reasonPart.isEmpty()) {
        QVERIFY2(!error.has_value(), error ? error->what() : "");
        QVERIFY(bytes == content);
    } else {
        QVERIFY(error.has_value());
        // The error names the spelling found on disk, not the one asked for.
        CheckNamesFile(*error, game.pathOf("bmp/kav5.bmp"));
        QVERIFY2(Q(error->reason()).contains(reasonPart), error->what());
    }
}

void FileErrorsTest::readsWriteNothing() {
    const fixture::GameFolder game;
    game.writeStandardGame("bmp");
    game.write("hullspec.dat", Filled(59, 'x')); // a second, short hull file in another case
    // Taken after the last write and before the first read. Access times are left out, since
    // reading alone may change them.
    const auto before = Snapshot(game.folder());

    for (std::int16_t n = 1; n <= gamedata::kHullCount; ++n) {
        // Would throw for hull 1 if the 59-byte hullspec.dat were taken instead of the full file.
        gamedata::LoadHull(game.dataDir(), n);
    }
    // Failed reads count too: they must leave nothing behind either.
    QVERIFY(ErrorOf([&] { gamedata::LoadHull(game.dataDir(), 106); }).has_value());
    gamedata::ReadRaceHullTable(game.dataDir());
    for (int race = 1; race <= 11; ++race) {
        for (int kind = 1; kind <= 3; ++kind) {
            gamedata::RaceName(game.dataDir(), race, Kind(kind));
        }
    }
    // The fixture was given "bmp" and the lookup asks for "BMP", so the folder is found in another
    // case.
    const std::string bitmapDir = gamedata::BitmapDirOf(game.dataDir(), "BMP");
    for (const int n : fixture::StandardPictureNumbers()) {
        QVERIFY(gamedata::IsOrdinaryFile(gamedata::PicturePath(bitmapDir, n)));
        gamedata::ReadWholeFile(gamedata::PicturePath(bitmapDir, n), 1 << 20, "a picture");
    }
    // MISSING/ must not come into being through the attempt to read from it.
    QVERIFY(ErrorOf([&] { gamedata::LoadHull(game.pathOf("MISSING/"), 1); }).has_value());

    // A new or vanished entry, a changed byte or a changed time makes the two maps differ.
    QVERIFY(Snapshot(game.folder()) == before);
}

QTEST_GUILESS_MAIN(FileErrorsTest)
#include "file_errors_test.moc"

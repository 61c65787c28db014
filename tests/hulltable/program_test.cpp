// The built Hulltable as a process, copied into a game folder the test
// writes: the table on standard output from its own folder or a given one,
// the workbook as binary output and never onto a terminal, a bad folder on
// standard error with status 1 and nothing on standard output, a full
// standard output and a closed pipe, a workbook whose files cannot be written
// whole, and nothing written in the game folder or the scratch folder.

#include "game_folder.h"
#include "process_result.h"
#include "pseudo_terminal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kGuardMs = 20000; // against a hang only
const char* const kHulltable = HULLTABLE_PROGRAM;

const QByteArray kHeading =
    "Hull,Name,Picture,Mass,Cargo,Fuel,Engines,Tech,Crew,Cost,Duranium,Tritanium,Molybdenum,Beams,"
    "Tubes,Bays,Cloak,Special,Race 1,Race 2,Race 3,Race 4,Race 5,Race 6,Race 7,Race 8,Race 9,"
    "Race 10,Race 11,Total ore (Duranium + Tritanium + Molybdenum),"
    "Cost per cargo room (Cost / Cargo),Races (how many build it)\n";
// Hull 2 of the standard game: picture 202, mass 6002, ... 2 beams, 2 tubes,
// built by race 1; ores 6006 in all, cost per cargo room 8002 / 7002.
const QByteArray kRow2 =
    "2,HULL 2,202,6002,7002,4002,3,3,5002,8002,2002,1002,3002,2,2,0,,,yes,,,,,,,,,,,6006,1.14,1\n";

using Result = fixture::ProcessResult;

// `inChild` runs in the new process before the program starts, to give it
// another standard output.
Result
RunProgram(const QString& program, const QStringList& arguments, const QString& workingFolder,
           const QString& outputFile = {}, const std::function<void()>& inChild = {},
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setWorkingDirectory(workingFolder);
    process.setProcessEnvironment(environment);
    if (!outputFile.isEmpty()) {
        process.setStandardOutputFile(outputFile);
    }
    if (inChild) {
        process.setChildProcessModifier(inChild);
    }
    process.start(program, arguments);
    return fixture::WaitForEnd(process, kGuardMs);
}

QString Installed(const fixture::GameFolder& game) {
    game.copyIn(kHulltable, "Hulltable");
    fs::permissions(game.pathOf("Hulltable"), fs::perms::owner_exec, fs::perm_options::add);
    return QString::fromStdString(game.pathOf("Hulltable"));
}

// Every entry under a folder with its size and a hash of a file's bytes.
QStringList Snapshot(const std::string& folder) {
    QStringList entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        QString line = QString::fromStdString(fs::relative(entry.path(), folder).string());
        if (entry.is_regular_file()) {
            QFile file(QString::fromStdString(entry.path().string()));
            if (file.open(QIODevice::ReadOnly)) {
                line +=
                    u' ' +
                    QString::fromLatin1(
                        QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex());
            }
        }
        entries << line;
    }
    entries.sort();
    return entries;
}

} // namespace

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void tableOnStandardOutput_data();
    void tableOnStandardOutput();
    void badFolder_data();
    void badFolder();
    void workbookOnStandardOutput();
    void workbookNeverOntoATerminal();
    void fullStandardOutput_data();
    void fullStandardOutput();
    void closedPipe_data();
    void closedPipe();
    void workbookFilesCutShort_data();
    void workbookFilesCutShort();
    void helpAndVersion();
};

void ProgramTest::tableOnStandardOutput_data() {
    QTest::addColumn<bool>("giveFolder");
    QTest::addColumn<bool>("tsv");

    QTest::newRow("own folder, csv") << false << false;
    QTest::newRow("own folder, tsv") << false << true;
    QTest::newRow("given folder, csv") << true << false;
}

void ProgramTest::tableOnStandardOutput() {
    QFETCH(bool, giveFolder);
    QFETCH(bool, tsv);

    const fixture::GameFolder game;
    game.writeStandardGame();
    // The program lies elsewhere when it is given the game's folder.
    const fixture::GameFolder elsewhere;
    const QString program = Installed(giveFolder ? elsewhere : game);
    QStringList arguments;
    if (tsv) {
        arguments << QStringLiteral("--tsv");
    }
    if (giveFolder) {
        arguments << QString::fromStdString(game.folder());
    }
    const QStringList before = Snapshot(game.folder());

    const Result result = RunProgram(program, arguments, QDir::tempPath());

    QVERIFY(result.ended);
    QCOMPARE(result.status, 0);
    QCOMPARE(result.errors, QByteArray());
    const QList<QByteArray> lines = result.output.split('\n');
    QCOMPARE(lines.size(), 107);
    const auto form = [tsv](QByteArray line) { return tsv ? line.replace(',', '\t') : line; };
    QCOMPARE(lines[0] + '\n', form(kHeading));
    QCOMPARE(lines[2] + '\n', form(kRow2));
    QCOMPARE(Snapshot(game.folder()), before);
}

void ProgramTest::badFolder_data() {
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QByteArray>("reason");

    // Read from the program's own folder: the program is not in a game folder.
    const QByteArray notHere("file not found; the programs read the game's files from their own "
                             "folder, so they belong in the game folder");
    QTest::newRow("no hull file") << "HULLSPEC.DAT" << notHere;
    QTest::newRow("no race names") << "RACE.NM" << notHere;
}

void ProgramTest::badFolder() {
    QFETCH(QString, removed);
    QFETCH(QByteArray, reason);

    const fixture::GameFolder game;
    game.writeStandardGame();
    game.remove(removed.toStdString());
    const QString program = Installed(game);
    const QStringList before = Snapshot(game.folder());

    // The game folder is the working folder too: nothing may appear in it.
    const Result result = RunProgram(program, {}, QString::fromStdString(game.folder()));

    QVERIFY(result.ended);
    QCOMPARE(result.status, 1);
    QCOMPARE(result.output, QByteArray());
    QCOMPARE(result.errors,
             "Hulltable: " + QByteArray::fromStdString(game.pathOf(removed.toStdString())) + ": " +
                 reason + '\n');
    QCOMPARE(Snapshot(game.folder()), before);
}

void ProgramTest::workbookOnStandardOutput() {
    const fixture::GameFolder game;
    game.writeStandardGame();
    const QString program = Installed(game);
    const QStringList before = Snapshot(game.folder());
    // A scratch folder of its own, to see that nothing stays in it.
    const fixture::GameFolder scratch;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), QString::fromStdString(scratch.folder()));
    const fixture::GameFolder elsewhere;
    const QString output = QString::fromStdString(elsewhere.pathOf("hulls.xlsx"));

    // The game folder is the working folder too.
    const Result result = RunProgram(program, {"--xlsx"}, QString::fromStdString(game.folder()),
                                     output, {}, environment);

    QVERIFY(result.ended);
    QCOMPARE(result.status, 0);
    QCOMPARE(result.errors, QByteArray());
    QFile workbook(output);
    QVERIFY(workbook.open(QIODevice::ReadOnly));
    const QByteArray bytes = workbook.readAll();
    // A workbook is a zip archive: a local file header first, the central
    // directory's end record last.
    QVERIFY(bytes.startsWith("PK\x03\x04"));
    QVERIFY(bytes.size() > 22 && bytes.mid(bytes.size() - 22, 4) == "PK\x05\x06");
    QCOMPARE(Snapshot(game.folder()), before);
    QCOMPARE(Snapshot(scratch.folder()), QStringList());
}

void ProgramTest::workbookNeverOntoATerminal() {
    fixture::PseudoTerminal terminal;
    if (!terminal.available()) {
        QSKIP("no pseudo-terminal on this system");
    }
    const int screen = terminal.screen();
    QVERIFY(screen >= 0);
    const fixture::GameFolder game;
    game.writeStandardGame();

    const Result result = RunProgram(Installed(game), {"--xlsx"}, QDir::tempPath(), {},
                                     [screen] { ::dup2(screen, STDOUT_FILENO); });
    const QByteArray shown = terminal.shown();

    QVERIFY(result.ended);
    QCOMPARE(result.status, 2);
    QCOMPARE(result.errors, QByteArray("Hulltable: the workbook is not written to a terminal; send "
                                       "it to a file: Hulltable --xlsx > hulls.xlsx\n"));
    QVERIFY2(shown.isEmpty(), "the program wrote onto the terminal");
}

void ProgramTest::fullStandardOutput_data() {
    QTest::addColumn<QStringList>("options");
    QTest::newRow("csv") << QStringList{};
    QTest::newRow("xlsx") << QStringList{"--xlsx"};
}

void ProgramTest::fullStandardOutput() {
    QFETCH(QStringList, options);
    if (!fs::exists("/dev/full")) {
        QSKIP("no /dev/full on this system");
    }
    const fixture::GameFolder game;
    game.writeStandardGame();

    const Result result =
        RunProgram(Installed(game), options, QDir::tempPath(), QStringLiteral("/dev/full"));

    QVERIFY(result.ended);
    QCOMPARE(result.status, 1);
    QCOMPARE(result.errors,
             QByteArray("Hulltable: cannot write to standard output: No space left on device\n"));
}

void ProgramTest::closedPipe_data() {
    fullStandardOutput_data();
}

void ProgramTest::closedPipe() {
    QFETCH(QStringList, options);
    const fixture::GameFolder game;
    game.writeStandardGame();

    // Standard output a pipe whose reading end is closed: nobody reads.
    const Result result = RunProgram(Installed(game), options, QDir::tempPath(), {}, [] {
        int ends[2];
        if (::pipe(ends) == 0) {
            ::close(ends[0]);
            ::dup2(ends[1], STDOUT_FILENO);
        }
    });

    QVERIFY(result.ended);
    QCOMPARE(result.status, 1);
    QCOMPARE(result.errors,
             QByteArray("Hulltable: cannot write to standard output: Broken pipe\n"));
}

void ProgramTest::workbookFilesCutShort_data() {
    QTest::addColumn<int>("limitKiB");
    QTest::addColumn<QByteArray>("fault");

    // The standard game's workbook is about 20 KiB; its largest part, the
    // Hulls sheet, about 50 KiB before it is packed.
    QTest::newRow("4 KiB: the workbook itself")
        << 4
        << QByteArray("Zip generic error ZIP_ERRNO while creating the xlsx file. (File "
                      "too large)\n");
    QTest::newRow("32 KiB: the scratch file of the Hulls sheet")
        << 32
        << QByteArray("its part xl/worksheets/sheet1.xml is cut short: the workbook "
                      "library could not write all of it to a scratch file in ");
}

// A file may grow to a limit only, as on a full disk: the library's scratch
// files, or the workbook itself, cannot be written whole. The one line on
// standard error says so, the status is 1, and nothing reaches standard output.
void ProgramTest::workbookFilesCutShort() {
    QFETCH(int, limitKiB);
    QFETCH(QByteArray, fault);
    const fixture::GameFolder game;
    game.writeStandardGame();

    const rlim_t limit = static_cast<rlim_t>(limitKiB) * 1024;
    const Result result = RunProgram(Installed(game), {"--xlsx"}, QDir::tempPath(), {}, [limit] {
        // A write past the limit fails with EFBIG instead of ending the program.
        std::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit fileSize = {limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &fileSize);
    });

    QVERIFY(result.ended);
    QCOMPARE(result.status, 1);
    QCOMPARE(result.output, QByteArray());
    const QByteArray start = "Hulltable: cannot make the workbook: " + fault;
    QVERIFY2(result.errors.startsWith(start), result.errors.constData());
    QCOMPARE(result.errors.count('\n'), 1);
}

void ProgramTest::helpAndVersion() {
    const fixture::GameFolder empty; // no game needed
    const QString program = Installed(empty);

    const Result help = RunProgram(program, {"--help"}, QDir::tempPath());
    QCOMPARE(help.status, 0);
    QVERIFY(help.output.startsWith("Usage: Hulltable [--tsv | --xlsx] [GAMEFOLDER]\n"));
    QCOMPARE(help.errors, QByteArray());

    const Result version = RunProgram(program, {"--version"}, QDir::tempPath());
    QCOMPARE(version.status, 0);
    QCOMPARE(version.output, QByteArray("Hulltable " PROJECT_VERSION "\n"));
    QCOMPARE(version.errors, QByteArray());

    const Result wrong = RunProgram(program, {"--bad"}, QDir::tempPath());
    QCOMPARE(wrong.status, 2);
    QCOMPARE(wrong.output, QByteArray());
    QVERIFY(wrong.errors.startsWith("Hulltable: unknown option --bad\n"));
}

QTEST_GUILESS_MAIN(ProgramTest)
#include "program_test.moc"

// The built Hulltable as a process, copied into a game folder the test
// writes: the table on standard output from its own folder or a given one,
// a bad folder on standard error with status 1 and nothing on standard
// output, a full standard output, and nothing written in the game folder.

#include "game_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QTest>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr int kGuardMs = 20000; // against a hang only
const char* const kHulltable = HULLTABLE_PROGRAM;

const QByteArray kHeading =
    "Hull,Name,Picture,Mass,Cargo,Fuel,Engines,Tech,Crew,Cost,Duranium,Tritanium,Molybdenum,Beams,"
    "Tubes,Bays,Cloak,Special,Race 1,Race 2,Race 3,Race 4,Race 5,Race 6,Race 7,Race 8,Race 9,"
    "Race 10,Race 11\n";
// Hull 2 of the standard game: picture 202, mass 6002, ... 2 beams, 2 tubes,
// built by race 1.
const QByteArray kRow2 =
    "2,HULL 2,202,6002,7002,4002,3,3,5002,8002,2002,1002,3002,2,2,0,,,yes,,,,,,,,,,\n";

struct Result {
    bool ended = false;
    int status = -1;
    QByteArray output;
    QByteArray errors;
};

Result RunProgram(const QString& program, const QStringList& arguments,
                  const QString& workingFolder, const QString& outputFile = {}) {
    QProcess process;
    process.setWorkingDirectory(workingFolder);
    if (!outputFile.isEmpty()) {
        process.setStandardOutputFile(outputFile);
    }
    process.start(program, arguments);
    Result result;
    result.ended = process.waitForFinished(kGuardMs);
    if (!result.ended) {
        process.kill();
        process.waitForFinished(kGuardMs);
        return result;
    }
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    return result;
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
    void fullStandardOutput();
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

void ProgramTest::fullStandardOutput() {
    if (!fs::exists("/dev/full")) {
        QSKIP("no /dev/full on this system");
    }
    const fixture::GameFolder game;
    game.writeStandardGame();

    const Result result =
        RunProgram(Installed(game), {}, QDir::tempPath(), QStringLiteral("/dev/full"));

    QVERIFY(result.ended);
    QCOMPARE(result.status, 1);
    QVERIFY2(result.errors.startsWith("Hulltable: cannot write to standard output: "),
             result.errors.constData());
}

void ProgramTest::helpAndVersion() {
    const fixture::GameFolder empty; // no game needed
    const QString program = Installed(empty);

    const Result help = RunProgram(program, {"--help"}, QDir::tempPath());
    QCOMPARE(help.status, 0);
    QVERIFY(help.output.startsWith("Usage: Hulltable [--tsv] [GAMEFOLDER]\n"));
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

// The built Hullfinder as a process: a game folder that cannot be used,
// named or its own, is reported as the other windows report a failure (one
// line on standard error, status 1) before any window is shown, and
// --version and --help answer on standard output. --html writes the web
// page without any display, never onto a terminal, and says so when it cannot
// write it.

#include "game_folder.h"
#include "process_result.h"
#include "pseudo_terminal.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <unistd.h>

namespace {

constexpr int kGuardMs = 20000; // against a hang only

using Result = fixture::ProcessResult;

// Starts the program with the test's own environment, but on Qt's offscreen platform, so no
// display is needed even if a window were opened. The environment has to be set before start(),
// because a running process keeps the one it began with.
Result RunHullfinder(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QString::fromUtf8(HULLFINDER_PROGRAM), arguments);
    return fixture::WaitForEnd(process, kGuardMs);
}

// The web page's run: no display of any kind named, standard output on
// `outputFile` when one is given, else on `outputFd` when one is given.
Result RunPage(const QString& gameFolder, const QString& outputFile, int outputFd = -1) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Here the platform is removed and not set to offscreen as above: the page must be written
    // although nothing tells Qt where it could show a window.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    process.setProcessEnvironment(environment);
    if (!outputFile.isEmpty()) {
        process.setStandardOutputFile(outputFile);
    }
    if (outputFd >= 0) {
        // Runs in the child process after QProcess has set up its streams and just before the
        // program starts. dup2 thus puts the given descriptor in place of the pipe, and what the
        // program prints goes there and not into the result. The caller must keep the descriptor
        // open until then.
        process.setChildProcessModifier([outputFd] { ::dup2(outputFd, STDOUT_FILENO); });
    }
    process.start(QString::fromUtf8(HULLFINDER_PROGRAM), {QStringLiteral("--html"), gameFolder});
    return fixture::WaitForEnd(process, kGuardMs);
}

// Standard error without Qt's own lines about the platform.
QByteArray OwnLines(const QByteArray& errors) {
    // Lines are told apart by their first word, so "Hullfinder: x" stays and a line starting with
    // "qt.qpa" goes. Each line kept gets back the line end that split() took away. If the program
    // itself said nothing, the result is empty.
    QByteArray own;
    for (const QByteArray& line : errors.split('\n')) {
        if (line.startsWith("Hullfinder")) {
            own += line + '\n';
        }
    }
    return own;
}

} // namespace

// Each test starts the program as a process of its own and judges it by its status and its two
// output streams. Folders are made anew within each test, so the order of the tests does not
// matter.
class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void badFolderEndsWithOneLine_data();
    void badFolderEndsWithOneLine();
    void ownFolderWithoutTheGame();
    void versionAndHelp();
    void pageWithoutADisplay();
    void pageNeverOntoATerminal();
    void pageOntoAFullDisk();
};

// The %1 in a line stands for the scratch folder, whose path is known only once the test runs.
void ProgramTest::badFolderEndsWithOneLine_data() {
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("line");
    QTest::newRow("missing folder") << "no-such-folder"
                                    << "%1/no-such-folder: folder not found";
    QTest::newRow("folder without game files")
        << "empty"
        << "%1/empty/TRUEHULL.DAT: file not found; the folder given is not a game folder";
    // Everything but HULLSPEC.DAT is there, so the search gets past TRUEHULL.DAT, the file named
    // for the empty folder.
    QTest::newRow("hull file missing")
        << "nohulls"
        << "%1/nohulls/HULLSPEC.DAT: file not found; the folder given is not a game folder";
}

void ProgramTest::badFolderEndsWithOneLine() {
    QFETCH(QString, relative);
    QFETCH(QString, line);
    fixture::GameFolder game;
    // Writing the file is what creates the folder "empty"; "no-such-folder" is deliberately never
    // made.
    game.write("empty/README", fixture::TextBytes("not a game"));
    fixture::WriteStandardGame(game.pathOf("nohulls/"));
    // Removed after the whole game is written, so this is the one file that is missing.
    game.remove("nohulls/HULLSPEC.DAT");
    const QString base = QString::fromStdString(game.folder());
    const Result result = RunHullfinder({base + u'/' + relative});
    // Checked before the status: a program that opened a window would go on running until the
    // guard time is over.
    QVERIFY(result.ended);
    QCOMPARE(result.status, 1);
    // All of the program's own lines are compared at once, so a second line would fail the test
    // too.
    QCOMPARE(QString::fromUtf8(OwnLines(result.errors)),
             QStringLiteral("Hullfinder: ") + line.arg(base) + u'\n');
    QVERIFY(result.output.isEmpty());
}

void ProgramTest::ownFolderWithoutTheGame() {
    // Started from a folder that holds no game, without a folder named: the
    // program belongs in the game folder.
    fixture::GameFolder game;
    game.write("elsewhere/notes.txt", fixture::TextBytes("no game here"));
    // The program looks for the game beside itself, so it is copied into the folder without one.
    // Starting the built program where it lies would test another folder.
    game.copyIn(HULLFINDER_PROGRAM, "elsewhere/Hullfinder");
    // The copy needs the right to be executed, or it could not be started.
    QFile::setPermissions(QString::fromStdString(game.pathOf("elsewhere/Hullfinder")),
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Set up by hand because RunHullfinder starts the built program and not this copy.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QString::fromStdString(game.pathOf("elsewhere/Hullfinder")), {});
    QVERIFY(process.waitForFinished(kGuardMs));
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(
        QString::fromUtf8(OwnLines(process.readAllStandardError())),
        QStringLiteral("Hullfinder: %1: file not found; the programs read the game's files from "
                       "their own folder, so they belong in the game folder\n")
            .arg(QString::fromStdString(game.pathOf("elsewhere/TRUEHULL.DAT"))));
}

void ProgramTest::versionAndHelp() {
    const Result version = RunHullfinder({QStringLiteral("--version")});
    QCOMPARE(version.status, 0);
    // Only the beginning is compared, so the test holds for any version number.
    QVERIFY2(version.output.startsWith("Hullfinder "), version.output.constData());
    const Result help = RunHullfinder({QStringLiteral("--help")});
    QCOMPARE(help.status, 0);
    QVERIFY(help.output.startsWith("Usage: Hullfinder [GAMEFOLDER]\n"));
    // An option the program does not know is an error: status 1, a line on standard error, nothing
    // on standard output.
    const Result wrong = RunHullfinder({QStringLiteral("--colour")});
    QCOMPARE(wrong.status, 1);
    QVERIFY2(OwnLines(wrong.errors).startsWith("Hullfinder: "), wrong.errors.constData());
    QVERIFY(wrong.output.isEmpty());
}

void ProgramTest::pageWithoutADisplay() {
    const fixture::GameFolder game;
    game.writeStandardGame();
    // A second folder for the page, so that the game folder holds nothing but the game.
    const fixture::GameFolder scratch;
    const QString page = QString::fromStdString(scratch.pathOf("hulls.html"));
    const Result result = RunPage(QString::fromStdString(game.folder()), page);
    QVERIFY(result.ended);
    QCOMPARE(result.status, 0);
    // Compared whole, without OwnLines: not even a line from Qt about a missing platform may
    // appear.
    QCOMPARE(result.errors, QByteArray());
    QFile written(page);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    // The first line, the last line and the 105 cards in between together show that the page
    // reached the file complete.
    QVERIFY(bytes.startsWith("<!DOCTYPE html>\n"));
    QVERIFY(bytes.endsWith("</html>\n"));
    QCOMPARE(bytes.count("<figure class=\"card\""), 105);
}

void ProgramTest::pageNeverOntoATerminal() {
    fixture::PseudoTerminal terminal;
    if (!terminal.available()) {
        QSKIP("no pseudo-terminal on this system");
    }
    QVERIFY(terminal.screen() >= 0);
    const fixture::GameFolder game;
    game.writeStandardGame();
    const Result result = RunPage(QString::fromStdString(game.folder()), {}, terminal.screen());
    // Read after the program has ended, so that whatever it wrote to the terminal would be seen.
    const QByteArray shown = terminal.shown();
    QVERIFY(result.ended);
    QCOMPARE(result.status, 1);
    QCOMPARE(OwnLines(result.errors),
             QByteArray("Hullfinder: the web page is not written to a terminal; send it to a "
                        "file: Hullfinder --html > hulls.html\n"));
    QVERIFY2(shown.isEmpty(), "the program wrote onto the terminal");
}

void ProgramTest::pageOntoAFullDisk() {
    // On Linux each write to /dev/full fails as if the disk were full. The game itself is good, so
    // the one thing that can go wrong is the writing, and the message ends with the system's own
    // text for it.
    if (!QFile::exists(QStringLiteral("/dev/full"))) {
        QSKIP("no /dev/full on this system");
    }
    const fixture::GameFolder game;
    game.writeStandardGame();
    const Result result =
        RunPage(QString::fromStdString(game.folder()), QStringLiteral("/dev/full"));
    QVERIFY(result.ended);
    QCOMPARE(result.status, 1);
    QCOMPARE(OwnLines(result.errors),
             QByteArray("Hullfinder: cannot write to standard output: No space left on device\n"));
}

// Makes only a QCoreApplication, so the test itself needs no display either.
QTEST_GUILESS_MAIN(ProgramTest)
#include "program_test.moc"

// The built Hullfinder as a process: a game folder that cannot be used,
// named or its own, is reported as the other windows report a failure (one
// line on standard error, status 1) before any window is shown, and
// --version and --help answer on standard output.

#include "game_folder.h"
#include "process_result.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {

// Each test runs the built program as a child process on Qt's offscreen platform and judges it by
// its exit status and its two output streams. RunHullfinder starts the child, waits for it and
// hands back a result. OwnLines then cuts standard error down to the program's own lines before it
// is compared. The test of the program's own folder starts its process itself, since it runs a
// copy of the program from another place.
constexpr int kGuardMs = 20000; // against a hang only

using Result = fixture::ProcessResult;

Result RunHullfinder(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child gets the whole inherited environment with one value changed, so it can start on a
    // machine without a display. insert replaces a platform already set outside.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QString::fromUtf8(HULLFINDER_PROGRAM), arguments);
    return fixture::WaitForEnd(process, kGuardMs);
}

// Standard error without Qt's own lines about the platform.
QByteArray OwnLines(const QByteArray& errors) {
    QByteArray own;
    for (const QByteArray& line : errors.split('\n')) {
        // split leaves an empty piece after the final line feed; it fails this test, so
        // "Hullfinder: x\n" comes back unchanged, with no extra line.
        if (line.startsWith("Hullfinder")) {
            own += line + '\n';
        }
    }
    return own;
}

} // namespace

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void badFolderEndsWithOneLine_data();
    void badFolderEndsWithOneLine();
    void ownFolderWithoutTheGame();
    void versionAndHelp();
};

void ProgramTest::badFolderEndsWithOneLine_data() {
    QTest::addColumn<QString>("relative");
    // %1 stands for the fixture's folder, whose path is known only when the test runs;
    // line.arg(base) fills it in.
    QTest::addColumn<QString>("line");
    QTest::newRow("missing folder") << "no-such-folder"
                                    << "%1/no-such-folder: folder not found";
    // With no data file there at all, the one line must name TRUEHULL.DAT, so the row also fixes
    // which absent file is reported.
    QTest::newRow("folder without game files")
        << "empty"
        << "%1/empty/TRUEHULL.DAT: file not found; the folder given is not a game folder";
    QTest::newRow("hull file missing")
        << "nohulls"
        << "%1/nohulls/HULLSPEC.DAT: file not found; the folder given is not a game folder";
}

void ProgramTest::badFolderEndsWithOneLine() {
    QFETCH(QString, relative);
    QFETCH(QString, line);
    fixture::GameFolder game;
    game.write("empty/README", fixture::TextBytes("not a game"));
    fixture::WriteStandardGame(game.pathOf("nohulls/"));
    // A whole game less one file, so nothing but the absent HULLSPEC.DAT can be reported.
    game.remove("nohulls/HULLSPEC.DAT");
    const QString base = QString::fromStdString(game.folder());
    const Result result = RunHullfinder({base + u'/' + relative});
    QVERIFY(result.ended);
    QCOMPARE(result.status, 1);
    // The kept text is compared whole, so a second line of the program's own fails the row too.
    QCOMPARE(QString::fromUtf8(OwnLines(result.errors)),
             QStringLiteral("Hullfinder: ") + line.arg(base) + u'\n');
    QVERIFY(result.output.isEmpty());
}

void ProgramTest::ownFolderWithoutTheGame() {
    // Started from a folder that holds no game, without a folder named: the
    // program belongs in the game folder.
    fixture::GameFolder game;
    game.write("elsewhere/notes.txt", fixture::TextBytes("no game here"));
    game.copyIn(HULLFINDER_PROGRAM, "elsewhere/Hullfinder");
    // setPermissions replaces the whole set; the copy needs the execute bit or the process cannot
    // start.
    QFile::setPermissions(QString::fromStdString(game.pathOf("elsewhere/Hullfinder")),
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QString::fromStdString(game.pathOf("elsewhere/Hullfinder")), {});
    // False when the time runs out or the copy never started, so the exit code is read only after
    // the process has finished.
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
    QVERIFY2(version.output.startsWith("Hullfinder "), version.output.constData());
    const Result help = RunHullfinder({QStringLiteral("--help")});
    QCOMPARE(help.status, 0);
    QVERIFY(help.output.startsWith("Usage: Hullfinder [GAMEFOLDER]\n"));
    // An unknown option ends as a bad folder does: status 1, and nothing on standard output.
    const Result wrong = RunHullfinder({QStringLiteral("--colour")});
    QCOMPARE(wrong.status, 1);
    QVERIFY2(OwnLines(wrong.errors).startsWith("Hullfinder: "), wrong.errors.constData());
    QVERIFY(wrong.output.isEmpty());
}

// QProcess needs no more than a core application; the graphical side lives in the child.
QTEST_GUILESS_MAIN(ProgramTest)
#include "program_test.moc"

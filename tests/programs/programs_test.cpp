// Hullcard and Ships as processes. Each test copies the built program into a
// game folder it writes itself and runs that copy: the programs read the game
// from their own folder. On the offscreen platform a failure is the line on
// standard error and exit status 1, and a window that opens keeps the process
// running until it is killed.

#include "game_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr int kGuardMs = 20000;    // against a hang only
constexpr int kStaysOpenMs = 1500; // a window that opened is still there after this
const char* const kHullcard = HULLCARD_PROGRAM;
const char* const kShips = SHIPS_PROGRAM;

// A platform that does not exist: Qt aborts the process the moment anything
// starts the GUI, so a clean exit under it shows no application was made.
const QString kNoGui = QStringLiteral("no-such-platform");

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Puts a copy of `program` (kHullcard or kShips) into the folder, executable,
// under its own name, and returns the copy's path.
QString Install(const fixture::GameFolder& folder, const char* program) {
    const std::string name = fs::path(program).filename().string();
    folder.copyIn(program, name);
    fs::permissions(folder.pathOf(name), fs::perms::owner_read | fs::perms::owner_exec,
                    fs::perm_options::add);
    return Q(folder.pathOf(name));
}

QString ProgramName(const char* program) {
    return Q(fs::path(program).filename().string());
}

// One run of a program; killed when the object goes if still running.
class Run {
public:
    Run(const QString& program, const QStringList& arguments,
        const QString& platform = QStringLiteral("offscreen"),
        const QString& workingFolder = QDir::tempPath()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        environment.remove(QStringLiteral("QT_DEBUG_PLUGINS"));
        process_.setProcessEnvironment(environment);
        process_.setWorkingDirectory(workingFolder);
        process_.start(program, arguments);
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run() { Kill(); }

    bool started() { return process_.waitForStarted(kGuardMs); }

    // True when the process ends by itself within the guard time.
    bool ends() { return process_.waitForFinished(kGuardMs); }

    // True when the process is still running a while after it started; it
    // is killed then.
    bool staysOpen() {
        if (process_.waitForFinished(kStaysOpenMs)) {
            return false;
        }
        Kill();
        return true;
    }

    bool exitedNormally() const { return process_.exitStatus() == QProcess::NormalExit; }
    int exitCode() const { return process_.exitCode(); }
    const QString& errors() {
        errors_ += QString::fromLocal8Bit(process_.readAllStandardError());
        return errors_;
    }
    // The lines of standard error that report a failure: "<program>: ...".
    QStringList failureLines(const QString& program) {
        QStringList lines;
        for (const QString& line : errors().split(u'\n', Qt::SkipEmptyParts)) {
            if (line.startsWith(program + QStringLiteral(": "))) {
                lines.append(line);
            }
        }
        return lines;
    }
    QString output() { return QString::fromLocal8Bit(process_.readAllStandardOutput()); }
    QString describe() {
        return QStringLiteral("exit status %1 (%2), stderr: %3")
            .arg(exitCode())
            .arg(exitedNormally() ? QStringLiteral("normal") : QStringLiteral("crashed"))
            .arg(errors());
    }

private:
    void Kill() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(kGuardMs);
        }
    }

    QProcess process_;
    QString errors_;
};

// Every entry under a folder: its path, kind, modification time and, for a
// file, its size and a hash of its bytes.
QStringList Snapshot(const std::string& folder) {
    QStringList entries;
    const auto describe = [](const fs::directory_entry& entry, const std::string& relative) {
        if (entry.is_symlink()) {
            return Q(relative + " -> " + fs::read_symlink(entry.path()).string());
        }
        const auto time = entry.last_write_time().time_since_epoch().count();
        if (entry.is_directory()) {
            return Q(relative + "/ ") + QString::number(time);
        }
        QFile file(Q(entry.path().string()));
        if (!file.open(QIODevice::ReadOnly)) {
            return Q(relative + " unreadable");
        }
        const QByteArray hash = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
        return Q(relative + " ") + QString::number(time) + u' ' + QString::number(file.size()) +
               u' ' + QString::fromLatin1(hash.toHex());
    };
    entries.append(describe(fs::directory_entry(folder), "."));
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        entries.append(describe(entry, fs::relative(entry.path(), folder).string()));
    }
    entries.sort();
    return entries;
}

} // namespace

class ProgramsTest : public QObject {
    Q_OBJECT

private slots:
    void hullcardWithoutAHullEndsAtOnce_data();
    void hullcardWithoutAHullEndsAtOnce();
    void hullcardShowsItsWindow_data();
    void hullcardShowsItsWindow();
    void hullcardFailures_data();
    void hullcardFailures();

    void shipsWithoutFirstPictureEndsAtOnce_data();
    void shipsWithoutFirstPictureEndsAtOnce();
    void shipsShowsItsWindow_data();
    void shipsShowsItsWindow();
    void shipsFailures_data();
    void shipsFailures();

    void symlinkRunsTheRealProgramsGame_data();
    void symlinkRunsTheRealProgramsGame();
    void gameFromOwnFolderOnly_data();
    void gameFromOwnFolderOnly();

    void nothingWritten_data();
    void nothingWritten();
};

void ProgramsTest::hullcardWithoutAHullEndsAtOnce_data() {
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("no argument") << QStringList{};
    QTest::newRow("0") << QStringList{"0"};
    QTest::newRow("-5") << QStringList{"-5"};
    QTest::newRow("abc") << QStringList{"abc"};
    QTest::newRow("0.5 rounds to 0") << QStringList{"0.5"};
    QTest::newRow("0x10 reads 0") << QStringList{"0x10"};
}

void ProgramsTest::hullcardWithoutAHullEndsAtOnce() {
    QFETCH(QStringList, arguments);

    // A folder with no game at all: nothing may be read.
    fixture::GameFolder folder;
    Run run(Install(folder, kHullcard), arguments, kNoGui);
    QVERIFY(run.started());
    QVERIFY2(run.ends(), "still running");

    QVERIFY2(run.exitedNormally() && run.exitCode() == 0, qPrintable(run.describe()));
    QCOMPARE(run.errors(), QString());
    QCOMPARE(run.output(), QString());
}

void ProgramsTest::hullcardShowsItsWindow_data() {
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("47") << QStringList{"47"};
    QTest::newRow("one argument ' 47 '") << QStringList{" 47 "};
    QTest::newRow("47xyz") << QStringList{"47xyz"};
    QTest::newRow("2.5 rounds to 2") << QStringList{"2.5"};
    QTest::newRow("two arguments '4' '7'") << QStringList{"4", "7"};
    QTest::newRow("105, the last hull") << QStringList{"105"};
}

void ProgramsTest::hullcardShowsItsWindow() {
    QFETCH(QStringList, arguments);

    fixture::GameFolder folder;
    folder.writeStandardGame();
    Run run(Install(folder, kHullcard), arguments);
    QVERIFY(run.started());

    QVERIFY2(run.staysOpen(), qPrintable(run.describe()));
    QVERIFY2(run.failureLines(QStringLiteral("Hullcard")).isEmpty(), qPrintable(run.errors()));
}

void ProgramsTest::hullcardFailures_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("named"); // a path in the folder, or a word

    QTest::newRow("99999 overflows") << QStringList{"99999"} << ""
                                     << "overflow";
    QTest::newRow("-40000 overflows") << QStringList{"-40000"} << ""
                                      << "overflow";
    QTest::newRow("106 beyond the 105 hulls") << QStringList{"106"} << ""
                                              << "HULLSPEC.DAT";
    QTest::newRow("hull 47's picture missing") << QStringList{"47"} << "BMP/KAV247.BMP"
                                               << "BMP/KAV247.BMP";
    QTest::newRow("race table missing") << QStringList{"47"} << "TRUEHULL.DAT"
                                        << "TRUEHULL.DAT";
    QTest::newRow("race names missing") << QStringList{"47"} << "RACE.NM"
                                        << "RACE.NM";
}

void ProgramsTest::hullcardFailures() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, removed);
    QFETCH(QString, named);

    fixture::GameFolder folder;
    folder.writeStandardGame();
    if (!removed.isEmpty()) {
        folder.remove(removed.toStdString());
    }
    Run run(Install(folder, kHullcard), arguments);
    QVERIFY(run.started());
    QVERIFY2(run.ends(), "still running: it opened a window");

    QVERIFY2(run.exitedNormally() && run.exitCode() == 1, qPrintable(run.describe()));
    const QStringList reported = run.failureLines(QStringLiteral("Hullcard"));
    QVERIFY2(reported.size() == 1, qPrintable(run.errors()));
    const QString expected = named.contains(u'.') ? Q(folder.pathOf(named.toStdString())) : named;
    QVERIFY2(reported.first().contains(expected), qPrintable(run.errors()));
}

void ProgramsTest::shipsWithoutFirstPictureEndsAtOnce_data() {
    QTest::addColumn<bool>("folderInstead");

    QTest::newRow("KAV1.BMP missing, every data file there") << false;
    QTest::newRow("KAV1.BMP is a folder") << true;
}

void ProgramsTest::shipsWithoutFirstPictureEndsAtOnce() {
    QFETCH(bool, folderInstead);

    fixture::GameFolder folder;
    folder.writeStandardGame();
    folder.remove("BMP/KAV1.BMP");
    if (folderInstead) {
        fs::create_directories(folder.pathOf("BMP/KAV1.BMP"));
    }
    Run run(Install(folder, kShips), {}, kNoGui);
    QVERIFY(run.started());
    QVERIFY2(run.ends(), "still running");

    QVERIFY2(run.exitedNormally() && run.exitCode() == 0, qPrintable(run.describe()));
    QCOMPARE(run.errors(), QString());
    QCOMPARE(run.output(), QString());
}

void ProgramsTest::shipsShowsItsWindow_data() {
    QTest::addColumn<QString>("pictureFolder");

    QTest::newRow("pictures in BMP") << "BMP";
    QTest::newRow("pictures in bmp") << "bmp";
}

void ProgramsTest::shipsShowsItsWindow() {
    QFETCH(QString, pictureFolder);

    fixture::GameFolder folder;
    folder.writeStandardGame(pictureFolder.toStdString());
    Run run(Install(folder, kShips), {});
    QVERIFY(run.started());

    QVERIFY2(run.staysOpen(), qPrintable(run.describe()));
    QVERIFY2(run.failureLines(QStringLiteral("Ships")).isEmpty(), qPrintable(run.errors()));
}

void ProgramsTest::shipsFailures_data() {
    QTest::addColumn<QString>("removed");

    QTest::newRow("RACE.NM missing") << "RACE.NM";
    QTest::newRow("HULLSPEC.DAT missing") << "HULLSPEC.DAT";
    QTest::newRow("TRUEHULL.DAT missing") << "TRUEHULL.DAT";
    QTest::newRow("race 1's first picture missing") << "BMP/KAV21.BMP";
}

void ProgramsTest::shipsFailures() {
    QFETCH(QString, removed);

    fixture::GameFolder folder;
    folder.writeStandardGame();
    folder.remove(removed.toStdString());
    Run run(Install(folder, kShips), {});
    QVERIFY(run.started());
    QVERIFY2(run.ends(), "still running: it opened a window");

    QVERIFY2(run.exitedNormally() && run.exitCode() == 1, qPrintable(run.describe()));
    const QStringList reported = run.failureLines(QStringLiteral("Ships"));
    QVERIFY2(reported.size() == 1, qPrintable(run.errors()));
    QVERIFY2(reported.first().contains(Q(folder.pathOf(removed.toStdString()))),
             qPrintable(run.errors()));
}

void ProgramsTest::symlinkRunsTheRealProgramsGame_data() {
    QTest::addColumn<bool>("ships");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("Hullcard 47") << false << QStringList{"47"};
    QTest::newRow("Ships") << true << QStringList{};
}

void ProgramsTest::symlinkRunsTheRealProgramsGame() {
    QFETCH(bool, ships);
    QFETCH(QStringList, arguments);

    // The link lies in a folder without any game, and runs from there.
    fixture::GameFolder folder;
    folder.writeStandardGame();
    const char* program = ships ? kShips : kHullcard;
    const QString real = Install(folder, program);
    QTemporaryDir linkFolder;
    QVERIFY(linkFolder.isValid());
    const QString link = linkFolder.filePath(ProgramName(program));
    fs::create_symlink(real.toStdString(), link.toStdString());

    Run run(link, arguments, QStringLiteral("offscreen"), linkFolder.path());
    QVERIFY(run.started());
    QVERIFY2(run.staysOpen(), qPrintable(run.describe()));
}

void ProgramsTest::gameFromOwnFolderOnly_data() {
    QTest::addColumn<bool>("ships");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<bool>("throughLink");

    QTest::newRow("Hullcard through a link")
        << false << QStringList{"47"} << "HULLSPEC.DAT" << true;
    QTest::newRow("Hullcard run directly") << false << QStringList{"47"} << "HULLSPEC.DAT" << false;
    QTest::newRow("Ships through a link") << true << QStringList{} << "RACE.NM" << true;
    QTest::newRow("Ships run directly") << true << QStringList{} << "RACE.NM" << false;
}

void ProgramsTest::gameFromOwnFolderOnly() {
    QFETCH(bool, ships);
    QFETCH(QStringList, arguments);
    QFETCH(QString, removed);
    QFETCH(bool, throughLink);

    // The program's folder lacks a file; the link's folder, which is also the
    // working folder, holds a complete game. The program must fail on its
    // own folder's file all the same.
    fixture::GameFolder folder;
    folder.writeStandardGame();
    folder.remove(removed.toStdString());
    const char* program = ships ? kShips : kHullcard;
    const QString real = Install(folder, program);
    fixture::GameFolder elsewhere;
    elsewhere.writeStandardGame();
    QString started = real;
    if (throughLink) {
        started = Q(elsewhere.pathOf(ProgramName(program).toStdString()));
        fs::create_symlink(real.toStdString(), started.toStdString());
    }

    Run run(started, arguments, QStringLiteral("offscreen"), Q(elsewhere.folder()));
    QVERIFY(run.started());
    QVERIFY2(run.ends(), "still running: it read the game of the other folder");

    QVERIFY2(run.exitedNormally() && run.exitCode() == 1, qPrintable(run.describe()));
    QVERIFY2(run.errors().contains(Q(folder.pathOf(removed.toStdString()))),
             qPrintable(run.errors()));
}

void ProgramsTest::nothingWritten_data() {
    QTest::addColumn<bool>("ships");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<bool>("opens");

    QTest::newRow("Ships, window open") << true << QStringList{} << "" << true;
    QTest::newRow("Ships, failing") << true << QStringList{} << "RACE.NM" << false;
    QTest::newRow("Hullcard, window open") << false << QStringList{"47"} << "" << true;
    QTest::newRow("Hullcard, failing") << false << QStringList{"106"} << "" << false;
}

void ProgramsTest::nothingWritten() {
    QFETCH(bool, ships);
    QFETCH(QStringList, arguments);
    QFETCH(QString, removed);
    QFETCH(bool, opens);

    fixture::GameFolder folder;
    folder.writeStandardGame();
    if (!removed.isEmpty()) {
        folder.remove(removed.toStdString());
    }
    const QString program = Install(folder, ships ? kShips : kHullcard);
    const QStringList before = Snapshot(folder.folder());

    {
        // The game folder is also the working folder: no file may appear there.
        Run run(program, arguments, QStringLiteral("offscreen"), Q(folder.folder()));
        QVERIFY(run.started());
        if (opens) {
            QVERIFY2(run.staysOpen(), qPrintable(run.describe()));
        } else {
            QVERIFY(run.ends());
            QVERIFY2(run.exitCode() == 1, qPrintable(run.describe()));
        }
    }

    QCOMPARE(Snapshot(folder.folder()), before);
}

QTEST_GUILESS_MAIN(ProgramsTest)
#include "programs_test.moc"

// Hullcard and Ships as processes. Each test copies the built program into a
// game folder it writes itself and runs that copy: the programs read the game
// from their own folder. On the offscreen and minimal platforms a failure is
// the line on standard error and exit status 1, and a window that opens keeps
// the process running until it is killed.

#include "game_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <QScopeGuard>

#include <cstring>
#include <filesystem>
#include <functional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kGuardMs = 20000;    // against a hang only
constexpr int kStaysOpenMs = 1500; // a window that opened is still there after this
const char* const kHullcard = HULLCARD_PROGRAM;
const char* const kShips = SHIPS_PROGRAM;

// A platform that does not exist: the moment anything starts the GUI the
// program ends with status 1 and a line saying no window can be opened, so a
// silent exit with status 0 under it shows no application was made.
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

// The standard game, less the file `removed` (a path in the folder; "" for
// none).
void WriteStandardGameWithout(const fixture::GameFolder& folder, const QString& removed) {
    folder.writeStandardGame();
    if (!removed.isEmpty()) {
        folder.remove(removed.toStdString());
    }
}

QString ProgramName(const char* program) {
    return Q(fs::path(program).filename().string());
}

// One run of a program; killed when the object goes if still running.
class Run {
public:
    // `platform` empty: QT_QPA_PLATFORM unset. `adjust` changes the
    // environment further; `inChild` runs in the child just before the
    // program starts (system calls only).
    Run(const QString& program, const QStringList& arguments,
        const QString& platform = QStringLiteral("offscreen"),
        const QString& workingFolder = QDir::tempPath(),
        const std::function<void(QProcessEnvironment&)>& adjust = {},
        const std::function<void()>& inChild = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (platform.isEmpty()) {
            environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        } else {
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        }
        environment.remove(QStringLiteral("QT_DEBUG_PLUGINS"));
        if (adjust) {
            adjust(environment);
        }
        process_.setProcessEnvironment(environment);
        process_.setWorkingDirectory(workingFolder);
        if (inChild) {
            process_.setChildProcessModifier(inChild);
        }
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

    // True when the process is still running a while after it started; it
    // keeps running.
    bool stillRunning() { return !process_.waitForFinished(kStaysOpenMs); }
    qint64 pid() const { return process_.processId(); }

    bool exitedNormally() const { return process_.exitStatus() == QProcess::NormalExit; }
    int exitCode() const { return process_.exitCode(); }
    const QString& errors() {
        rawErrors();
        errors_ = QString::fromLocal8Bit(rawErrors_);
        return errors_;
    }
    // Standard error byte for byte.
    const QByteArray& rawErrors() {
        rawErrors_ += process_.readAllStandardError();
        return rawErrors_;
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
    QByteArray rawErrors_;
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

    void closedStandardDescriptors_data();
    void closedStandardDescriptors();
    void noDisplay_data();
    void noDisplay();
    void noRuntimeFolderCreated_data();
    void noRuntimeFolderCreated();
    void oddFolderNamesReportedByteForByte_data();
    void oddFolderNamesReportedByteForByte();
};

void ProgramsTest::hullcardWithoutAHullEndsAtOnce_data() {
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("no argument") << QStringList{};
    QTest::newRow("0") << QStringList{"0"};
    QTest::newRow("-5") << QStringList{"-5"};
    QTest::newRow("abc") << QStringList{"abc"};
    QTest::newRow("0.5 rounds to 0") << QStringList{"0.5"};
    QTest::newRow("0x10 reads 0") << QStringList{"0x10"};
    QTest::newRow(".6: no digit before the point") << QStringList{".6"};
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
    QTest::addColumn<QString>("platform");

    const QString offscreen = QStringLiteral("offscreen");
    QTest::newRow("99999 overflows") << QStringList{"99999"} << ""
                                     << "overflow" << offscreen;
    QTest::newRow("-40000 overflows") << QStringList{"-40000"} << ""
                                      << "overflow" << offscreen;
    QTest::newRow("106 beyond the 105 hulls") << QStringList{"106"} << ""
                                              << "HULLSPEC.DAT" << offscreen;
    QTest::newRow("hull 47's picture missing") << QStringList{"47"} << "BMP/KAV247.BMP"
                                               << "BMP/KAV247.BMP" << offscreen;
    QTest::newRow("race table missing") << QStringList{"47"} << "TRUEHULL.DAT"
                                        << "TRUEHULL.DAT" << offscreen;
    QTest::newRow("race names missing") << QStringList{"47"} << "RACE.NM"
                                        << "RACE.NM" << offscreen;
    // The minimal platform has no screen to show the failure box on either:
    // the line alone, and the program ends.
    const QString minimal = QStringLiteral("minimal");
    QTest::newRow("race names missing, minimal platform") << QStringList{"47"} << "RACE.NM"
                                                          << "RACE.NM" << minimal;
    QTest::newRow("hull 47's picture missing, minimal platform")
        << QStringList{"47"} << "BMP/KAV247.BMP"
        << "BMP/KAV247.BMP" << minimal;
    QTest::newRow("99999 overflows, minimal platform") << QStringList{"99999"} << ""
                                                       << "overflow" << minimal;
}

void ProgramsTest::hullcardFailures() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, removed);
    QFETCH(QString, named);
    QFETCH(QString, platform);

    fixture::GameFolder folder;
    WriteStandardGameWithout(folder, removed);
    Run run(Install(folder, kHullcard), arguments, platform);
    QVERIFY(run.started());
    QVERIFY2(run.ends(), "still running: it opened a window or a failure box");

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
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("pictures in BMP") << "BMP" << QStringList{};
    QTest::newRow("pictures in bmp") << "bmp" << QStringList{};
    // The command line is not read: --help opens the window too.
    QTest::newRow("--help") << "BMP" << QStringList{"--help"};
}

void ProgramsTest::shipsShowsItsWindow() {
    QFETCH(QString, pictureFolder);
    QFETCH(QStringList, arguments);

    fixture::GameFolder folder;
    folder.writeStandardGame(pictureFolder.toStdString());
    Run run(Install(folder, kShips), arguments);
    QVERIFY(run.started());

    QVERIFY2(run.staysOpen(), qPrintable(run.describe()));
    QVERIFY2(run.failureLines(QStringLiteral("Ships")).isEmpty(), qPrintable(run.errors()));
}

void ProgramsTest::shipsFailures_data() {
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("platform");

    const QString offscreen = QStringLiteral("offscreen");
    QTest::newRow("RACE.NM missing") << "RACE.NM" << offscreen;
    QTest::newRow("HULLSPEC.DAT missing") << "HULLSPEC.DAT" << offscreen;
    QTest::newRow("TRUEHULL.DAT missing") << "TRUEHULL.DAT" << offscreen;
    QTest::newRow("race 1's first picture missing") << "BMP/KAV21.BMP" << offscreen;
    const QString minimal = QStringLiteral("minimal");
    QTest::newRow("HULLSPEC.DAT missing, minimal platform") << "HULLSPEC.DAT" << minimal;
    QTest::newRow("race 1's first picture missing, minimal platform") << "BMP/KAV21.BMP" << minimal;
}

void ProgramsTest::shipsFailures() {
    QFETCH(QString, removed);
    QFETCH(QString, platform);

    fixture::GameFolder folder;
    folder.writeStandardGame();
    folder.remove(removed.toStdString());
    Run run(Install(folder, kShips), {}, platform);
    QVERIFY(run.started());
    QVERIFY2(run.ends(), "still running: it opened a window or a failure box");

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
    WriteStandardGameWithout(folder, removed);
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

namespace {

// Closes the descriptors of a list in the child, before the program starts.
std::function<void()> Closing(const QList<int>& descriptors) {
    return [descriptors] {
        for (const int fd : descriptors) {
            ::close(fd);
        }
    };
}

// Where a descriptor of a running process leads.
QString DescriptorTarget(qint64 pid, int fd) {
    std::error_code error;
    const fs::path target =
        fs::read_symlink("/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd), error);
    return error ? QStringLiteral("(closed)") : Q(target.string());
}

// No display of either kind, and no session type that would make Qt try one;
// with `keepDisplay`, DISPLAY stays as this process has it.
void WithoutDisplay(QProcessEnvironment& environment, bool keepDisplay = false) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "WAYLAND_SOCKET"}) {
        if (!keepDisplay || std::strcmp(name, "DISPLAY") != 0) {
            environment.remove(QString::fromLatin1(name));
        }
    }
}

} // namespace

void ProgramsTest::closedStandardDescriptors_data() {
    QTest::addColumn<bool>("ships");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QList<int>>("closed");
    QTest::addColumn<QString>("removed");

    QTest::newRow("Ships, 0 1 2 closed") << true << QStringList{} << QList<int>{0, 1, 2} << "";
    QTest::newRow("Ships, 2 closed") << true << QStringList{} << QList<int>{2} << "";
    QTest::newRow("Hullcard 47, 0 1 2 closed")
        << false << QStringList{"47"} << QList<int>{0, 1, 2} << "";
    QTest::newRow("Hullcard 47, 0 closed") << false << QStringList{"47"} << QList<int>{0} << "";
    QTest::newRow("Hullcard 47 failing, 0 1 2 closed")
        << false << QStringList{"47"} << QList<int>{0, 1, 2} << "TRUEHULL.DAT";
    QTest::newRow("Ships failing, 2 closed") << true << QStringList{} << QList<int>{2} << "RACE.NM";
}

void ProgramsTest::closedStandardDescriptors() {
    QFETCH(bool, ships);
    QFETCH(QStringList, arguments);
    QFETCH(QList<int>, closed);
    QFETCH(QString, removed);

    fixture::GameFolder folder;
    WriteStandardGameWithout(folder, removed);
    const QString program = Install(folder, ships ? kShips : kHullcard);
    const QStringList before = Snapshot(folder.folder());
    {
        Run run(program, arguments, QStringLiteral("offscreen"), Q(folder.folder()), {},
                Closing(closed));
        QVERIFY(run.started());
        if (removed.isEmpty()) {
            QVERIFY2(run.stillRunning(), qPrintable(run.describe()));
            // Each closed descriptor leads to /dev/null, not to a file, socket
            // or pipe the program opened later.
            for (const int fd : closed) {
                QCOMPARE(DescriptorTarget(run.pid(), fd), QStringLiteral("/dev/null"));
            }
        } else {
            QVERIFY2(run.ends(), "still running: it opened a window");
            QVERIFY2(run.exitedNormally() && run.exitCode() == 1, qPrintable(run.describe()));
        }
    }
    QCOMPARE(Snapshot(folder.folder()), before);
}

void ProgramsTest::noDisplay_data() {
    QTest::addColumn<bool>("ships");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QByteArray>("display"); // as bytes: it need not be UTF-8
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("line"); // the one line on standard error, or ""

    const QString noDisplay =
        QStringLiteral(": cannot open a window: no display (neither DISPLAY nor "
                       "WAYLAND_DISPLAY is set)");
    QTest::newRow("Ships, no display")
        << true << QStringList{} << "" << QByteArray() << 1 << QStringLiteral("Ships") + noDisplay;
    QTest::newRow("Hullcard 47, no display") << false << QStringList{"47"} << "" << QByteArray()
                                             << 1 << QStringLiteral("Hullcard") + noDisplay;
    // No X server listens there: the connection is refused.
    QTest::newRow("Ships, display without a server")
        << true << QStringList{} << "" << QByteArray(":4711") << 1
        << "Ships: cannot open a window: no connection to the display (DISPLAY \":4711\")";
    QTest::newRow("Hullcard 47, display without a server")
        << false << QStringList{"47"} << "" << QByteArray(":4711") << 1
        << "Hullcard: cannot open a window: no connection to the display (DISPLAY \":4711\")";
    // The line names the display byte for byte and stays one line: a line
    // break or a byte that is not UTF-8 shows as \x and two hex digits.
    QTest::newRow("Ships, DISPLAY with a line break")
        << true << QStringList{} << "" << QByteArray(":47\n11") << 1
        << "Ships: cannot open a window: no connection to the display (DISPLAY \":47\\x0a11\")";
    QTest::newRow("Hullcard 47, DISPLAY with a byte that is not UTF-8")
        << false << QStringList{"47"} << "" << QByteArray(":47\xff") << 1
        << "Hullcard: cannot open a window: no connection to the display (DISPLAY \":47\\xff\")";
    QTest::newRow("Hullcard 47, DISPLAY with a letter in UTF-8")
        << false << QStringList{"47"} << "" << QByteArray(":47\xc3\x84") << 1
        << QString::fromUtf8("Hullcard: cannot open a window: no connection to the display "
                             "(DISPLAY \":47\u00c4\")");
    QTest::newRow("Ships, a window platform that does not exist")
        << true << QStringList{} << "no-such-platform" << QByteArray() << 1
        << "Ships: cannot open a window: the window platform \"no-such-platform\" could not be "
           "started";
    QTest::newRow("Hullcard 47, a window platform named with a line break")
        << false << QStringList{"47"} << "no-such\nplatform" << QByteArray() << 1
        << "Hullcard: cannot open a window: the window platform \"no-such\\x0aplatform\" could "
           "not be started";
    // A failure known before the window: its own line instead.
    QTest::newRow("Hullcard 99999, no display")
        << false << QStringList{"99999"} << "" << QByteArray() << 1
        << "Hullcard: overflow: the hull number 99999 lies outside -32768 to 32767";
    // The silent ends stay silent.
    QTest::newRow("Hullcard 0, no display")
        << false << QStringList{"0"} << "" << QByteArray() << 0 << "";
    QTest::newRow("Hullcard abc, display without a server")
        << false << QStringList{"abc"} << "" << QByteArray(":4711") << 0 << "";
}

void ProgramsTest::noDisplay() {
    QFETCH(bool, ships);
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(QByteArray, display);
    QFETCH(int, status);
    QFETCH(QString, line);

    fixture::GameFolder folder;
    folder.writeStandardGame();
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    // QProcessEnvironment takes a value only as text (and writes it as
    // UTF-8), but hands on this process's own variables byte for byte.
    const bool hadDisplay = qEnvironmentVariableIsSet("DISPLAY");
    const QByteArray ownDisplay = qgetenv("DISPLAY");
    const auto restoreDisplay = qScopeGuard([&] {
        if (hadDisplay) {
            qputenv("DISPLAY", ownDisplay);
        } else {
            qunsetenv("DISPLAY");
        }
    });
    if (!display.isEmpty()) {
        qputenv("DISPLAY", display);
    }
    Run run(Install(folder, ships ? kShips : kHullcard), arguments, platform, QDir::tempPath(),
            [&](QProcessEnvironment& environment) {
                WithoutDisplay(environment, !display.isEmpty());
                environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
            });
    QVERIFY(run.started());
    QVERIFY2(run.ends(), "still running");

    QVERIFY2(run.exitedNormally() && run.exitCode() == status, qPrintable(run.describe()));
    QCOMPARE(run.errors(), line.isEmpty() ? QString() : line + u'\n');
    QCOMPARE(run.output(), QString());
}

void ProgramsTest::noRuntimeFolderCreated_data() {
    QTest::addColumn<bool>("ships");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("runtime"); // "unset", "missing" or "open to all"

    for (const QString& runtime :
         {QStringLiteral("unset"), QStringLiteral("missing"), QStringLiteral("open to all")}) {
        QTest::newRow(qPrintable(QStringLiteral("Ships, runtime folder ") + runtime))
            << true << QStringList{} << "" << runtime;
        QTest::newRow(qPrintable(QStringLiteral("Hullcard 47, runtime folder ") + runtime))
            << false << QStringList{"47"} << "" << runtime;
    }
    QTest::newRow("Hullcard 47 failing, runtime folder unset")
        << false << QStringList{"47"} << "TRUEHULL.DAT"
        << "unset";
}

void ProgramsTest::noRuntimeFolderCreated() {
    QFETCH(bool, ships);
    QFETCH(QStringList, arguments);
    QFETCH(QString, removed);
    QFETCH(QString, runtime);

    fixture::GameFolder folder;
    WriteStandardGameWithout(folder, removed);
    // The temporary folder, where Qt would make "runtime-<user>", and the
    // folder XDG_RUNTIME_DIR names.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString temporary = scratch.filePath(QStringLiteral("tmp"));
    const QString runtimeFolder = scratch.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(temporary));
    if (runtime == QLatin1String("open to all")) {
        QVERIFY(QDir().mkpath(runtimeFolder));
        fs::permissions(runtimeFolder.toStdString(), fs::perms(0755));
    }
    const auto environmentOf = [&](QProcessEnvironment& environment) {
        environment.insert(QStringLiteral("TMPDIR"), temporary);
        if (runtime == QLatin1String("unset")) {
            environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        } else {
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
        }
    };
    {
        Run run(Install(folder, ships ? kShips : kHullcard), arguments, QStringLiteral("offscreen"),
                QDir::tempPath(), environmentOf);
        QVERIFY(run.started());
        if (removed.isEmpty()) {
            QVERIFY2(run.staysOpen(), qPrintable(run.describe()));
            QCOMPARE(run.errors(), QString());
        } else {
            QVERIFY(run.ends());
            QVERIFY2(run.exitCode() == 1, qPrintable(run.describe()));
            QCOMPARE(run.failureLines(QStringLiteral("Hullcard")).size(), 1);
        }
    }
    QCOMPARE(QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    if (runtime == QLatin1String("missing")) {
        QVERIFY2(!QFileInfo::exists(runtimeFolder), "the missing runtime folder was created");
    } else if (runtime == QLatin1String("open to all")) {
        QCOMPARE(fs::status(runtimeFolder.toStdString()).permissions(), fs::perms(0755));
        QCOMPARE(QDir(runtimeFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }
}

void ProgramsTest::oddFolderNamesReportedByteForByte_data() {
    QTest::addColumn<bool>("ships");
    QTest::addColumn<QByteArray>("name");  // the game folder's name, as bytes
    QTest::addColumn<QByteArray>("shown"); // the name in the report

    const std::pair<const char*, const char*> names[] = {
        {"<h1>Big</h1><img src=x.png>", "<h1>Big</h1><img src=x.png>"},
        {"a\xff"
         "b",
         "a\\xffb"},
        {"Spiele \xe4", "Spiele \\xe4"},
        {"Spiele \xc3\x84", "Spiele \xc3\x84"},
        {"two\nlines", "two\\x0alines"},
        {"\x1b[31mred", "\\x1b[31mred"},
    };
    for (const bool ships : {false, true}) {
        for (const auto& [name, shown] : names) {
            QTest::newRow(qPrintable(QString::fromLatin1(ships ? "Ships in " : "Hullcard in ") +
                                     QString::fromUtf8(shown)))
                << ships << QByteArray(name) << QByteArray(shown);
        }
    }
}

void ProgramsTest::oddFolderNamesReportedByteForByte() {
    QFETCH(bool, ships);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, shown);

    fixture::GameFolder folder;
    const std::string game = folder.pathOf(name.toStdString());
    fixture::WriteStandardGame(game + '/');
    fs::remove(game + "/TRUEHULL.DAT");
    const char* program = ships ? kShips : kHullcard;
    const std::string installed = name.toStdString() + '/' + ProgramName(program).toStdString();
    folder.copyIn(program, installed);

    // Started through a link of a plain name (a path that is not UTF-8 cannot
    // be handed to QProcess); the program reads the folder it really lies in.
    const std::string link = folder.pathOf("start");
    fs::create_symlink(folder.pathOf(installed), link);
    Run run(Q(link), ships ? QStringList{} : QStringList{"47"});
    QVERIFY(run.started());
    QVERIFY2(run.ends(), "still running: it opened a window");

    QVERIFY2(run.exitedNormally() && run.exitCode() == 1, qPrintable(run.describe()));
    // One line, naming the file and then what is wrong (and what to do).
    const QByteArray expected = ProgramName(program).toUtf8() + ": " +
                                QByteArray::fromStdString(fs::canonical(folder.folder()).string()) +
                                '/' + shown + "/TRUEHULL.DAT: file not found";
    const QByteArray& line = run.rawErrors();
    QVERIFY2(line.startsWith(expected) && line.endsWith('\n') && line.count('\n') == 1,
             line.constData());
}

QTEST_GUILESS_MAIN(ProgramsTest)
#include "programs_test.moc"

// scripts/install and scripts/uninstall as a player runs them, from this
// build: installing into game folders (with and without the launcher, twice,
// through a symlink, beside other programs' files in the data folder) and
// uninstalling again leaves every game folder and the data folder exactly as
// they were; a file the player changed stays; refusals change nothing; the
// programs go in stripped; an install outside a game folder is warned about.

#include "folder_snapshot.h"
#include "formkit/desktop_id.h"
#include "game_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kInstall = QStringLiteral(SHIPCARD_SOURCE_DIR "/scripts/install");
const QString kUninstall = QStringLiteral(SHIPCARD_SOURCE_DIR "/scripts/uninstall");
const QString kBuildDir = QStringLiteral(SHIPCARD_BUILD_DIR);

struct Finished {
    int status = -1;
    QString output;
    QString errors;
};

// Everything but the times of last change: the scripts add and remove entries,
// which moves a folder's time, not its content.
badinput::Snapshot ContentOf(const QString& folder) {
    badinput::Snapshot snapshot = badinput::TakeSnapshot(folder.toStdString());
    for (auto& [path, entry] : snapshot) {
        entry.changedNs = 0;
    }
    return snapshot;
}

void WriteText(const QString& path, const QByteArray& text) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
}

// A player's machine in one folder: a home, two game folders with the
// standard test game, and a symlink to the first.
class Machine {
public:
    Machine() {
        QVERIFY(root_.isValid());
        QVERIFY(QDir().mkpath(home()));
        for (const QString& name : {QStringLiteral("A"), QStringLiteral("B")}) {
            QVERIFY(QDir().mkpath(folder(name)));
            fixture::WriteStandardGame(folder(name).toStdString() + '/');
        }
        QVERIFY(QFile::link(folder(QStringLiteral("A")), folder(QStringLiteral("L"))));
        // A folder named in Latin-1, "\xd8rbit": no UTF-8 text.
        latin1_ = root().toStdString() + "/games/\xd8rbit";
        QCOMPARE(::mkdir(latin1_.c_str(), 0755), 0);
        QCOMPARE(::symlink(latin1_.c_str(), folder(QStringLiteral("N")).toStdString().c_str()), 0);
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert(QStringLiteral("HOME"), home());
        environment_.remove(QStringLiteral("XDG_DATA_HOME"));
        environment_.remove(QStringLiteral("DESTDIR"));
    }

    // Qt cannot name the Latin-1 folder to remove it.
    ~Machine() { ::rmdir(latin1_.c_str()); }
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    QString root() const { return QFileInfo(root_.path()).canonicalFilePath(); }
    QString home() const { return root() + QStringLiteral("/home"); }
    // "A", "B", or "L" (a symlink to A); any other name: a folder never made.
    QString folder(const QString& name) const {
        return root() + QStringLiteral("/games/") +
               (name == QLatin1String("L") ? "link to A" : name);
    }
    QString dataHome() const { return dataHome_; }

    // Data folder in XDG_DATA_HOME (made or not); by default ~/.local/share.
    void useDataHome(const QString& path) {
        dataHome_ = path;
        environment_.insert(QStringLiteral("XDG_DATA_HOME"), path);
    }

    Finished run(const QString& script, const QStringList& arguments) const {
        QProcess process;
        process.setProcessEnvironment(environment_);
        process.setWorkingDirectory(root());
        process.start(script, arguments);
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
            process.kill();
            process.waitForFinished();
            return {-1, {}, script + QStringLiteral(" did not finish")};
        }
        return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    // "install A", "install B --launcher", "uninstall L"...
    Finished step(const QString& text) const {
        QStringList words = text.split(QLatin1Char(' '));
        const QString script =
            words.takeFirst() == QLatin1String("install") ? kInstall : kUninstall;
        words[0] = folder(words[0]);
        if (script == kInstall) {
            words << QStringLiteral("--build-dir") << kBuildDir;
        }
        return run(script, words);
    }

    // The desktop entry of a game folder, as the launcher names it.
    QString entryOf(const QString& name) const {
        const QString real = QFileInfo(folder(name)).canonicalFilePath();
        return dataHome_ + QStringLiteral("/applications/") +
               formkit::DesktopFileName(real.toStdString()) + QStringLiteral(".desktop");
    }

private:
    QTemporaryDir root_;
    std::string latin1_;
    QString dataHome_ = home() + QStringLiteral("/.local/share");
    QProcessEnvironment environment_;
};

QStringList Programs() {
    QStringList programs{QStringLiteral("Ships"), QStringLiteral("Hullcard")};
    if (SHIPCARD_HAS_HULLTABLE) {
        programs << QStringLiteral("Hulltable");
    }
    return programs;
}

// Whatever one game folder's launcher install leaves in place.
void CheckInstalled(const Machine& machine, const QString& name) {
    for (const QString& program : Programs()) {
        QVERIFY2(QFileInfo(machine.folder(name) + '/' + program).isExecutable(),
                 qPrintable(name + '/' + program));
        QVERIFY2(QFileInfo::exists(machine.dataHome() + "/man/man6/" + program + ".6"),
                 qPrintable(program + ".6"));
    }
    QVERIFY2(QFileInfo::exists(machine.entryOf(name)), qPrintable(machine.entryOf(name)));
}

} // namespace

class UninstallTest : public QObject {
    Q_OBJECT

private slots:
    void installThenUninstall_data();
    void installThenUninstall();
    void changedFileStays();
    void refusalsChangeNothing_data();
    void refusalsChangeNothing();
    void gameFolderWithoutHullFile_data();
    void gameFolderWithoutHullFile();
    void programsGoInStripped();
};

void UninstallTest::installThenUninstall_data() {
    QTest::addColumn<QString>("dataFolder"); // "none", "lived in" or "XDG_DATA_HOME"
    QTest::addColumn<QStringList>("steps");  // "check X": X's install is complete

    QTest::newRow("programs only") << "none" << QStringList{"install A", "uninstall A"};
    QTest::newRow("launcher, no data folder yet")
        << "none" << QStringList{"install A --launcher", "check A", "uninstall A"};
    QTest::newRow("launcher, beside other programs' files")
        << "lived in" << QStringList{"install A --launcher", "check A", "uninstall A"};
    QTest::newRow("launcher into XDG_DATA_HOME")
        << "XDG_DATA_HOME" << QStringList{"install A --launcher", "check A", "uninstall A"};
    QTest::newRow("installed twice, the launcher the second time")
        << "lived in" << QStringList{"install A", "install A --launcher", "uninstall A"};
    QTest::newRow("launcher installed twice")
        << "none" << QStringList{"install A --launcher", "install A --launcher", "uninstall A"};
    QTest::newRow("two game folders, the first out first")
        << "lived in"
        << QStringList{"install A --launcher", "install B --launcher", "uninstall A", "check B",
                       "uninstall B"};
    QTest::newRow("two game folders, the last out first")
        << "none"
        << QStringList{"install A --launcher", "install B --launcher", "uninstall B", "check A",
                       "uninstall A"};
    QTest::newRow("through a symlink in, by the real folder out")
        << "none" << QStringList{"install L --launcher", "check A", "uninstall A"};
    QTest::newRow("by the real folder in, through the symlink out")
        << "none" << QStringList{"install A --launcher", "uninstall L"};
}

void UninstallTest::installThenUninstall() {
    QFETCH(QString, dataFolder);
    QFETCH(QStringList, steps);

    Machine machine;
    if (dataFolder == QLatin1String("lived in")) {
        const QString share = machine.dataHome();
        WriteText(share + "/applications/other.desktop", "[Desktop Entry]\nName=Other\n");
        WriteText(share + "/man/man1/other.1", ".TH OTHER 1\n");
        WriteText(share + "/icons/hicolor/index.theme", "[Icon Theme]\n");
        QVERIFY(QDir().mkpath(share + "/metainfo"));
    } else if (dataFolder == QLatin1String("XDG_DATA_HOME")) {
        machine.useDataHome(machine.root() + "/data/not made yet");
    }
    const badinput::Snapshot before = ContentOf(machine.root());

    for (const QString& step : steps) {
        if (step.startsWith(QLatin1String("check "))) {
            CheckInstalled(machine, step.section(QLatin1Char(' '), 1));
            if (QTest::currentTestFailed()) {
                return;
            }
            continue;
        }
        const Finished finished = machine.step(step);
        QVERIFY2(finished.status == 0, qPrintable(step + ": " + finished.output + finished.errors));
        QVERIFY2(finished.errors.isEmpty(), qPrintable(step + ": " + finished.errors));
    }

    const QString difference = badinput::SnapshotDifference(before, ContentOf(machine.root()));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// An entry the player edited after the install is theirs now: it stays, and
// uninstalling says so; everything else goes.
void UninstallTest::changedFileStays() {
    Machine machine;
    const badinput::Snapshot before = ContentOf(machine.root());
    QCOMPARE(machine.step(QStringLiteral("install A --launcher")).status, 0);
    QFile entry(machine.entryOf(QStringLiteral("A")));
    QVERIFY(entry.open(QIODevice::Append));
    entry.write("NoDisplay=true\n");
    entry.close();

    const Finished uninstall = machine.step(QStringLiteral("uninstall A"));
    QCOMPARE(uninstall.status, 0);
    QVERIFY2(uninstall.errors.contains(entry.fileName() + ": ") &&
                 uninstall.errors.contains(QLatin1String("changed")),
             qPrintable(uninstall.errors));
    QVERIFY(entry.exists());

    // Only the entry and the folders holding it differ from before.
    const badinput::Snapshot after = ContentOf(machine.root());
    const QString relativeEntry = QDir(machine.root()).relativeFilePath(entry.fileName());
    QStringList extra;
    for (const auto& [path, item] : after) {
        if (!before.contains(path)) {
            extra << QString::fromStdString(path);
        }
    }
    QCOMPARE(extra, (QStringList{"home/.local", "home/.local/share",
                                 "home/.local/share/applications", relativeEntry}));
    for (const auto& [path, item] : before) {
        QVERIFY2(after.contains(path) && after.at(path) == item, path.c_str());
    }
}

void UninstallTest::refusalsChangeNothing_data() {
    QTest::addColumn<QStringList>("steps"); // all but the last succeed
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("arguments"); // {folder X} for the game folder X
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message"); // in standard error; {folder X} as above

    QTest::newRow("uninstall, never installed")
        << QStringList{} << "uninstall" << QStringList{"{folder A}"} << 1 << "{folder A}";
    QTest::newRow("uninstall another folder than the one installed")
        << QStringList{"install A --launcher"} << "uninstall" << QStringList{"{folder B}"} << 1
        << "no install into {folder B}";
    QTest::newRow("uninstall twice") << QStringList{"install A", "uninstall A"} << "uninstall"
                                     << QStringList{"{folder A}"} << 1 << "{folder A}";
    QTest::newRow("uninstall without a folder") << QStringList{} << "uninstall" << QStringList{}
                                                << 2 << "Usage: scripts/uninstall GAMEFOLDER";
    QTest::newRow("install into a folder that is not there")
        << QStringList{} << "install" << QStringList{"{folder C}"} << 1 << "{folder C}";
    QTest::newRow("install with an option it does not know")
        << QStringList{} << "install" << QStringList{"{folder A}", "--launch"} << 2 << "--launch";
    QTest::newRow("launcher for a folder whose path is not UTF-8")
        << QStringList{} << "install" << QStringList{"{folder N}", "--launcher"} << 1
        << "not UTF-8";
    QTest::newRow("install --help")
        << QStringList{} << "install" << QStringList{"--help"} << 0 << "";
    QTest::newRow("uninstall --help")
        << QStringList{} << "uninstall" << QStringList{"--help"} << 0 << "";
}

void UninstallTest::refusalsChangeNothing() {
    QFETCH(QStringList, steps);
    QFETCH(QString, script);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);

    Machine machine;
    for (const QString& step : steps) {
        QCOMPARE(machine.step(step).status, 0);
    }
    const badinput::Snapshot before = ContentOf(machine.root());
    static const QRegularExpression folderName(QStringLiteral("\\{folder (\\w)\\}"));
    const auto withFolders = [&](QString text) {
        for (QRegularExpressionMatch match = folderName.match(text); match.hasMatch();
             match = folderName.match(text)) {
            text.replace(match.captured(0), machine.folder(match.captured(1)));
        }
        return text;
    };
    QStringList expanded;
    for (const QString& argument : arguments) {
        expanded << withFolders(argument);
    }

    const Finished finished =
        machine.run(script == QLatin1String("install") ? kInstall : kUninstall, expanded);
    QCOMPARE(finished.status, status);
    if (status == 0) {
        // Help: on standard output, beginning with how to call it.
        QVERIFY2(finished.output.startsWith("Usage: scripts/" + script + " GAMEFOLDER"),
                 qPrintable(finished.output));
        QCOMPARE(finished.errors, QString());
    } else {
        QVERIFY2(finished.errors.contains(withFolders(message)), qPrintable(finished.errors));
    }
    const QString difference = badinput::SnapshotDifference(before, ContentOf(machine.root()));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// The programs read the game beside them: a folder without the hull file, in
// any letter case, gets a warning naming it, and the install goes on.
void UninstallTest::gameFolderWithoutHullFile_data() {
    QTest::addColumn<QString>("hullFile"); // "" for none
    QTest::addColumn<bool>("warned");

    QTest::newRow("HULLSPEC.DAT") << "HULLSPEC.DAT" << false;
    QTest::newRow("hullspec.dat") << "hullspec.dat" << false;
    QTest::newRow("HullSpec.Dat") << "HullSpec.Dat" << false;
    QTest::newRow("none") << "" << true;
    QTest::newRow("another file only") << "HULLSPEC.DAT.bak" << true;
}

void UninstallTest::gameFolderWithoutHullFile() {
    QFETCH(QString, hullFile);
    QFETCH(bool, warned);

    Machine machine;
    const QString folder = machine.folder(QStringLiteral("C"));
    QVERIFY(QDir().mkpath(folder));
    if (!hullFile.isEmpty()) {
        WriteText(folder + '/' + hullFile, QByteArray(60, '\0'));
    }
    const Finished install = machine.step(QStringLiteral("install C"));
    QCOMPARE(install.status, 0);
    if (warned) {
        QVERIFY2(install.errors.contains(folder + " holds no HULLSPEC.DAT"),
                 qPrintable(install.errors));
    } else {
        QCOMPARE(install.errors, QString());
    }
    QVERIFY(QFileInfo(folder + QStringLiteral("/Ships")).isExecutable());
}

// Installed programs carry no symbol table and no debugging sections.
void UninstallTest::programsGoInStripped() {
    const QString readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
    QVERIFY2(!readelf.isEmpty(), "readelf (binutils) is not installed");
    Machine machine;
    QCOMPARE(machine.step(QStringLiteral("install A")).status, 0);
    for (const QString& program : Programs()) {
        for (const QString& file : {machine.folder(QStringLiteral("A")) + '/' + program,
                                    kBuildDir + QStringLiteral("/demo-game/") + program}) {
            QProcess process;
            process.start(readelf, {QStringLiteral("-S"), QStringLiteral("-W"), file});
            QVERIFY(process.waitForFinished(60000));
            QCOMPARE(process.exitCode(), 0);
            const QString sections = QString::fromLatin1(process.readAllStandardOutput());
            QVERIFY2(sections.contains(QLatin1String(".text")), qPrintable(sections));
            // The built program is the control: it has its symbols.
            const bool installed = file.startsWith(machine.root());
            QCOMPARE(sections.contains(QLatin1String(".symtab")), !installed);
        }
    }
}

QTEST_MAIN(UninstallTest)
#include "uninstall_test.moc"

// scripts/install and scripts/uninstall as a player runs them, from this
// build, in a UTF-8 locale: installing into game folders (with and without
// the launcher, twice, through a symlink, beside other programs' files in the
// data folder, on folder names of every kind) and uninstalling again leaves
// every game folder and the data folder exactly as they were; a file the
// player changed, or replaced by a link, stays; a link, a folder or a file
// not ours where the install writes stops it before anything is written, and
// --force keeps a file not ours aside and puts it back; a damaged or crafted
// record is never acted on; refusals change nothing; the programs go in
// stripped; an install outside a game folder is warned about.

#include "install_machine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

using namespace installtest;

class UninstallTest : public QObject {
    Q_OBJECT

private slots:
    void installThenUninstall_data();
    void installThenUninstall();
    void everyFolderName_data();
    void everyFolderName();
    void nothingWrittenWhereSomethingIsInTheWay_data();
    void nothingWrittenWhereSomethingIsInTheWay();
    void forceKeepsAFileNotOursAndPutsItBack_data();
    void forceKeepsAFileNotOursAndPutsItBack();
    void damagedRecordIsNeverActedOn_data();
    void damagedRecordIsNeverActedOn();
    void damagedRecordOfAnotherFolderIsLeftAlone();
    void linkWhereAFileWasInstalledStays_data();
    void linkWhereAFileWasInstalledStays();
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

// Whatever bytes a folder's name holds (a line break aside, which is refused),
// the programs go into exactly that folder, and out again: nothing written
// beside it, the data folder as before.
void UninstallTest::everyFolderName_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("launcher"); // a menu entry needs UTF-8 text

    QTest::newRow("a blank at the end") << QByteArray("orbenar ") << true;
    QTest::newRow("a tab at the end") << QByteArray("orbenar\t") << true;
    QTest::newRow("blanks and a tab at both ends") << QByteArray(" \t orbenar \t ") << true;
    QTest::newRow("only blanks") << QByteArray("   ") << true;
    QTest::newRow("Latin-1") << QByteArray("caf\xe9") << false;
    QTest::newRow("Latin-1 at the end, before a blank") << QByteArray("Ørbit caf\xe9 ") << false;
    QTest::newRow("a percent sign") << QByteArray("100% fleet") << true;
    QTest::newRow("two percent signs") << QByteArray("%%f %u") << true;
    QTest::newRow("XML's own characters") << QByteArray("a<b&c>") << true;
    QTest::newRow("control characters") << QByteArray("a\x01\x1b[31mb\x7f") << true;
    QTest::newRow("a carriage return") << QByteArray("orbenar\r") << true;
    QTest::newRow("CMake's characters") << QByteArray("a;b ${HOME} @x@ #z \\n") << true;
    QTest::newRow("a dash first") << QByteArray("-orbenar") << true;
    QTest::newRow("quotes and a backslash") << QByteArray("\"q\" 'q' `q` \\") << true;
    QTest::newRow("a tab inside") << QByteArray("or\tbenar") << true;
}

void UninstallTest::everyFolderName() {
    QFETCH(QByteArray, name);
    QFETCH(bool, launcher);

    Machine machine;
    const QString game = machine.makeGame(name);
    QVERIFY(!game.isEmpty());
    const badinput::Snapshot before = ContentOf(machine.root());
    const std::string real = machine.root().toStdString() + "/games/" + name.toStdString();

    const Finished install = machine.step(launcher ? "install --launcher" : "install", game);
    QVERIFY2(install.status == 0, qPrintable(install.output + install.errors));
    QVERIFY2(install.errors.isEmpty(), qPrintable(install.errors));
    // A control character of the name reaches no terminal raw: the paths
    // shown are quoted.
    static const QRegularExpression control(QStringLiteral("[\\x00-\\x09\\x0b-\\x1f\\x7f]"));
    QVERIFY2(!install.output.contains(control), qPrintable(install.output));
    for (const QString& file : GameFolderFiles()) {
        const std::string path = real + '/' + file.toStdString();
        QVERIFY2(::access(path.c_str(), Programs().contains(file) ? X_OK : R_OK) == 0,
                 path.c_str());
    }
    // Nothing else in the games: no folder beside it with its name trimmed.
    QStringList added = Added(before, ContentOf(machine.root()));
    added.erase(std::remove_if(added.begin(), added.end(),
                               [](const QString& path) { return path.startsWith("home/"); }),
                added.end());
    QCOMPARE(added.size(), GameFolderFiles().size());

    const Finished uninstall = machine.step(QStringLiteral("uninstall"), game);
    QVERIFY2(uninstall.status == 0, qPrintable(uninstall.output + uninstall.errors));
    QVERIFY2(uninstall.errors.isEmpty(), qPrintable(uninstall.errors));
    QVERIFY2(!uninstall.output.contains(control), qPrintable(uninstall.output));
    const QString difference = badinput::SnapshotDifference(before, ContentOf(machine.root()));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// A link (to a folder, to a file, to nothing), a folder or another kind of
// file where a program or a launcher file goes, or a file that is not ours:
// the install stops, naming it, and writes nothing at all.
void UninstallTest::nothingWrittenWhereSomethingIsInTheWay_data() {
    QTest::addColumn<QString>("place"); // under the machine's root
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("force");
    QTest::addColumn<QString>("message");

    const QString ships = QStringLiteral("games/A/Ships");
    const QString manual = QStringLiteral("home/.local/share/man/man6/Hullcard.6");
    QTest::newRow("Ships a link to a folder holding a file Ships")
        << ships << "link to folder" << false << "a symbolic link";
    QTest::newRow("Hullcard a link to a file") << "games/A/Hullcard"
                                               << "link to file" << false << "a symbolic link";
    QTest::newRow("Hulltable a link to nothing") << "games/A/Hulltable"
                                                 << "dangling link" << false << "a symbolic link";
    QTest::newRow("Ships a folder") << ships << "folder" << false << "a folder stands";
    QTest::newRow("Ships a FIFO") << ships << "fifo" << false << "not a plain file";
    QTest::newRow("Ships a file not ours") << ships << "file" << false << "--force";
    QTest::newRow("a link, with --force") << ships << "link to file" << true << "a symbolic link";
    QTest::newRow("a folder, with --force") << ships << "folder" << true << "a folder stands";
    QTest::newRow("a manual page a link") << manual << "link to file" << false << "a symbolic link";
    QTest::newRow("a manual page not ours") << manual << "file" << false << "--force";
    QTest::newRow("the data folder a file") << "home/.local"
                                            << "file" << false << "not a folder";
    // A folder of the data folder a link: nothing is written through it.
    QTest::newRow("the menu entries' folder a link")
        << "home/.local/share/applications"
        << "link to folder" << false << "a symbolic link";
    QTest::newRow("the icons' folder a link, with --force")
        << "home/.local/share/icons/hicolor"
        << "link to folder" << true << "a symbolic link";
    QTest::newRow("the records' folder a link") << "home/.local/share/shipcard"
                                                << "link to folder" << false << "a symbolic link";
}

void UninstallTest::nothingWrittenWhereSomethingIsInTheWay() {
    QFETCH(QString, place);
    QFETCH(QString, what);
    QFETCH(bool, force);
    QFETCH(QString, message);

    Machine machine;
    const QString path = machine.root() + '/' + place;
    const QString elsewhere = machine.root() + QStringLiteral("/elsewhere");
    QVERIFY(QDir().mkpath(elsewhere) && QDir().mkpath(QFileInfo(path).path()));
    // A file of the player's own, of the same name, where a link points.
    WriteText(elsewhere + '/' + QFileInfo(path).fileName(), "the player's own\n");
    if (what == QLatin1String("link to folder")) {
        QVERIFY(QFile::link(elsewhere, path));
    } else if (what == QLatin1String("link to file")) {
        QVERIFY(QFile::link(elsewhere + '/' + QFileInfo(path).fileName(), path));
    } else if (what == QLatin1String("dangling link")) {
        QVERIFY(QFile::link(elsewhere + QStringLiteral("/gone"), path));
    } else if (what == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (what == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(path.toStdString().c_str(), 0644), 0);
    } else {
        WriteText(path, "the player's own\n");
    }
    const badinput::Snapshot before = ContentOf(machine.root());

    const Finished install =
        machine.step(force ? "install A --launcher --force" : "install A --launcher");
    QCOMPARE(install.status, 1);
    QVERIFY2(install.errors.contains(QLatin1String("nothing was installed")) &&
                 install.errors.contains(path + ": ") && install.errors.contains(message),
             qPrintable(install.errors));
    const QString difference = badinput::SnapshotDifference(before, ContentOf(machine.root()));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// --force replaces a file not ours, keeps it in the data folder, and the
// uninstall puts it back, also when another game folder's install shares
// the place (a manual page) and goes last.
void UninstallTest::forceKeepsAFileNotOursAndPutsItBack_data() {
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("in with --force, out")
        << QStringList{"install A --launcher --force", "uninstall A"};
    QTest::newRow("in with --force, in again without it, out")
        << QStringList{"install A --launcher --force", "install A --launcher", "uninstall A"};
    QTest::newRow("another game folder shares the manual and goes last") << QStringList{
        "install A --launcher --force", "install B --launcher", "uninstall A", "uninstall B"};
    QTest::newRow("another game folder shares the manual and goes first") << QStringList{
        "install A --launcher --force", "install B --launcher", "uninstall B", "uninstall A"};
}

void UninstallTest::forceKeepsAFileNotOursAndPutsItBack() {
    QFETCH(QStringList, steps);

    Machine machine;
    const QString ships = machine.folder(QStringLiteral("A")) + QStringLiteral("/Ships");
    const QString manual = machine.dataHome() + QStringLiteral("/man/man6/Ships.6");
    WriteText(ships, "#!/bin/sh\necho the player's own Ships\n");
    QCOMPARE(::chmod(ships.toStdString().c_str(), 0700), 0);
    WriteText(manual, ".TH SHIPS 6 \"another game's\"\n");
    const badinput::Snapshot before = ContentOf(machine.root());

    for (const QString& step : steps) {
        const Finished finished = machine.step(step);
        QVERIFY2(finished.status == 0, qPrintable(step + ": " + finished.output + finished.errors));
        QVERIFY2(finished.errors.isEmpty(), qPrintable(step + ": " + finished.errors));
        if (step.contains(QLatin1String("--force"))) {
            QVERIFY2(finished.output.contains("Kept: " + ships) &&
                         finished.output.contains("Kept: " + manual),
                     qPrintable(finished.output));
            // Ours in its place: a program, and our manual page.
            QVERIFY(FileBytes(ships).startsWith("\x7f"
                                                "ELF"));
            QCOMPARE(FileBytes(manual),
                     FileBytes(kBuildDir + QStringLiteral("/desktop/man/man6/Ships.6")));
        }
    }
    const QString difference = badinput::SnapshotDifference(before, ContentOf(machine.root()));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// A record cut short, with a line that is no record's, or edited to name a
// file or folder the install could not have written: uninstall names it and
// removes nothing at all; a later install says so, goes on and records
// afresh; nothing outside what the installs wrote is ever removed.
void UninstallTest::damagedRecordIsNeverActedOn_data() {
    QTest::addColumn<QString>("damage");

    QTest::newRow("a file line without its checksum") << "no checksum";
    QTest::newRow("cut short") << "cut short";
    QTest::newRow("a zero byte") << "zero byte";
    QTest::newRow("a line of no kind") << "no kind";
    QTest::newRow("line 1 names another folder") << "other folder";
    QTest::newRow("crafted: a file of the player's") << "player's file";
    QTest::newRow("crafted: a file of the game") << "game file";
    QTest::newRow("crafted: through ..") << "dot dot";
    QTest::newRow("crafted: an empty folder of the player's") << "player's folder";
}

void UninstallTest::damagedRecordIsNeverActedOn() {
    QFETCH(QString, damage);

    Machine machine;
    const QString victim = machine.home() + QStringLiteral("/notes.txt");
    const QString emptyFolder = machine.home() + QStringLiteral("/empty");
    WriteText(victim, "the player's notes\n");
    QVERIFY(QDir().mkpath(emptyFolder));
    const badinput::Snapshot beforeInstall = ContentOf(machine.root());
    QCOMPARE(machine.step(QStringLiteral("install A --launcher")).status, 0);

    const QString record = RecordOf(machine, QStringLiteral("A"));
    QByteArray text = FileBytes(record);
    QVERIFY(text.startsWith("folder\t"));
    const QString gameFile = machine.folder(QStringLiteral("A")) + QStringLiteral("/HULLSPEC.DAT");
    const auto fileLine = [](const QString& path) {
        return "file\t" + Sha256(FileBytes(path)) + '\t' + path.toUtf8() + '\n';
    };
    if (damage == QLatin1String("no checksum")) {
        const qsizetype at = text.indexOf("\nfile\t") + 6;
        text.remove(at, 64);
    } else if (damage == QLatin1String("cut short")) {
        text.chop(5);
    } else if (damage == QLatin1String("zero byte")) {
        text.insert(text.indexOf("\nfile\t") + 3, '\0');
    } else if (damage == QLatin1String("no kind")) {
        text += "remove\t" + victim.toUtf8() + '\n';
    } else if (damage == QLatin1String("other folder")) {
        text.replace(machine.folder(QStringLiteral("A")).toUtf8() + '\n',
                     machine.folder(QStringLiteral("B")).toUtf8() + '\n');
    } else if (damage == QLatin1String("player's file")) {
        text += fileLine(victim);
    } else if (damage == QLatin1String("game file")) {
        text += fileLine(gameFile);
    } else if (damage == QLatin1String("dot dot")) {
        const QString through =
            machine.dataHome() + QStringLiteral("/man/man6/../../../../notes.txt");
        text += "file\t" + Sha256(FileBytes(victim)) + '\t' + through.toUtf8() + '\n';
    } else {
        text += "dir\t" + emptyFolder.toUtf8() + '\n';
    }
    QFile file(record);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
    file.close();
    const badinput::Snapshot damaged = ContentOf(machine.root());

    const Finished uninstall = machine.step(QStringLiteral("uninstall A"));
    QCOMPARE(uninstall.status, 1);
    QVERIFY2(uninstall.errors.contains(record + ": a damaged record") &&
                 uninstall.errors.contains(QLatin1String("nothing was removed")),
             qPrintable(uninstall.errors));
    const QString untouched = badinput::SnapshotDifference(damaged, ContentOf(machine.root()));
    QVERIFY2(untouched.isEmpty(), qPrintable(untouched));

    // Installing again works: the damaged record is named and replaced.
    const Finished again = machine.step(QStringLiteral("install A --launcher"));
    QVERIFY2(again.status == 0, qPrintable(again.output + again.errors));
    QVERIFY2(again.errors.contains(record + ": a damaged record"), qPrintable(again.errors));
    const Finished out = machine.step(QStringLiteral("uninstall A"));
    QVERIFY2(out.status == 0 && out.errors.isEmpty(), qPrintable(out.output + out.errors));
    // Every file is as before the first install; only folders it made may
    // be left, empty, as the damaged record that named them was ignored.
    const badinput::Snapshot after = ContentOf(machine.root());
    for (const auto& [path, item] : beforeInstall) {
        QVERIFY2(after.contains(path) && after.at(path) == item, path.c_str());
    }
    for (const QString& added : Added(beforeInstall, after)) {
        QVERIFY2(QFileInfo(machine.root() + '/' + added).isDir(), qPrintable(added));
    }
}

// Another game folder's damaged record is named and counts as none: this
// folder installs and uninstalls.
void UninstallTest::damagedRecordOfAnotherFolderIsLeftAlone() {
    Machine machine;
    QCOMPARE(machine.step(QStringLiteral("install B --launcher")).status, 0);
    const QString record = RecordOf(machine, QStringLiteral("B"));
    QByteArray text = FileBytes(record);
    text.chop(1);
    QFile file(record);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
    file.close();

    const Finished install = machine.step(QStringLiteral("install A --launcher"));
    QVERIFY2(install.status == 0, qPrintable(install.output + install.errors));
    QVERIFY2(install.errors.contains(record + ": a damaged record"), qPrintable(install.errors));
    CheckInstalled(machine, QStringLiteral("A"));
    const Finished uninstall = machine.step(QStringLiteral("uninstall A"));
    QCOMPARE(uninstall.status, 0);
    QVERIFY(!QFileInfo::exists(machine.entryOf(QStringLiteral("A"))));
    QVERIFY(!QFileInfo::exists(machine.folder(QStringLiteral("A")) + QStringLiteral("/Ships")));
    QVERIFY(QFileInfo::exists(machine.entryOf(QStringLiteral("B"))));
    QCOMPARE(FileBytes(record), text);
}

// A link put where an installed file was is not followed: the link and what
// it points to stay, and the uninstall names it, a link to nothing too.
void UninstallTest::linkWhereAFileWasInstalledStays_data() {
    QTest::addColumn<QString>("program"); // the file replaced: a program, or "entry"
    QTest::addColumn<bool>("dangling");

    QTest::newRow("Ships a link to a copy of it") << "Ships" << false;
    QTest::newRow("Hullcard a link to nothing") << "Hullcard" << true;
    QTest::newRow("the menu entry a link to a copy of it") << "entry" << false;
    QTest::newRow("the menu entry a link to nothing") << "entry" << true;
}

void UninstallTest::linkWhereAFileWasInstalledStays() {
    QFETCH(QString, program);
    QFETCH(bool, dangling);

    Machine machine;
    QCOMPARE(machine.step(QStringLiteral("install A --launcher")).status, 0);
    const QString installed = program == QLatin1String("entry")
                                  ? machine.entryOf(QStringLiteral("A"))
                                  : machine.folder(QStringLiteral("A")) + '/' + program;
    // The copy has the content installed: a link followed would remove it.
    const QString copy = machine.root() + QStringLiteral("/copy of it");
    QVERIFY(QFile::rename(installed, copy));
    QVERIFY(QFile::link(dangling ? machine.root() + QStringLiteral("/gone") : copy, installed));
    const QByteArray content = FileBytes(copy);

    const Finished uninstall = machine.step(QStringLiteral("uninstall A"));
    QCOMPARE(uninstall.status, 0);
    QVERIFY2(uninstall.errors.contains(installed + ": a symbolic link") &&
                 uninstall.errors.contains(dangling ? "which is not there" : "left in place"),
             qPrintable(uninstall.errors));
    QVERIFY(QFileInfo(installed).isSymLink());
    QCOMPARE(FileBytes(copy), content);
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
    QTest::newRow("install into a folder whose name holds a line break")
        << QStringList{} << "install" << QStringList{"{folder A}\nB"} << 1 << "line break";
    QTest::newRow("uninstall a folder whose name holds a line break")
        << QStringList{} << "uninstall" << QStringList{"{folder A}\nB"} << 1 << "line break";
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
        if (argument.contains(QLatin1Char('\n'))) {
            QVERIFY(QDir().mkpath(expanded.last())); // there, yet refused
        }
    }
    const badinput::Snapshot before = ContentOf(machine.root());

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
    for (const QString& program : GameFolderFiles()) {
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

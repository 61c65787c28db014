// scripts/install and scripts/uninstall when things go wrong around them: a
// full data disk, two installs at once, a game folder that cannot be written, players' files with
// the names of the install's temporary files, a newer release over an older
// one, files the player put in the install's places, and a relative
// XDG_DATA_HOME. Whatever happens, the record describes what is there, and
// uninstalling removes all of it and nothing of anyone else's.

#include "install_machine.h"

#include <sys/mount.h>
#include <sys/statvfs.h>

using namespace installtest;

namespace {

// A small file system of its own at a folder, for as long as this lives;
// mounting needs root, and the test is skipped without it.
class SmallDisk {
public:
    SmallDisk(const QString& folder, const char* size) : folder_(folder.toStdString()) {
        QDir().mkpath(folder);
        mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0,
                           (std::string("size=") + size).c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) {
            ::umount2(folder_.c_str(), MNT_DETACH);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    bool setReadOnly(bool readOnly) const {
        return ::mount(nullptr, folder_.c_str(), nullptr,
                       MS_REMOUNT | (readOnly ? static_cast<unsigned long>(MS_RDONLY) : 0UL),
                       nullptr) == 0;
    }
    // The bytes still free.
    qint64 freeBytes() const {
        struct statvfs disk {};
        return ::statvfs(folder_.c_str(), &disk) == 0
                   ? qint64(disk.f_bavail) * qint64(disk.f_frsize)
                   : -1;
    }

private:
    std::string folder_;
    bool mounted_ = false;
};

#define REQUIRE_MOUNT(disk)                                                                        \
    if (!(disk).mounted()) {                                                                       \
        QSKIP("cannot mount a small file system here (needs root)");                               \
    }

// The paths a failed install names under "Put in place:".
QStringList NamedAsPlaced(const QString& errors) {
    QStringList placed;
    bool listing = false;
    for (const QString& line : errors.split(QLatin1Char('\n'))) {
        if (line == QLatin1String("  Put in place:")) {
            listing = true;
        } else if (listing && line.startsWith(QLatin1String("    "))) {
            placed << line.mid(4);
        } else {
            listing = false;
        }
    }
    return placed;
}

// Every file's content under the folder.
QList<QByteArray> Contents(const QString& folder) {
    QList<QByteArray> contents;
    for (const QString& path : EveryPath(folder)) {
        if (QFileInfo(path).isFile() && !QFileInfo(path).isSymLink()) {
            contents << FileBytes(path);
        }
    }
    return contents;
}

} // namespace

class InstallSafetyTest : public QObject {
    Q_OBJECT

private slots:
    void fullDataDisk_data();
    void fullDataDisk();
    void twoAtOnce_data();
    void twoAtOnce();
    void uninstallNamesWhatItCannotRemove();
    void playersFilesOfTemporaryNames_data();
    void playersFilesOfTemporaryNames();
    void newerReleaseOverAnOlderOne();
    void playersFilesInOurPlacesStay_data();
    void playersFilesInOurPlacesStay();
    void repointedLaunchLinkStays();
    void relativeDataHomeIsNoDataFolder();
};

// The data folder a 40 KiB disk, with or without an earlier install on it,
// and with some of it taken: the install fails or succeeds, says exactly what
// it put in place, leaves no temporary file, and leaves a record from which
// the uninstall takes out everything.
void InstallSafetyTest::fullDataDisk_data() {
    QTest::addColumn<bool>("earlier");    // the programs installed before, with a record
    QTest::addColumn<int>("freePages");   // 4 KiB pages left free, -1: as it is
    QTest::addColumn<QString>("install"); // the step that meets the full disk

    QTest::newRow("empty disk, the launcher") << false << -1 << "install A --launcher";
    QTest::newRow("earlier install, the launcher") << true << -1 << "install A --launcher";
    QTest::newRow("full disk, the programs") << false << 0 << "install A";
    QTest::newRow("earlier install, full disk, the programs again") << true << 0 << "install A";
    QTest::newRow("earlier install, full disk, the launcher")
        << true << 0 << "install A --launcher";
    QTest::newRow("earlier install, a page free, the launcher")
        << true << 1 << "install A --launcher";
    QTest::newRow("two pages free, the launcher") << false << 2 << "install A --launcher";
    QTest::newRow("earlier install, five pages free, the launcher")
        << true << 5 << "install A --launcher";
}

void InstallSafetyTest::fullDataDisk() {
    QFETCH(bool, earlier);
    QFETCH(int, freePages);
    QFETCH(QString, install);

    Machine machine;
    const QString data = machine.root() + QStringLiteral("/data");
    SmallDisk disk(data, "40k");
    REQUIRE_MOUNT(disk);
    machine.useDataHome(data);
    const badinput::Snapshot untouched = ContentOf(machine.root());
    if (earlier) {
        const Finished first = machine.step(QStringLiteral("install A"));
        QVERIFY2(first.status == 0, qPrintable(first.errors));
    }
    if (freePages >= 0) {
        QFile fill(data + QStringLiteral("/filler"));
        QVERIFY(fill.open(QIODevice::WriteOnly));
        const qint64 size = disk.freeBytes() - freePages * 4096;
        QVERIFY(size >= 0);
        QCOMPARE(fill.write(QByteArray(size, 'x')), size);
    }
    const badinput::Snapshot before = ContentOf(machine.root());
    const QByteArray recordBefore = FileBytes(RecordOf(machine, QStringLiteral("A")));

    const Finished meeting = machine.step(install);
    QVERIFY2(meeting.status == 1, qPrintable(meeting.output + meeting.errors));
    QVERIFY2(meeting.errors.contains(QLatin1String("nothing was installed")) ||
                 meeting.errors.contains(QLatin1String("stopped part-way")),
             qPrintable(meeting.errors));
    QVERIFY2(!meeting.output.contains(QLatin1String("Installed into")), qPrintable(meeting.output));
    const QStringList leftovers = Leftovers(machine.root());
    QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join('\n')));
    // What changed is what it says it put in place.
    const QStringList placed = NamedAsPlaced(meeting.errors);
    const badinput::Snapshot after = ContentOf(machine.root());
    for (const auto& [relative, entry] : after) {
        const QString path = machine.root() + '/' + QString::fromStdString(relative);
        const auto was = before.find(relative);
        if (entry.type != 'd' && (was == before.end() || !(was->second == entry)) &&
            !path.startsWith(data + QStringLiteral("/shipcard/installs"))) {
            QVERIFY2(placed.contains(path),
                     qPrintable(path + " changed, unnamed:\n" + meeting.errors));
        }
    }
    for (const QString& path : placed) {
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    }
    if (meeting.errors.contains(QLatin1String("nothing was installed")) && earlier) {
        QCOMPARE(FileBytes(RecordOf(machine, QStringLiteral("A"))), recordBefore);
    }

    QFile::remove(data + QStringLiteral("/filler"));
    const Finished out = machine.step(QStringLiteral("uninstall A"));
    if (earlier || !placed.isEmpty() || QFileInfo::exists(RecordOf(machine, "A"))) {
        QVERIFY2(out.status == 0, qPrintable(out.output + out.errors));
    }
    const QString difference = badinput::SnapshotDifference(untouched, ContentOf(machine.root()));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Two scripts started at once on one data folder: the second waits for the
// first, both succeed, and the uninstalls then take out everything.
void InstallSafetyTest::twoAtOnce_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("then"); // after both ended

    QTest::newRow("one folder twice") << "install A --launcher"
                                      << "install A --launcher" << QStringList{"uninstall A"};
    QTest::newRow("one folder, the programs and the launcher")
        << "install A"
        << "install A --launcher" << QStringList{"uninstall A"};
    QTest::newRow("two folders") << "install A --launcher"
                                 << "install B --launcher"
                                 << QStringList{"uninstall A", "uninstall B"};
}

void InstallSafetyTest::twoAtOnce() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QStringList, then);

    Machine machine;
    const NewerBuild newer;
    const badinput::Snapshot before = ContentOf(machine.root());
    for (int round = 0; round < 2; ++round) {
        const auto [firstScript, firstArguments] = machine.command(first);
        const auto [secondScript, secondArguments] = machine.command(second, {}, newer.path());
        QProcess one;
        QProcess two;
        machine.start(one, firstScript, firstArguments);
        machine.start(two, secondScript, secondArguments);
        for (QProcess* process : {&one, &two}) {
            QVERIFY(process->waitForFinished(120000));
            const QString errors = QString::fromLocal8Bit(process->readAllStandardError());
            QVERIFY2(process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0,
                     qPrintable(errors));
            for (const QString& line : errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                QVERIFY2(line.contains(QLatin1String("waiting for another install")),
                         qPrintable(line));
            }
        }
        for (const QString& step : then) {
            const Finished out = machine.step(step);
            QVERIFY2(out.status == 0 && out.errors.isEmpty(), qPrintable(out.output + out.errors));
        }
        const QString difference = badinput::SnapshotDifference(before, ContentOf(machine.root()));
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("round %1: ").arg(round) + difference));
    }
}

// A game folder that cannot be written to any more: the uninstall removes what
// it can, names every program it leaves, exits 1 and never says
// "Uninstalled"; its record keeps what is left, and once the folder can be
// written again a second uninstall takes that out.
void InstallSafetyTest::uninstallNamesWhatItCannotRemove() {
    Machine machine;
    const QString game = machine.folder(QStringLiteral("C"));
    SmallDisk disk(game, "512m"); // room for programs built with sanitizers
    REQUIRE_MOUNT(disk);
    fixture::WriteStandardGame(game.toStdString() + '/');
    const badinput::Snapshot before = ContentOf(machine.root());
    QCOMPARE(machine.step(QStringLiteral("install C --launcher")).status, 0);
    QVERIFY(disk.setReadOnly(true));

    const Finished stuck = machine.step(QStringLiteral("uninstall C"));
    QVERIFY(disk.setReadOnly(false));
    QCOMPARE(stuck.status, 1);
    QVERIFY2(!stuck.output.contains(QLatin1String("Uninstalled")), qPrintable(stuck.output));
    QVERIFY2(stuck.errors.contains(QLatin1String("still in place")), qPrintable(stuck.errors));
    for (const QString& program : GameFolderFiles()) {
        QVERIFY2(stuck.errors.contains("\n  " + game + '/' + program + '\n'),
                 qPrintable(stuck.errors));
    }
    QVERIFY(!QFileInfo::exists(machine.entryOf(QStringLiteral("C"))));

    const Finished out = machine.step(QStringLiteral("uninstall C"));
    QVERIFY2(out.status == 0 && out.errors.isEmpty(), qPrintable(out.output + out.errors));
    const QString difference = badinput::SnapshotDifference(before, ContentOf(machine.root()));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// A player's file or folder where an install once put its temporary files
// (".NAME.shipcard-new", beside the programs and the menu entry) is never
// touched: the install and the uninstall go through, and it stays as it was.
void InstallSafetyTest::playersFilesOfTemporaryNames_data() {
    QTest::addColumn<QString>("place"); // under the machine's root
    QTest::addColumn<bool>("folder");

    QTest::newRow("a file beside Ships") << "games/A/.Ships.shipcard-new" << false;
    QTest::newRow("a folder beside Hullcard") << "games/A/.Hullcard.shipcard-new" << true;
    QTest::newRow("a file like a temporary folder")
        << "games/A/.shipcard-new-0123456789abcdef" << false;
    QTest::newRow("a file beside a manual page")
        << "home/.local/share/man/man6/.Ships.6.shipcard-new" << false;
}

void InstallSafetyTest::playersFilesOfTemporaryNames() {
    QFETCH(QString, place);
    QFETCH(bool, folder);

    Machine machine;
    const QString path = machine.root() + '/' + place;
    if (folder) {
        QVERIFY(QDir().mkpath(path));
        WriteText(path + QStringLiteral("/inside"), "the player's\n");
    } else {
        WriteText(path, "the player's\n");
    }
    const badinput::Snapshot before = ContentOf(machine.root());
    for (const QString& step :
         {QStringLiteral("install A --launcher"), QStringLiteral("install A --launcher"),
          QStringLiteral("uninstall A")}) {
        const Finished finished = machine.step(step);
        QVERIFY2(finished.status == 0 && finished.errors.isEmpty(),
                 qPrintable(step + ": " + finished.output + finished.errors));
    }
    const QString difference = badinput::SnapshotDifference(before, ContentOf(machine.root()));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// A newer release installed over an older one replaces the older files (they
// are ours, by the earlier record), and the uninstall takes out the newer.
void InstallSafetyTest::newerReleaseOverAnOlderOne() {
    Machine machine;
    const NewerBuild newer;
    const badinput::Snapshot before = ContentOf(machine.root());
    QCOMPARE(machine.step(QStringLiteral("install A --launcher")).status, 0);
    QCOMPARE(machine.step(QStringLiteral("install B --launcher")).status, 0);
    const QByteArray older = FileBytes(machine.folder(QStringLiteral("A")) + "/Ships");

    const Finished upgrade = machine.step(QStringLiteral("install A --launcher"), {}, newer.path());
    QVERIFY2(upgrade.status == 0 && upgrade.errors.isEmpty(),
             qPrintable(upgrade.output + upgrade.errors));
    QCOMPARE(FileBytes(machine.folder(QStringLiteral("A")) + "/Ships"), older + '\n');
    for (const QString& step : {QStringLiteral("uninstall B"), QStringLiteral("uninstall A")}) {
        const Finished out = machine.step(step);
        QVERIFY2(out.status == 0 && out.errors.isEmpty(), qPrintable(out.output + out.errors));
    }
    const QString difference = badinput::SnapshotDifference(before, ContentOf(machine.root()));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Files the player puts where the install writes, after it: no file of the
// player's is lost or overwritten, whatever the order, and a launch link the
// player pointed elsewhere stays.
void InstallSafetyTest::playersFilesInOurPlacesStay_data() {
    QTest::addColumn<QStringList>("steps"); // "page N": the player's page N at man6/Ships.6
    QTest::addColumn<QString>("atTheEnd");  // what man6/Ships.6 then holds: "page N", "" none

    QTest::newRow("--force in two folders, each finding a page of the player's")
        << QStringList{"page 1",      "install A --launcher --force",
                       "page 2",      "install B --launcher --force",
                       "uninstall A", "uninstall B"}
        << "page 2";
    QTest::newRow("a kept page is not put back over the player's newer one")
        << QStringList{"page 1", "install A --launcher --force", "page 2", "uninstall A"}
        << "page 2";
    QTest::newRow("a kept page goes back where the place is free")
        << QStringList{"page 1", "install A --launcher --force", "uninstall A"} << "page 1";
}

void InstallSafetyTest::playersFilesInOurPlacesStay() {
    QFETCH(QStringList, steps);
    QFETCH(QString, atTheEnd);

    Machine machine;
    const QString page = machine.dataHome() + QStringLiteral("/man/man6/Ships.6");
    QStringList pages;
    for (const QString& step : steps) {
        if (step.startsWith(QLatin1String("page "))) {
            pages << step;
            QFile::remove(page);
            WriteText(page, ".TH SHIPS 6 \"the player's " + step.toUtf8() + "\"\n");
            continue;
        }
        machine.step(step); // a refusal is fine: losing a file is not
    }
    const QList<QByteArray> contents = Contents(machine.root());
    for (const QString& written : pages) {
        const QByteArray text = ".TH SHIPS 6 \"the player's " + written.toUtf8() + "\"\n";
        QVERIFY2(contents.contains(text), qPrintable(written + " is lost"));
    }
    QCOMPARE(FileBytes(page), ".TH SHIPS 6 \"the player's " + atTheEnd.toUtf8() + "\"\n");
}

// A folder whose path holds a % gets links the menu entries start; one the
// player pointed at a program of their own is theirs, and stays.
void InstallSafetyTest::repointedLaunchLinkStays() {
    Machine machine;
    const QString game = machine.makeGame("100% fleet");
    QVERIFY(!game.isEmpty());
    QCOMPARE(machine.step(QStringLiteral("install --launcher"), game).status, 0);
    const QStringList links = EveryPath(machine.dataHome() + QStringLiteral("/shipcard/launch"))
                                  .filter(QRegularExpression(QStringLiteral("/Ships$")));
    QCOMPARE(links.size(), 1);
    const QString own = machine.root() + QStringLiteral("/my Ships");
    WriteText(own, "#!/bin/sh\n");
    QVERIFY(QFile::remove(links[0]) && QFile::link(own, links[0]));

    const Finished out = machine.step(QStringLiteral("uninstall"), game);
    QCOMPARE(out.status, 0);
    QVERIFY2(out.errors.contains(links[0] + ": no longer the link installed there"),
             qPrintable(out.errors));
    QCOMPARE(QFileInfo(links[0]).symLinkTarget(), own);
}

// A relative XDG_DATA_HOME is no data folder: the install writes nothing
// under the folder it is run in, and uses ~/.local/share.
void InstallSafetyTest::relativeDataHomeIsNoDataFolder() {
    Machine machine;
    machine.setVariable(QStringLiteral("XDG_DATA_HOME"), QStringLiteral("relative data"));
    const badinput::Snapshot before = ContentOf(machine.root());
    const Finished install = machine.step(QStringLiteral("install A --launcher"));
    QVERIFY2(install.status == 0, qPrintable(install.errors));
    QVERIFY(!QFileInfo::exists(machine.root() + QStringLiteral("/relative data")));
    CheckInstalled(machine, QStringLiteral("A"));
    QCOMPARE(machine.step(QStringLiteral("uninstall A")).status, 0);
    const QString difference = badinput::SnapshotDifference(before, ContentOf(machine.root()));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(InstallSafetyTest)
#include "install_safety_test.moc"

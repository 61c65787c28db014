// Installing with `cmake --install` from this build: the programs go straight
// into a game folder whose path has blanks, quotes and letters outside ASCII;
// the launcher step writes a valid desktop entry for Ships and one for
// Hullfinder (none for Hullcard), their icons, their metainfo and the manual
// pages into the user's data folder and nothing into the game folder, one
// entry per program and game folder; a
// staged install (DESTDIR) writes everything under DESTDIR and nothing
// anywhere else; and the installed Ships, started through a symlink
// elsewhere, reads the game folder it was installed in.

#include "formkit/desktop_id.h"
#include "game_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <filesystem>

namespace {

const QString kCmake = QStringLiteral(SHIPCARD_CMAKE_COMMAND);
const QString kBuildDir = QStringLiteral(SHIPCARD_BUILD_DIR);

struct Finished {
    int status = -1;
    QString output; // standard output and error together
};

Finished Run(const QString& program, const QStringList& arguments,
             const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return {-1, program + QStringLiteral(" did not finish: ") + process.errorString()};
    }
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

// Installs one component, or every one when `component` is empty.
Finished
Install(const QString& prefix, const char* component,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QStringList arguments{QStringLiteral("--install"), kBuildDir, QStringLiteral("--prefix"),
                          prefix};
    if (*component != '\0') {
        arguments << QStringLiteral("--component") << QLatin1String(component);
    }
    return Run(kCmake, arguments, environment);
}

// The programs and manual pages of this build: Hulltable where it is built.
QStringList Programs() {
    QStringList programs{QStringLiteral("Hullcard"), QStringLiteral("Hullfinder"),
                         QStringLiteral("Ships")};
    if (SHIPCARD_HAS_HULLTABLE) {
        programs << QStringLiteral("Hulltable");
    }
    programs.sort();
    return programs;
}

// What the programs component puts into the game folder: the programs and,
// beside them, the module Hullfinder loads at its first workbook saved.
QStringList GameFolderFiles() {
    QStringList files = Programs() << QStringLiteral("hullfinder-workbook.so");
    files.sort();
    return files;
}

// The programs with a menu entry of their own for each game folder, and
// the entry each belongs to.
// Ships' application id, which its entries are named after.
const QString kShipsId = QStringLiteral("org.shipcard.Ships");

struct MenuProgram {
    QString name;
    QString applicationId;
    QString icon; // our SVG of it
};
const QList<MenuProgram> kMenuPrograms = {
    {QStringLiteral("Ships"), QStringLiteral("org.shipcard.Ships"),
     QStringLiteral(SHIPCARD_SOURCE_DIR "/SHIPS/ships.svg")},
    {QStringLiteral("Hullfinder"), QStringLiteral("org.shipcard.Hullfinder"),
     QStringLiteral(SHIPCARD_SOURCE_DIR "/hullfinder/hullfinder.svg")},
};

QString EntryId(const QString& folder, const MenuProgram& program) {
    return formkit::DesktopFileName(folder.toStdString(), program.applicationId);
}

// What the launcher writes for the game folder `folder` (a real path), under
// a data folder, as paths relative to it; folders included. For each program
// with a menu entry: the entry, the icon as SVG and as PNGs of 48, 64 and 128
// pixels, the metainfo; for a folder whose path holds a %, the links the
// entries start.
QStringList LauncherTree(const QString& folder) {
    QStringList tree{"applications",
                     "icons",
                     "icons/hicolor",
                     "icons/hicolor/scalable",
                     "icons/hicolor/scalable/apps",
                     "man",
                     "man/man6",
                     "metainfo"};
    for (const QString& size :
         {QStringLiteral("48x48"), QStringLiteral("64x64"), QStringLiteral("128x128")}) {
        tree << "icons/hicolor/" + size << "icons/hicolor/" + size + "/apps";
    }
    for (const MenuProgram& program : kMenuPrograms) {
        const QString id = EntryId(folder, program);
        tree << "applications/" + id + ".desktop"
             << "icons/hicolor/scalable/apps/" + id + ".svg"
             << "metainfo/" + id + ".metainfo.xml";
        for (const QString& size :
             {QStringLiteral("48x48"), QStringLiteral("64x64"), QStringLiteral("128x128")}) {
            tree << "icons/hicolor/" + size + "/apps/" + id + ".png";
        }
    }
    if (folder.contains(QLatin1Char('%'))) {
        const QString game =
            "shipcard/launch/" +
            formkit::DesktopFileName(folder.toStdString(), kShipsId).section(QLatin1Char('.'), -1);
        tree << "shipcard"
             << "shipcard/launch" << game;
        for (const MenuProgram& program : kMenuPrograms) {
            tree << game + "/" + program.name;
        }
    }
    for (const QString& program : Programs()) {
        tree << "man/man6/" + program + ".6";
    }
    tree.sort();
    return tree;
}

// The program GLib's own loader of menu entries (GDesktopAppInfo, through
// python3-gi) would start for an entry, as GLib reads its command line;
// "unloadable" when it drops the entry (it does when it cannot find that
// program as written).
QString GLibExecutable(const QString& entry) {
    const char* const script = R"(
import sys
import gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib
try:
    info = Gio.DesktopAppInfo.new_from_filename(sys.argv[1])
except TypeError:
    info = None
sys.stdout.write(GLib.shell_parse_argv(info.get_commandline())[1][0] if info else "unloadable")
)";
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, entry});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return "python3-gi failed: " + QString::fromLocal8Bit(process.readAllStandardError());
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// How far a PNG icon is from its SVG as Qt draws it at that size: the mean
// difference of every channel, 0 to 255.
double MeanDifference(const QImage& png, const QString& svg) {
    QImageReader reader(svg);
    reader.setScaledSize(png.size());
    const QImage drawn = reader.read().convertToFormat(QImage::Format_ARGB32);
    const QImage ours = png.convertToFormat(QImage::Format_ARGB32);
    if (drawn.size() != ours.size()) {
        return 255;
    }
    double sum = 0;
    for (int y = 0; y < ours.height(); ++y) {
        for (int x = 0; x < ours.width(); ++x) {
            const QRgb a = ours.pixel(x, y);
            const QRgb b = drawn.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                   std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
        }
    }
    return sum / (4.0 * ours.width() * ours.height());
}

// Runs a validator on a file: it must be installed, and accept the file
// without a word on standard error.
void Validate(const QString& tool, QStringList arguments, const QString& file,
              const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    const QString program = QStandardPaths::findExecutable(tool);
    QVERIFY2(!program.isEmpty(), qPrintable(tool + " is not installed (scripts/install-packages "
                                                   "--for-tests installs it)"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments << file);
    QVERIFY(process.waitForFinished(60000));
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             qPrintable(file + ": " + output + errors));
    QVERIFY2(errors.isEmpty(), qPrintable(file + ": " + errors));
}

// Every validator over what the launcher wrote for `folder` under `share`.
void ValidateLauncher(const QString& share, const QString& folder) {
    for (const MenuProgram& program : kMenuPrograms) {
        const QString id = EntryId(folder, program);
        const QString entry = share + "/applications/" + id + ".desktop";
        Validate(QStringLiteral("desktop-file-validate"), {}, entry);
        if (QTest::currentTestFailed()) {
            return;
        }
        Validate(QStringLiteral("appstreamcli"), {"validate", "--no-net"},
                 share + "/metainfo/" + id + ".metainfo.xml");
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    for (const QString& program : Programs()) {
        Validate(QStringLiteral("man"), {"--warnings", "-l"}, share + "/man/man6/" + program + ".6",
                 environment);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
}

QString FileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every file and folder under `folder`, as paths relative to it, sorted.
QStringList Tree(const QString& folder) {
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        entries << QDir(folder).relativeFilePath(it.next());
    }
    entries.sort();
    return entries;
}

// The keys of a desktop entry's [Desktop Entry] group, values as written.
QMap<QString, QString> DesktopEntry(const QString& path) {
    QFile file(path);
    QMap<QString, QString> keys;
    if (!file.open(QIODevice::ReadOnly)) {
        return keys;
    }
    bool inGroup = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QLatin1String("[Desktop Entry]");
        } else if (inGroup && line.contains(QLatin1Char('=')) &&
                   !line.startsWith(QLatin1Char('#'))) {
            keys.insert(line.section(QLatin1Char('='), 0, 0).trimmed(),
                        line.section(QLatin1Char('='), 1));
        }
    }
    return keys;
}

// A string value of a desktop entry as a launcher reads it: \s, \n, \t, \r
// and \\ are escapes.
QString StringValue(const QString& value) {
    QString unescaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value[++i];
            unescaped += next == QLatin1Char('s')   ? QChar(' ')
                         : next == QLatin1Char('n') ? QChar('\n')
                         : next == QLatin1Char('t') ? QChar('\t')
                         : next == QLatin1Char('r') ? QChar('\r')
                                                    : next;
        } else {
            unescaped += value[i];
        }
    }
    return unescaped;
}

// The arguments of an Exec value as a launcher reads them: first the escapes
// of a string value, then the quoting of the command line, then %% as %.
// A field code or a broken quote gives an empty list.
QStringList ExecArguments(const QString& value) {
    const QString unescaped = StringValue(value);
    QStringList arguments;
    QString current;
    bool quoted = false;
    bool any = false;
    for (qsizetype i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                quoted = false;
            } else if (c == QLatin1Char('\\') && i + 1 < unescaped.size() &&
                       QStringLiteral("\"`$\\").contains(unescaped[i + 1])) {
                current += unescaped[++i];
            } else {
                current += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            any = true;
        } else if (c == QLatin1Char(' ')) {
            if (any) {
                arguments << current;
            }
            current.clear();
            any = false;
        } else {
            current += c;
            any = true;
        }
    }
    if (quoted) {
        return {};
    }
    if (any) {
        arguments << current;
    }
    for (QString& argument : arguments) {
        QString plain;
        for (qsizetype i = 0; i < argument.size(); ++i) {
            if (argument[i] == QLatin1Char('%')) {
                if (i + 1 >= argument.size() || argument[i + 1] != QLatin1Char('%')) {
                    return {};
                }
                ++i;
            }
            plain += argument[i];
        }
        argument = plain;
    }
    return arguments;
}

const QString kGameFolderName = QStringLiteral("My \"Fleet\" Ñebula");

} // namespace

class InstallTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void desktopFileNameOfAFolder_data();
    void desktopFileNameOfAFolder();
    void execArgumentsAsALauncherReadsThem_data();
    void execArgumentsAsALauncherReadsThem();
    void programsGoStraightIntoTheGameFolder();
    void launcher_data();
    void launcher();
    void oneEntryPerGameFolder();
    void stagedInstall_data();
    void stagedInstall();
    void plainInstallWritesOnlyThePrograms();
    void installedProgramThroughASymlink_data();
    void installedProgramThroughASymlink();

private:
    QTemporaryDir scratch_;
    QString gameFolder_;
};

void InstallTest::initTestCase() {
    QVERIFY(scratch_.isValid());
    gameFolder_ = scratch_.filePath(kGameFolderName);
    QVERIFY(QDir().mkpath(gameFolder_));
    const Finished install = Install(gameFolder_, "programs");
    QVERIFY2(install.status == 0, qPrintable(install.output));
}

// The id, "game_" and the first eight hex digits of the SHA-256 of the path.
void InstallTest::desktopFileNameOfAFolder_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");

    QTest::newRow("game folder") << "/games/orbenar"
                                 << "org.shipcard.Ships.game_03c33213";
    QTest::newRow("blank in the path") << "/home/me/My Fleet"
                                       << "org.shipcard.Ships.game_b844d635";
    QTest::newRow("root") << "/"
                          << "org.shipcard.Ships.game_8a5edab2";
}

void InstallTest::desktopFileNameOfAFolder() {
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QCOMPARE(formkit::DesktopFileName(folder.toStdString(), kShipsId), name);
}

// The test's own reading of an Exec value, on values whose reading is known.
void InstallTest::execArgumentsAsALauncherReadsThem_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("plain") << "/a/Ships" << QStringList{"/a/Ships"};
    QTest::newRow("two words") << "/a/Ships x" << QStringList{"/a/Ships", "x"};
    QTest::newRow("quoted blank") << R"("/a b/Ships")" << QStringList{"/a b/Ships"};
    QTest::newRow("quoted quote") << R"("/a\\"b/Ships")" << QStringList{R"(/a"b/Ships)"};
    QTest::newRow("quoted backslash") << R"("/a\\\\b/Ships")" << QStringList{R"(/a\b/Ships)"};
    QTest::newRow("quoted dollar") << R"("/a\\$b")" << QStringList{"/a$b"};
    QTest::newRow("percent") << "/a%%b" << QStringList{"/a%b"};
    QTest::newRow("field code") << "/a/Ships %f" << QStringList{};
    QTest::newRow("open quote") << R"("/a/Ships)" << QStringList{};
}

void InstallTest::execArgumentsAsALauncherReadsThem() {
    QFETCH(QString, value);
    QFETCH(QStringList, arguments);
    QCOMPARE(ExecArguments(value), arguments);
}

void InstallTest::programsGoStraightIntoTheGameFolder() {
    QCOMPARE(Tree(gameFolder_), GameFolderFiles());
    for (const QString& file : GameFolderFiles()) {
        const QFileInfo info(QDir(gameFolder_).filePath(file));
        QVERIFY(info.isFile() && !info.isSymLink());
        // The programs can be run; the module is only read.
        QVERIFY2(info.isExecutable() == Programs().contains(file), qPrintable(file));
        QCOMPARE(info.size(), QFileInfo(kBuildDir + QStringLiteral("/demo-game/") + file).size());
    }
}

void InstallTest::launcher_data() {
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<QString>("dataHomeSetting"); // XDG_DATA_HOME: "set", "empty" or "unset"
    QTest::addColumn<QString>("xmlName");         // the metainfo's <name>, as written

    QTest::newRow("blank, quote and letter outside ASCII") << kGameFolderName << "set"
                                                           << "Ships (My \"Fleet\" Ñebula)";
    QTest::newRow("shell characters") << "cash $HOME `tick` back\\slash 'one'"
                                      << "set"
                                      << "Ships (cash $HOME `tick` back\\slash 'one')";
    QTest::newRow("percent sign") << "100% fleet"
                                  << "set"
                                  << "Ships (100% fleet)";
    QTest::newRow("XML's own characters") << "a<b&c>"
                                          << "set"
                                          << "Ships (a&lt;b&amp;c&gt;)";
    QTest::newRow("an entity already") << "x&amp;y"
                                       << "set"
                                       << "Ships (x&amp;amp;y)";
    QTest::newRow("XDG_DATA_HOME empty: the home's data folder") << kGameFolderName << "empty"
                                                                 << "Ships (My \"Fleet\" Ñebula)";
    QTest::newRow("XDG_DATA_HOME unset: the home's data folder") << kGameFolderName << "unset"
                                                                 << "Ships (My \"Fleet\" Ñebula)";
}

void InstallTest::launcher() {
    QFETCH(QString, folderName);
    QFETCH(QString, dataHomeSetting);
    QFETCH(QString, xmlName);

    const QString gameFolder = scratch_.filePath(folderName);
    QVERIFY(QDir().mkpath(gameFolder));
    const QStringList gameFilesBefore = Tree(gameFolder);
    QTemporaryDir xdgDataHome;
    QTemporaryDir home;
    QVERIFY(xdgDataHome.isValid() && home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    QString dataHome = home.filePath(QStringLiteral(".local/share"));
    if (dataHomeSetting == QLatin1String("set")) {
        environment.insert(QStringLiteral("XDG_DATA_HOME"), xdgDataHome.path());
        dataHome = xdgDataHome.path();
    } else if (dataHomeSetting == QLatin1String("empty")) {
        environment.insert(QStringLiteral("XDG_DATA_HOME"), QString());
    } else {
        environment.remove(QStringLiteral("XDG_DATA_HOME"));
    }

    const Finished install = Install(gameFolder, "launcher", environment);
    QVERIFY2(install.status == 0, qPrintable(install.output));

    // The entry, its icon and metainfo and the manual pages, nothing for
    // Hullcard, nothing anywhere else.
    const QString realFolder = QFileInfo(gameFolder).canonicalFilePath();
    const QString id = formkit::DesktopFileName(realFolder.toStdString(), kShipsId);
    QCOMPARE(Tree(dataHome), LauncherTree(realFolder));
    if (dataHomeSetting == QLatin1String("set")) {
        QCOMPARE(Tree(home.path()), QStringList());
    } else {
        QCOMPARE(Tree(xdgDataHome.path()), QStringList());
    }
    QCOMPARE(Tree(gameFolder), gameFilesBefore);

    // The entry starts the program, or, for a path with a %, a link to it in
    // the data folder (GLib looks for the program as written, %% and all).
    const QString program = QDir(realFolder).filePath(QStringLiteral("Ships"));
    const QString started =
        folderName.contains(QLatin1Char('%'))
            ? dataHome + "/shipcard/launch/" + id.section(QLatin1Char('.'), -1) + "/Ships"
            : program;
    if (started != program) {
        QCOMPARE(QFileInfo(started).symLinkTarget(), program);
    }
    const QString entryFile =
        dataHome + QStringLiteral("/applications/") + id + QStringLiteral(".desktop");
    const QMap<QString, QString> entry = DesktopEntry(entryFile);
    QCOMPARE(entry.value(QStringLiteral("Type")), "Application");
    QCOMPARE(StringValue(entry.value(QStringLiteral("Name"))), "Ships (" + folderName + ")");
    QCOMPARE(ExecArguments(entry.value(QStringLiteral("Exec"))), QStringList{started});
    QCOMPARE(StringValue(entry.value(QStringLiteral("TryExec"))), started);
    // GLib loads the entry, once the program is there.
    const Finished programs = Install(gameFolder, "programs", environment);
    QVERIFY2(programs.status == 0, qPrintable(programs.output));
    QCOMPARE(GLibExecutable(entryFile), started);
    QCOMPARE(entry.value(QStringLiteral("StartupWMClass")), "Ships");
    QCOMPARE(entry.value(QStringLiteral("Icon")), id);
    QFile icon(dataHome + QStringLiteral("/icons/hicolor/scalable/apps/") + id +
               QStringLiteral(".svg"));
    QFile ours(QStringLiteral(SHIPCARD_SOURCE_DIR "/SHIPS/ships.svg"));
    QVERIFY(icon.open(QIODevice::ReadOnly) && ours.open(QIODevice::ReadOnly));
    QCOMPARE(icon.readAll(), ours.readAll());
    // The bitmaps: PNGs of their size, drawn from that SVG.
    for (const int size : {48, 64, 128}) {
        const QString path =
            QStringLiteral("%1/icons/hicolor/%2x%2/apps/%3.png").arg(dataHome).arg(size).arg(id);
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage png = reader.read();
        QCOMPARE(png.size(), QSize(size, size));
        QVERIFY(png.hasAlphaChannel());
        const double difference = MeanDifference(png, ours.fileName());
        QVERIFY2(difference < 6, qPrintable(QStringLiteral("%1 px: %2").arg(size).arg(difference)));
        // The control: another of our icons is far from it.
        const double other =
            MeanDifference(png, QStringLiteral(SHIPCARD_SOURCE_DIR "/HULLCARD/hullcard.svg"));
        QVERIFY2(other > 3 * difference,
                 qPrintable(
                     QStringLiteral("%1 px: %2 against %3").arg(size).arg(other).arg(difference)));
    }

    const QString metainfo =
        FileText(dataHome + QStringLiteral("/metainfo/") + id + QStringLiteral(".metainfo.xml"));
    QVERIFY2(metainfo.contains("<id>" + id + "</id>"), qPrintable(metainfo));
    QVERIFY2(metainfo.contains("<name>" + xmlName + "</name>"), qPrintable(metainfo));
    QVERIFY2(metainfo.contains("<launchable type=\"desktop-id\">" + id + ".desktop</launchable>"),
             qPrintable(metainfo));
    QVERIFY2(metainfo.contains(QStringLiteral("<release version=\"" SHIPCARD_VERSION "\"")),
             qPrintable(metainfo));
    for (const QString& page : Programs()) {
        const QString manual = FileText(dataHome + QStringLiteral("/man/man6/") + page + ".6");
        QVERIFY2(manual.startsWith(".TH " + page.toUpper() + " 6 ") &&
                     manual.section(QLatin1Char('\n'), 0, 0)
                         .contains(QStringLiteral("\"ShipCard " SHIPCARD_VERSION "\"")),
                 qPrintable(page + ": " + manual.section(QLatin1Char('\n'), 0, 0)));
    }

    // Hullfinder's entry beside it, the same way, with its own id and icon.
    const MenuProgram& finder = kMenuPrograms[1];
    const QString finderId = EntryId(realFolder, finder);
    QVERIFY(finderId != id);
    const QString finderProgram = QDir(realFolder).filePath(finder.name);
    const QString finderStarted =
        folderName.contains(QLatin1Char('%'))
            ? dataHome + "/shipcard/launch/" + id.section(QLatin1Char('.'), -1) + "/" + finder.name
            : finderProgram;
    const QString finderFile = dataHome + "/applications/" + finderId + ".desktop";
    const QMap<QString, QString> finderEntry = DesktopEntry(finderFile);
    QCOMPARE(StringValue(finderEntry.value(QStringLiteral("Name"))),
             "Hullfinder (" + folderName + ")");
    QCOMPARE(ExecArguments(finderEntry.value(QStringLiteral("Exec"))), QStringList{finderStarted});
    QCOMPARE(StringValue(finderEntry.value(QStringLiteral("TryExec"))), finderStarted);
    QCOMPARE(GLibExecutable(finderFile), finderStarted);
    QCOMPARE(finderEntry.value(QStringLiteral("StartupWMClass")), "Hullfinder");
    QCOMPARE(finderEntry.value(QStringLiteral("Icon")), finderId);
    QFile finderIcon(dataHome + "/icons/hicolor/scalable/apps/" + finderId + ".svg");
    QFile finderOurs(finder.icon);
    QVERIFY(finderIcon.open(QIODevice::ReadOnly) && finderOurs.open(QIODevice::ReadOnly));
    QCOMPARE(finderIcon.readAll(), finderOurs.readAll());

    ValidateLauncher(dataHome, realFolder);
}

// Each game folder gets an entry of its own, named after it, and installing
// the second leaves the first as it was.
void InstallTest::oneEntryPerGameFolder() {
    QTemporaryDir dataHome;
    QVERIFY(dataHome.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
    const QStringList folders{scratch_.filePath(QStringLiteral("fleet one/orbenar")),
                              scratch_.filePath(QStringLiteral("fleet two/orbenar")),
                              scratch_.filePath(QStringLiteral("fleet two/other game"))};
    QSet<QString> ids;
    for (const QString& folder : folders) {
        QVERIFY(QDir().mkpath(folder));
        const Finished install = Install(folder, "launcher", environment);
        QVERIFY2(install.status == 0, qPrintable(install.output));
        ids.insert(formkit::DesktopFileName(QFileInfo(folder).canonicalFilePath().toStdString(),
                                            kShipsId));
    }
    QCOMPARE(ids.size(), folders.size());
    const QStringList entries =
        QDir(dataHome.filePath(QStringLiteral("applications"))).entryList(QDir::Files);
    QCOMPARE(entries.size(), folders.size() * kMenuPrograms.size());
    for (const QString& folder : folders) {
        const QString realFolder = QFileInfo(folder).canonicalFilePath();
        const QString id = formkit::DesktopFileName(realFolder.toStdString(), kShipsId);
        const QMap<QString, QString> entry =
            DesktopEntry(dataHome.filePath("applications/" + id + ".desktop"));
        QCOMPARE(ExecArguments(entry.value(QStringLiteral("Exec"))),
                 QStringList{realFolder + QStringLiteral("/Ships")});
        // The folder's name in the menu, its whole path in the comment.
        QCOMPARE(StringValue(entry.value(QStringLiteral("Name"))),
                 "Ships (" + QFileInfo(folder).fileName() + ")");
        QVERIFY2(entry.value(QStringLiteral("Comment")).endsWith(realFolder),
                 qPrintable(entry.value(QStringLiteral("Comment"))));
        const QMap<QString, QString> finder = DesktopEntry(dataHome.filePath(
            "applications/" + EntryId(realFolder, kMenuPrograms[1]) + ".desktop"));
        QCOMPARE(ExecArguments(finder.value(QStringLiteral("Exec"))),
                 QStringList{realFolder + QStringLiteral("/Hullfinder")});
    }
}

// Staged: DESTDIR and the prefix put everything, the launcher too, under
// DESTDIR/PREFIX; the user's data folder and home stay empty. A plain install
// of every component without DESTDIR writes the programs only.
void InstallTest::stagedInstall_data() {
    QTest::addColumn<QString>("component");
    QTest::addColumn<bool>("programs");
    QTest::addColumn<bool>("launcher");

    QTest::newRow("every component") << "" << true << true;
    QTest::newRow("programs") << "programs" << true << false;
    QTest::newRow("launcher") << "launcher" << false << true;
}

void InstallTest::stagedInstall() {
    QFETCH(QString, component);
    QFETCH(bool, programs);
    QFETCH(bool, launcher);

    QTemporaryDir destdir;
    QTemporaryDir home;
    QTemporaryDir dataHome;
    QVERIFY(destdir.isValid() && home.isValid() && dataHome.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
    environment.insert(QStringLiteral("DESTDIR"), destdir.path());
    const QString prefix = QStringLiteral("/opt/fleet games");
    const QString staged = destdir.path() + prefix;

    const Finished install = Install(prefix, component.toLatin1().constData(), environment);
    QVERIFY2(install.status == 0, qPrintable(install.output));

    QStringList expected{"opt", "opt/fleet games"};
    if (programs) {
        for (const QString& program : GameFolderFiles()) {
            expected << "opt/fleet games/" + program;
        }
    }
    if (launcher) {
        expected << "opt/fleet games/share";
        for (const QString& path : LauncherTree(prefix)) {
            expected << "opt/fleet games/share/" + path;
        }
    }
    expected.sort();
    QCOMPARE(Tree(destdir.path()), expected);
    QCOMPARE(Tree(home.path()), QStringList());
    QCOMPARE(Tree(dataHome.path()), QStringList());
    QVERIFY(!QFileInfo::exists(prefix));

    if (launcher) {
        const QString id = formkit::DesktopFileName(prefix.toStdString(), kShipsId);
        const QMap<QString, QString> entry =
            DesktopEntry(staged + "/share/applications/" + id + ".desktop");
        QCOMPARE(ExecArguments(entry.value(QStringLiteral("Exec"))),
                 QStringList{prefix + QStringLiteral("/Ships")});
        ValidateLauncher(staged + QStringLiteral("/share"), prefix);
    }
}

void InstallTest::plainInstallWritesOnlyThePrograms() {
    QTemporaryDir home;
    QTemporaryDir dataHome;
    QVERIFY(home.isValid() && dataHome.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
    environment.remove(QStringLiteral("DESTDIR"));
    const QString gameFolder = scratch_.filePath(QStringLiteral("plain"));
    QVERIFY(QDir().mkpath(gameFolder));

    const Finished install = Install(gameFolder, "", environment);
    QVERIFY2(install.status == 0, qPrintable(install.output));
    QCOMPARE(Tree(gameFolder), GameFolderFiles());
    QCOMPARE(Tree(home.path()), QStringList());
    QCOMPARE(Tree(dataHome.path()), QStringList());
}

void InstallTest::installedProgramThroughASymlink_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("withFirstPicture");
    QTest::addColumn<bool>("keepsRunning");

    QTest::newRow("Ships") << "Ships" << QStringList{} << true << true;
    QTest::newRow("Ships without the first picture") << "Ships" << QStringList{} << false << false;
    QTest::newRow("Hullcard 45") << "Hullcard" << QStringList{"45"} << true << true;
}

void InstallTest::installedProgramThroughASymlink() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(bool, withFirstPicture);
    QFETCH(bool, keepsRunning);

    // A game folder of its own, with the game's files beside the programs.
    const QString row = QString::fromUtf8(QTest::currentDataTag());
    const QString gameFolder = scratch_.filePath(QStringLiteral("Ørbit \"two\" ") + row);
    QVERIFY(QDir().mkpath(gameFolder));
    const Finished install = Install(gameFolder, "programs");
    QVERIFY2(install.status == 0, qPrintable(install.output));
    const fixture::GameFolder game;
    game.writeStandardGame();
    if (!withFirstPicture) {
        game.remove("BMP/KAV1.BMP");
    }
    std::filesystem::copy(game.folder(), gameFolder.toStdString(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);

    const QString links = scratch_.filePath(QStringLiteral("links for ") + row);
    QVERIFY(QDir().mkpath(links));
    const QString link = QDir(links).filePath(program);
    QVERIFY(QFile::link(QDir(gameFolder).filePath(program), link));

    QTemporaryDir runtime; // private, so Qt has nothing to say about it
    QVERIFY(runtime.isValid());
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(links);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(link, arguments);
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));

    if (keepsRunning) {
        QVERIFY2(!process.waitForFinished(1500), qPrintable(process.readAll()));
        QCOMPARE(process.state(), QProcess::Running);
        process.kill();
        process.waitForFinished();
    } else {
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }
    QCOMPARE(QString::fromLocal8Bit(process.readAll()), QString());
}

QTEST_MAIN(InstallTest)
#include "install_test.moc"

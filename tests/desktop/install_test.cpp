// Installing with `cmake --install` from this build: the programs go straight
// into a game folder whose path has blanks, quotes and letters outside ASCII;
// the launcher step writes a valid desktop entry for Ships (none for
// Hullcard) and its icon into the user's data folder and nothing into the
// game folder; and the installed Ships, started through a symlink elsewhere,
// reads the game folder it was installed in.

#include "game_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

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

Finished
Install(const QString& prefix, const char* component,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    return Run(kCmake,
               {QStringLiteral("--install"), kBuildDir, QStringLiteral("--prefix"), prefix,
                QStringLiteral("--component"), QLatin1String(component)},
               environment);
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

// The arguments of an Exec value as a launcher reads them: first the escapes
// of a string value, then the quoting of the command line, then %% as %.
// A field code or a broken quote gives an empty list.
QStringList ExecArguments(const QString& value) {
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
    void execArgumentsAsALauncherReadsThem_data();
    void execArgumentsAsALauncherReadsThem();
    void programsGoStraightIntoTheGameFolder();
    void launcher_data();
    void launcher();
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
    QCOMPARE(Tree(gameFolder_), (QStringList{"Hullcard", "Ships"}));
    for (const char* program : {"Hullcard", "Ships"}) {
        const QFileInfo info(QDir(gameFolder_).filePath(QLatin1String(program)));
        QVERIFY(info.isFile() && !info.isSymLink());
        QVERIFY2(info.isExecutable(), program);
        QCOMPARE(
            info.size(),
            QFileInfo(kBuildDir + QStringLiteral("/demo-game/") + QLatin1String(program)).size());
    }
}

void InstallTest::launcher_data() {
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<QString>("dataHomeSetting"); // XDG_DATA_HOME: "set", "empty" or "unset"

    QTest::newRow("blank, quote and letter outside ASCII") << kGameFolderName << "set";
    QTest::newRow("shell characters") << "cash $HOME `tick` back\\slash 'one'"
                                      << "set";
    QTest::newRow("percent sign") << "100% fleet"
                                  << "set";
    QTest::newRow("XDG_DATA_HOME empty: the home's data folder") << kGameFolderName << "empty";
    QTest::newRow("XDG_DATA_HOME unset: the home's data folder") << kGameFolderName << "unset";
}

void InstallTest::launcher() {
    QFETCH(QString, folderName);
    QFETCH(QString, dataHomeSetting);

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

    // The entry and the icon, nothing for Hullcard, nothing anywhere else.
    const QString entryPath = QStringLiteral("applications/shipcard-ships.desktop");
    const QString iconPath = QStringLiteral("icons/hicolor/scalable/apps/shipcard-ships.svg");
    QCOMPARE(Tree(dataHome),
             (QStringList{"applications", entryPath, "icons", "icons/hicolor",
                          "icons/hicolor/scalable", "icons/hicolor/scalable/apps", iconPath}));
    if (dataHomeSetting == QLatin1String("set")) {
        QCOMPARE(Tree(home.path()), QStringList());
    } else {
        QCOMPARE(Tree(xdgDataHome.path()), QStringList());
    }
    QCOMPARE(Tree(gameFolder), gameFilesBefore);

    const QMap<QString, QString> entry = DesktopEntry(QDir(dataHome).filePath(entryPath));
    QCOMPARE(entry.value(QStringLiteral("Type")), "Application");
    QCOMPARE(entry.value(QStringLiteral("Name")), "Ships");
    QCOMPARE(ExecArguments(entry.value(QStringLiteral("Exec"))),
             QStringList{QDir(gameFolder).filePath(QStringLiteral("Ships"))});
    QCOMPARE(entry.value(QStringLiteral("Icon")) + QStringLiteral(".svg"),
             QFileInfo(iconPath).fileName());
    QFile icon(QDir(dataHome).filePath(iconPath));
    QFile ours(QStringLiteral(SHIPCARD_SOURCE_DIR "/formkit/icons/ships.svg"));
    QVERIFY(icon.open(QIODevice::ReadOnly) && ours.open(QIODevice::ReadOnly));
    QCOMPARE(icon.readAll(), ours.readAll());

    const QString validate =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validate.isEmpty()) {
        QSKIP("desktop-file-validate is not installed (Debian package desktop-file-utils)");
    }
    const Finished validation = Run(validate, {QDir(dataHome).filePath(entryPath)});
    QVERIFY2(validation.status == 0, qPrintable(validation.output));
    QVERIFY2(!validation.output.contains(QLatin1String("error")), qPrintable(validation.output));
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

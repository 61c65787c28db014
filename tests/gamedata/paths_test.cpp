// Folder and picture names: the separator rule, the picture file names and the
// program's own folder.

#include "gamedata/paths.h"

#include "game_folder.h"
#include "gamedata_checks.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

using checks::Q;

// Checks how folder and picture names are put together and where the program's own folder is
// found. The first three tests are table-driven: Qt Test runs the function ending in _data first,
// then calls its partner once per row, and the partner fetches its columns by name. Their folders
// are plain text that no test creates on disk. The last two tests compare ProgramFolder with what
// Qt reports for the executable, and the very last one changes the working folder of the whole
// process for a moment.
class PathsTest : public QObject {
    Q_OBJECT

private slots:
    void addBackslash_data();
    void addBackslash();
    void bitmapDirOf_data();
    void bitmapDirOf();
    void picturePath_data();
    void picturePath();
    void programFolderIsTheExecutablesFolder();
    void programFolderIgnoresTheWorkingFolder();
};

void PathsTest::addBackslash_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    QTest::newRow("folder gains one separator") << "/game"
                                                << "/game/";
    QTest::newRow("folder ending in separator is unchanged") << "/game/"
                                                             << "/game/";
    QTest::newRow("root gains no second separator") << "/"
                                                    << "/";
    // An empty path has no last character to look at, yet it must still gain the separator.
    QTest::newRow("empty becomes the separator") << ""
                                                 << "/";
    QTest::newRow("relative folder") << "game"
                                     << "game/";
    // Only the end of the text decides, so a double separator is neither shortened nor extended.
    QTest::newRow("only the last character counts") << "/game//"
                                                    << "/game//";
    QTest::newRow("separator inside only") << "/a/b"
                                           << "/a/b/";
}

void PathsTest::addBackslash() {
    QFETCH(QString, path);
    QFETCH(QString, expected);

    QCOMPARE(Q(gamedata::AddBackslash(path.toStdString())), expected);
    // DataDir follows the same rule from the program folder.
    QCOMPARE(Q(gamedata::DataDirOf(path.toStdString())), expected);
}

void PathsTest::bitmapDirOf_data() {
    QTest::addColumn<QString>("dataDir");
    QTest::addColumn<QString>("pictureFolder");
    QTest::addColumn<QString>("expected");

    QTest::newRow("folder name and separator") << "/game/"
                                               << "BMP"
                                               << "/game/BMP/";
    QTest::newRow("letter case kept as given") << "/game/"
                                               << "bmp"
                                               << "/game/bmp/";
    QTest::newRow("no second separator") << "/game/"
                                         << "BMP/"
                                         << "/game/BMP/";
}

void PathsTest::bitmapDirOf() {
    QFETCH(QString, dataDir);
    QFETCH(QString, pictureFolder);
    QFETCH(QString, expected);

    QCOMPARE(Q(gamedata::BitmapDirOf(dataDir.toStdString(), pictureFolder.toStdString())),
             expected);
}

void PathsTest::picturePath_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");

    // Numbers are written in plain decimal: 7 gives KAV7, not KAV007.
    QTest::newRow("one digit, no leading zeros") << 7 << "/game/BMP/KAV7.BMP";
    QTest::newRow("inner zero kept") << 10 << "/game/BMP/KAV10.BMP";
    QTest::newRow("three digits") << 153 << "/game/BMP/KAV153.BMP";
    QTest::newRow("trailing zeros kept") << 200 << "/game/BMP/KAV200.BMP";
}

void PathsTest::picturePath() {
    QFETCH(int, number);
    QFETCH(QString, expected);

    // The folder is passed with its closing separator, the form the bitmapDirOf rows expect from
    // BitmapDirOf.
    QCOMPARE(Q(gamedata::PicturePath("/game/BMP/", number)), expected);
}

void PathsTest::programFolderIsTheExecutablesFolder() {
    const QString expected = QDir(QCoreApplication::applicationDirPath()).canonicalPath();
    // canonicalPath resolves symbolic links and returns an empty string for a path that does not
    // exist, so an empty value must not serve as the expectation.
    QVERIFY(!expected.isEmpty());

    QCOMPARE(Q(gamedata::ProgramFolder()), expected);
}

void PathsTest::programFolderIgnoresTheWorkingFolder() {
    const fixture::GameFolder elsewhere;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(Q(elsewhere.folder())));

    // The result is kept and compared only after the working folder is restored, because a failing
    // QCOMPARE returns from the function at once and would leave later code in the wrong folder.
    const QString folder = Q(gamedata::ProgramFolder());

    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(folder, QDir(QCoreApplication::applicationDirPath()).canonicalPath());
}

QTEST_GUILESS_MAIN(PathsTest)
#include "paths_test.moc"

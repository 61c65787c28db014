// Files and folders are found without regard to letter case: an exact name
// wins, otherwise the smallest matching name in byte order.

#include "gamedata/code_page.h"
#include "gamedata/file_bytes.h"
#include "gamedata/hull_record.h"
#include "gamedata/name_case.h"
#include "gamedata/paths.h"
#include "gamedata/race_hull_table.h"
#include "gamedata/race_names.h"

#include "game_folder.h"
#include "gamedata_checks.h"

#include <QDir>
#include <QTest>

#include <filesystem>

namespace fs = std::filesystem;
using checks::Q;

namespace {

// Hull 1 is named after the file that holds it, so a read tells which file it used.
void WriteHullFileNamed(const fixture::GameFolder& game, const std::string& fileName) {
    fixture::Hull hull = fixture::StandardHull(1);
    hull.name = fileName;
    game.write(fileName, fixture::HullFileBytes({hull}));
}

} // namespace

class NameCaseTest : public QObject {
    Q_OBJECT

private slots:
    void resolve_data();
    void resolve();
    void resolveRelativePath();
    void hullFileInAnyCase_data();
    void hullFileInAnyCase();
    void otherDataFilesInAnyCase();
    void pictureInAnotherCase();
    void isOrdinaryFile_data();
    void isOrdinaryFile();
    void sameNameIgnoringCase_data();
    void sameNameIgnoringCase();
};

void NameCaseTest::resolve_data() {
    QTest::addColumn<QStringList>("files"); // written in this order, relative to the game folder
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("expected");

    const QStringList both = {"BMP/KAV1.BMP", "bmp/KAV1.BMP"};
    QTest::newRow("lower-case folder and file") << QStringList{"bmp/kav1.bmp"} << "BMP/KAV1.BMP"
                                                << "bmp/kav1.bmp";
    QTest::newRow("mixed case") << QStringList{"Bmp/Kav1.Bmp"} << "BMP/KAV1.BMP"
                                << "Bmp/Kav1.Bmp";
    QTest::newRow("exact folder wins") << both << "BMP/KAV1.BMP"
                                       << "BMP/KAV1.BMP";
    QTest::newRow("exact lower-case folder wins") << both << "bmp/KAV1.BMP"
                                                  << "bmp/KAV1.BMP";
    QTest::newRow("exact folder wins over a smaller name")
        << QStringList{"BMP/KAV1.BMP", "bmp/KAV1.BMP"} << "bmp/kav1.bmp"
        << "bmp/KAV1.BMP";
    QTest::newRow("each component on its own")
        << QStringList{"BMP/kav1.bmp", "bmp/KAV1.BMP"} << "BMP/KAV1.BMP"
        << "BMP/kav1.bmp";
    QTest::newRow("byte order, Bmp made first")
        << QStringList{"Bmp/KAV1.BMP", "bMP/KAV1.BMP"} << "BMP/KAV1.BMP"
        << "Bmp/KAV1.BMP";
    QTest::newRow("byte order, bMP made first")
        << QStringList{"bMP/KAV1.BMP", "Bmp/KAV1.BMP"} << "BMP/KAV1.BMP"
        << "Bmp/KAV1.BMP";
    QTest::newRow("byte order among four")
        << QStringList{"bmp/KAV1.BMP", "bMP/KAV1.BMP", "BmP/KAV1.BMP", "BMp/KAV1.BMP"}
        << "BMP/KAV1.BMP"
        << "BMp/KAV1.BMP";
    QTest::newRow("byte order among file names")
        << QStringList{"BMP/kav1.bmp", "BMP/Kav1.BMP", "BMP/KAV1.bmp"} << "BMP/KAV1.BMP"
        << "BMP/KAV1.bmp";
    QTest::newRow("data file") << QStringList{"hullspec.dat"} << "HULLSPEC.DAT"
                               << "hullspec.dat";
    QTest::newRow("game folder itself in another case")
        << QStringList{"Game/HullSpec.Dat"} << "GAME/HULLSPEC.DAT"
        << "Game/HullSpec.Dat";
    QTest::newRow("trailing separator kept") << QStringList{"bmp/kav1.bmp"} << "BMP/"
                                             << "bmp/";
    QTest::newRow("no such file: named in the real folder")
        << QStringList{"bmp/kav2.bmp"} << "BMP/KAV1.BMP"
        << "bmp/KAV1.BMP";
    QTest::newRow("no such folder below a real one")
        << QStringList{"Game/bmp/kav2.bmp"} << "GAME/BMP/SUB/KAV1.BMP"
        << "Game/bmp/SUB/KAV1.BMP";
    QTest::newRow("no such folder: unchanged") << QStringList{} << "BMP/KAV1.BMP"
                                               << "BMP/KAV1.BMP";
    QTest::newRow("longer name is no match") << QStringList{"HULLSPEC.DAT.OLD"} << "hullspec.dat"
                                             << "hullspec.dat";
    QTest::newRow("only ASCII letters fold")
        << QStringList{QString("BMP/KAV") + QChar(0x00E9) + ".BMP"}
        << QString("BMP/KAV") + QChar(0x00C9) + ".BMP"
        << QString("BMP/KAV") + QChar(0x00C9) + ".BMP";
    QTest::newRow("brackets are not braces") << QStringList{"BMP/KAV[1].BMP"} << "BMP/KAV{1}.BMP"
                                             << "BMP/KAV{1}.BMP";
}

void NameCaseTest::resolve() {
    QFETCH(QStringList, files);
    QFETCH(QString, asked);
    QFETCH(QString, expected);
    const fixture::GameFolder game;
    for (const QString& file : files) {
        game.write(file.toStdString(), checks::Bytes(file.toUtf8()));
    }

    QCOMPARE(Q(gamedata::ResolveNameCase(game.pathOf(asked.toStdString()))),
             Q(game.pathOf(expected.toStdString())));
}

void NameCaseTest::resolveRelativePath() {
    const fixture::GameFolder game;
    game.write("bmp/kav1.bmp", fixture::TextBytes("picture"));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(Q(game.folder())));

    const std::string resolved = gamedata::ResolveNameCase("BMP/KAV1.BMP");

    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(Q(resolved), QString("bmp/kav1.bmp"));
}

void NameCaseTest::hullFileInAnyCase_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("used");

    QTest::newRow("lower case") << QStringList{"hullspec.dat"} << "hullspec.dat";
    QTest::newRow("mixed case") << QStringList{"HullSpec.Dat"} << "HullSpec.Dat";
    QTest::newRow("exact name wins")
        << QStringList{"hullspec.dat", "HULLSPEC.DAT", "HullSpec.Dat"} << "HULLSPEC.DAT";
    QTest::newRow("smallest in byte order")
        << QStringList{"hullspec.dat", "hULLSPEC.DAT", "HullSpec.Dat"} << "HullSpec.Dat";
}

void NameCaseTest::hullFileInAnyCase() {
    QFETCH(QStringList, files);
    QFETCH(QString, used);
    const fixture::GameFolder game;
    for (const QString& file : files) {
        WriteHullFileNamed(game, file.toStdString());
    }

    const gamedata::HullRecord hull = gamedata::LoadHull(game.dataDir(), 1);

    QCOMPARE(Q(gamedata::TrimBlanks(hull.Name)), used);
}

void NameCaseTest::otherDataFilesInAnyCase() {
    const fixture::GameFolder game;
    game.write("truehull.dat", fixture::RaceSlotsBytes(fixture::StandardRaceSlots()));
    game.write("Race.Nm", fixture::RaceNamesBytes(fixture::StandardRaceNames()));

    QCOMPARE(int{gamedata::ReadRaceHullTable(game.dataDir()).HullAt(3, 2)}, 22);
    QCOMPARE(Q(gamedata::RaceName(game.dataDir(), 3, gamedata::kShortRaceName)), "Race 3");
}

void NameCaseTest::pictureInAnotherCase() {
    const fixture::GameFolder game;
    game.writePicture("bmp", 1);
    const std::string asked =
        gamedata::PicturePath(gamedata::BitmapDirOf(game.dataDir(), "BMP"), 1);

    QCOMPARE(Q(gamedata::ResolveNameCase(asked)), Q(game.pathOf("bmp/KAV1.BMP")));
    QVERIFY(gamedata::IsOrdinaryFile(asked));
    QCOMPARE(gamedata::ReadWholeFile(asked, 1 << 20, "picture 1"),
             fixture::BmpBytes(11, 9, 1, 254, 128));
}

void NameCaseTest::isOrdinaryFile_data() {
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("ordinary");

    QTest::newRow("file") << "BMP/KAV1.BMP" << true;
    QTest::newRow("file in another case") << "bmp/kav1.bmp" << true;
    QTest::newRow("folder") << "BMP" << false;
    QTest::newRow("missing") << "BMP/KAV2.BMP" << false;
    QTest::newRow("symlink to a file") << "LINK.BMP" << true;
    QTest::newRow("symlink to nothing") << "DANGLING.BMP" << false;
    QTest::newRow("symlink to a folder") << "LINKDIR" << false;
}

void NameCaseTest::isOrdinaryFile() {
    QFETCH(QString, asked);
    QFETCH(bool, ordinary);
    const fixture::GameFolder game;
    game.writePicture("BMP", 1);
    fs::create_symlink("BMP/KAV1.BMP", game.pathOf("LINK.BMP"));
    fs::create_symlink("BMP/KAV2.BMP", game.pathOf("DANGLING.BMP"));
    fs::create_directory_symlink("BMP", game.pathOf("LINKDIR"));

    QCOMPARE(gamedata::IsOrdinaryFile(game.pathOf(asked.toStdString())), ordinary);
}

void NameCaseTest::sameNameIgnoringCase_data() {
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("same");

    QTest::newRow("same name") << QByteArray("KAV1.BMP") << QByteArray("KAV1.BMP") << true;
    QTest::newRow("other case") << QByteArray("KAV1.BMP") << QByteArray("kav1.bmp") << true;
    QTest::newRow("mixed case") << QByteArray("HullSpec.Dat") << QByteArray("hULLsPEC.dAT") << true;
    QTest::newRow("both empty") << QByteArray() << QByteArray() << true;
    QTest::newRow("one longer") << QByteArray("KAV1") << QByteArray("KAV1.BMP") << false;
    QTest::newRow("prefix of the other") << QByteArray("KAV1.BMP") << QByteArray("kav1") << false;
    QTest::newRow("other letter") << QByteArray("KAV1") << QByteArray("KAV2") << false;
    QTest::newRow("@ is not `") << QByteArray("@") << QByteArray("`") << false;
    QTest::newRow("[ is not {") << QByteArray("[") << QByteArray("{") << false;
    QTest::newRow("non-ASCII letters do not fold")
        << QByteArray("caf\xC3\xA9") << QByteArray("CAF\xC3\x89") << false;
}

void NameCaseTest::sameNameIgnoringCase() {
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, same);

    QCOMPARE(gamedata::SameNameIgnoringCase(a.toStdString(), b.toStdString()), same);
    QCOMPARE(gamedata::SameNameIgnoringCase(b.toStdString(), a.toStdString()), same);
}

QTEST_GUILESS_MAIN(NameCaseTest)
#include "name_case_test.moc"

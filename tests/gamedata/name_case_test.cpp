// Files and folders are found without regard to letter case: an exact name
// wins, otherwise the smallest matching name in byte order; and what a read
// finds is what the folder holds at that moment, whatever was looked up
// before.

#include "gamedata/code_page.h"
#include "gamedata/file_bytes.h"
#include "gamedata/hull_record.h"
#include "gamedata/name_case.h"
#include "gamedata/paths.h"
#include "gamedata/race_hull_table.h"
#include "gamedata/race_names.h"

#include "game_folder.h"
#include "gamedata_checks.h"
#include "settled_folders.h"

#include <QDir>
#include <QTest>

#include <cstdint>
#include <filesystem>
#include <limits>

namespace fs = std::filesystem;
using checks::Q;

namespace {

// Hull 1 is named after the file that holds it, so a read tells which file it used.
void WriteHullFileNamed(const fixture::GameFolder& game, const std::string& fileName) {
    fixture::Hull hull = fixture::StandardHull(1);
    hull.name = fileName;
    game.write(fileName, fixture::HullFileBytes({hull}));
}

// What a read of `asked` finds: the file's contents (each fixture file holds
// its own first name), or "missing" and the path the failure names.
QString ReadOf(const fixture::GameFolder& game, const QString& asked) {
    try {
        const std::vector<std::byte> bytes =
            gamedata::ReadWholeFile(game.pathOf(asked.toStdString()), 1 << 20, "a test file");
        return QString::fromLatin1(reinterpret_cast<const char*>(bytes.data()),
                                   static_cast<qsizetype>(bytes.size()));
    } catch (const gamedata::GameDataError& error) {
        return "missing " + Q(error.path()).mid(static_cast<qsizetype>(game.dataDir().size()));
    }
}

// One change to a game folder: "+NAME" writes a file holding NAME, "-NAME"
// removes a file or folder, "OLD>NEW" renames, "NAME=TEXT" writes TEXT into
// the file NAME.
void Apply(const fixture::GameFolder& game, const QString& change) {
    if (change.startsWith('+')) {
        const QString name = change.mid(1);
        game.write(name.toStdString(), checks::Bytes(name.toUtf8()));
    } else if (change.startsWith('-')) {
        game.remove(change.mid(1).toStdString());
    } else if (change.contains('>')) {
        fs::rename(game.pathOf(change.section('>', 0, 0).toStdString()),
                   game.pathOf(change.section('>', 1).toStdString()));
    } else {
        game.write(change.section('=', 0, 0).toStdString(),
                   checks::Bytes(change.section('=', 1).toUtf8()));
    }
}

// The game folder and every folder below it.
std::vector<std::string> FoldersOf(const fixture::GameFolder& game) {
    std::vector<std::string> folders = {game.dataDir()};
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(game.dataDir())) {
        if (entry.is_directory()) {
            folders.push_back(entry.path().string() + "/");
        }
    }
    return folders;
}

// Fills every folder of the game with other files, enough that a name of a
// few letters is found by trying its case variants rather than by a listing.
void Crowd(const fixture::GameFolder& game) {
    for (const std::string& folder : FoldersOf(game)) {
        for (int n = 0; n < 1200; ++n) {
            fixture::WriteFileBytes(folder + "turn" + std::to_string(n) + ".trn", {});
        }
    }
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
    void freshAtEveryRead_data();
    void freshAtEveryRead();
    void settledFolderListedOnce();
    void listingAtAChangeMadeAgain();
    void namesAsAskedNeedNoListing();
    void crowdedFolderTriedNameByName();
    void listingTrust_data();
    void listingTrust();
};

void NameCaseTest::resolve_data() {
    QTest::addColumn<bool>("crowded");      // every folder also holds 1200 other files
    QTest::addColumn<QStringList>("files"); // written in this order, relative to the game folder
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("expected");

    for (const bool crowded : {false, true}) {
        const auto row = [crowded](const char* name) -> QTestData& {
            return QTest::addRow("%s%s", name, crowded ? ", crowded" : "") << crowded;
        };
        const QStringList both = {"BMP/KAV1.BMP", "bmp/KAV1.BMP"};
        row("lower-case folder and file") << QStringList{"bmp/kav1.bmp"} << "BMP/KAV1.BMP"
                                          << "bmp/kav1.bmp";
        row("mixed case") << QStringList{"Bmp/Kav1.Bmp"} << "BMP/KAV1.BMP"
                          << "Bmp/Kav1.Bmp";
        row("exact folder wins") << both << "BMP/KAV1.BMP"
                                 << "BMP/KAV1.BMP";
        row("exact lower-case folder wins") << both << "bmp/KAV1.BMP"
                                            << "bmp/KAV1.BMP";
        row("exact folder wins over a smaller name")
            << QStringList{"BMP/KAV1.BMP", "bmp/KAV1.BMP"} << "bmp/kav1.bmp"
            << "bmp/KAV1.BMP";
        row("each component on its own")
            << QStringList{"BMP/kav1.bmp", "bmp/KAV1.BMP"} << "BMP/KAV1.BMP"
            << "BMP/kav1.bmp";
        row("byte order, Bmp made first")
            << QStringList{"Bmp/KAV1.BMP", "bMP/KAV1.BMP"} << "BMP/KAV1.BMP"
            << "Bmp/KAV1.BMP";
        row("byte order, bMP made first")
            << QStringList{"bMP/KAV1.BMP", "Bmp/KAV1.BMP"} << "BMP/KAV1.BMP"
            << "Bmp/KAV1.BMP";
        row("byte order among four")
            << QStringList{"bmp/KAV1.BMP", "bMP/KAV1.BMP", "BmP/KAV1.BMP", "BMp/KAV1.BMP"}
            << "BMP/KAV1.BMP"
            << "BMp/KAV1.BMP";
        row("byte order among file names")
            << QStringList{"BMP/kav1.bmp", "BMP/Kav1.BMP", "BMP/KAV1.bmp"} << "BMP/KAV1.BMP"
            << "BMP/KAV1.bmp";
        row("data file") << QStringList{"hullspec.dat"} << "HULLSPEC.DAT"
                         << "hullspec.dat";
        row("game folder itself in another case")
            << QStringList{"Game/HullSpec.Dat"} << "GAME/HULLSPEC.DAT"
            << "Game/HullSpec.Dat";
        row("trailing separator kept") << QStringList{"bmp/kav1.bmp"} << "BMP/"
                                       << "bmp/";
        row("no such file: named in the real folder")
            << QStringList{"bmp/kav2.bmp"} << "BMP/KAV1.BMP"
            << "bmp/KAV1.BMP";
        row("no such folder below a real one")
            << QStringList{"Game/bmp/kav2.bmp"} << "GAME/BMP/SUB/KAV1.BMP"
            << "Game/bmp/SUB/KAV1.BMP";
        row("no such folder: unchanged") << QStringList{} << "BMP/KAV1.BMP"
                                         << "BMP/KAV1.BMP";
        row("longer name is no match") << QStringList{"HULLSPEC.DAT.OLD"} << "hullspec.dat"
                                       << "hullspec.dat";
        row("only ASCII letters fold") << QStringList{QString("BMP/KAV") + QChar(0x00E9) + ".BMP"}
                                       << QString("BMP/KAV") + QChar(0x00C9) + ".BMP"
                                       << QString("BMP/KAV") + QChar(0x00C9) + ".BMP";
        row("exact file name wins over a folder in another case")
            << QStringList{"BMP", "bmp/KAV1.BMP"} << "BMP/KAV1.BMP"
            << "BMP/KAV1.BMP";
        row("a file first in byte order wins over a folder")
            << QStringList{"Bmp", "bmp/KAV1.BMP"} << "BMP/KAV1.BMP"
            << "Bmp/KAV1.BMP";
        row("a folder first in byte order wins over a file")
            << QStringList{"bmp", "Bmp/KAV1.BMP"} << "BMP/KAV1.BMP"
            << "Bmp/KAV1.BMP";
        row("brackets are not braces") << QStringList{"BMP/KAV[1].BMP"} << "BMP/KAV{1}.BMP"
                                       << "BMP/KAV{1}.BMP";
    }
}

void NameCaseTest::resolve() {
    QFETCH(bool, crowded);
    QFETCH(QStringList, files);
    QFETCH(QString, asked);
    QFETCH(QString, expected);
    const fixture::GameFolder game;
    for (const QString& file : files) {
        game.write(file.toStdString(), checks::Bytes(file.toUtf8()));
    }
    if (crowded) {
        Crowd(game);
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

void NameCaseTest::freshAtEveryRead_data() {
    QTest::addColumn<bool>("settled"); // the folders' listings are trusted at the first read
    QTest::addColumn<bool>("crowded"); // every folder first made also holds 1200 other files
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    struct Row {
        const char* what;
        QStringList before;
        QStringList changes;
        const char* asked;
        const char* first;
        const char* second;
    };
    const Row rows[] = {
        {"variant appears",
         {},
         {"+hullspec.dat"},
         "HULLSPEC.DAT",
         "missing HULLSPEC.DAT",
         "hullspec.dat"},
        {"variant vanishes",
         {"+hullspec.dat"},
         {"-hullspec.dat"},
         "HULLSPEC.DAT",
         "hullspec.dat",
         "missing HULLSPEC.DAT"},
        {"exact name added after a variant",
         {"+hullspec.dat"},
         {"+HULLSPEC.DAT"},
         "HULLSPEC.DAT",
         "hullspec.dat",
         "HULLSPEC.DAT"},
        {"smaller variant added",
         {"+hullspec.dat"},
         {"+HullSpec.Dat"},
         "HULLSPEC.DAT",
         "hullspec.dat",
         "HullSpec.Dat"},
        {"smaller of two variants removed",
         {"+hullspec.dat", "+HullSpec.Dat"},
         {"-HullSpec.Dat"},
         "HULLSPEC.DAT",
         "HullSpec.Dat",
         "hullspec.dat"},
        {"exact name removed, variant left",
         {"+HULLSPEC.DAT", "+hullspec.dat"},
         {"-HULLSPEC.DAT"},
         "HULLSPEC.DAT",
         "HULLSPEC.DAT",
         "hullspec.dat"},
        // The contents travel with the file: the read finds it under its new name.
        {"variant renamed in case",
         {"+hullspec.dat"},
         {"hullspec.dat>Hullspec.Dat"},
         "HULLSPEC.DAT",
         "hullspec.dat",
         "hullspec.dat"},
        {"variant rewritten",
         {"+hullspec.dat"},
         {"hullspec.dat=second contents"},
         "HULLSPEC.DAT",
         "hullspec.dat",
         "second contents"},
        {"variant folder appears",
         {},
         {"+bmp/kav1.bmp"},
         "BMP/KAV1.BMP",
         "missing BMP/KAV1.BMP",
         "bmp/kav1.bmp"},
        {"folder renamed in case",
         {"+bmp/KAV1.BMP"},
         {"bmp>Bmp"},
         "BMP/KAV1.BMP",
         "bmp/KAV1.BMP",
         "bmp/KAV1.BMP"},
        {"folder renamed in case, then another file of the old name",
         {"+bmp/KAV1.BMP"},
         {"bmp>bMP", "bmp/KAV1.BMP=new file"},
         "BMP/KAV1.BMP",
         "bmp/KAV1.BMP",
         "bmp/KAV1.BMP"},
        {"exact folder added beside a variant",
         {"+bmp/KAV1.BMP"},
         {"+BMP/KAV1.BMP"},
         "BMP/KAV1.BMP",
         "bmp/KAV1.BMP",
         "BMP/KAV1.BMP"},
        {"file variant before the folder removed",
         {"+Bmp", "+bmp/KAV1.BMP"},
         {"-Bmp"},
         "BMP/KAV1.BMP",
         "missing Bmp/KAV1.BMP",
         "bmp/KAV1.BMP"},
        {"file variant before the folder appears",
         {"+bmp/KAV1.BMP"},
         {"+Bmp"},
         "BMP/KAV1.BMP",
         "bmp/KAV1.BMP",
         "missing Bmp/KAV1.BMP"},
        {"file in a variant folder appears",
         {"+bmp/KAV2.BMP"},
         {"+bmp/kav1.bmp"},
         "BMP/KAV1.BMP",
         "missing bmp/KAV1.BMP",
         "bmp/kav1.bmp"},
    };
    for (const Row& row : rows) {
        for (const bool settled : {true, false}) {
            for (const bool crowded : {false, true}) {
                QTest::addRow("%s, %s%s", row.what, settled ? "settled" : "at once",
                              crowded ? ", crowded" : "")
                    << settled << crowded << row.before << row.changes << row.asked << row.first
                    << row.second;
            }
        }
    }
}

void NameCaseTest::freshAtEveryRead() {
    QFETCH(bool, settled);
    QFETCH(bool, crowded);
    QFETCH(QStringList, before);
    QFETCH(QStringList, changes);
    QFETCH(QString, asked);
    QFETCH(QString, first);
    QFETCH(QString, second);
    const fixture::GameFolder game;
    for (const QString& change : before) {
        Apply(game, change);
    }
    if (crowded) {
        Crowd(game);
    }
    if (settled) {
        QVERIFY(fixture::WaitUntilSettled(FoldersOf(game)));
    }

    const std::string path = game.pathOf(asked.toStdString());
    QCOMPARE(ReadOf(game, asked), first);
    QCOMPARE(gamedata::IsOrdinaryFile(path), !first.startsWith("missing "));
    if (settled) {
        // The listings just made are trusted: the next read lists nothing.
        const std::size_t listed = gamedata::AllFolderListings();
        QCOMPARE(ReadOf(game, asked), first);
        QCOMPARE(gamedata::AllFolderListings(), listed);
    }
    for (const QString& change : changes) {
        Apply(game, change);
    }
    QCOMPARE(gamedata::IsOrdinaryFile(path), !second.startsWith("missing "));
    QCOMPARE(ReadOf(game, asked), second);
    QCOMPARE(ReadOf(game, asked), second);
}

void NameCaseTest::settledFolderListedOnce() {
    const fixture::GameFolder game;
    WriteHullFileNamed(game, "hullspec.dat");
    game.write("bmp/kav1.bmp", fixture::TextBytes("picture"));
    game.write("RACE.NM", fixture::RaceNamesBytes(fixture::StandardRaceNames()));
    for (int n = 0; n < 300; ++n) {
        game.write("turn" + std::to_string(n) + ".trn", {});
        game.write("bmp/other" + std::to_string(n) + ".bmp", {});
    }
    QVERIFY(fixture::WaitUntilSettled({game.dataDir(), game.pathOf("bmp/")}));
    gamedata::ForgetNameIndexes();
    const std::string picture =
        gamedata::PicturePath(gamedata::BitmapDirOf(game.dataDir(), "BMP"), 1);

    for (int round = 0; round < 20; ++round) {
        QCOMPARE(Q(gamedata::TrimBlanks(gamedata::LoadHull(game.dataDir(), 1).Name)),
                 "hullspec.dat");
        QCOMPARE(gamedata::ReadWholeFile(picture, 100, "picture 1"), fixture::TextBytes("picture"));
        QVERIFY(gamedata::IsOrdinaryFile(picture));
        QCOMPARE(Q(gamedata::RaceName(game.dataDir(), 1, gamedata::kShortRaceName)), "Race 1");
    }

    // Each folder that needed a lookup once; names as asked need none.
    QCOMPARE(gamedata::FolderListings(game.dataDir()), std::size_t{1});
    QCOMPARE(gamedata::FolderListings(game.pathOf("bmp/")), std::size_t{1});
    QCOMPARE(gamedata::AllFolderListings(), std::size_t{2});
}

namespace {

// The change time of the folder the clock test lists, as the listing clock.
std::int64_t g_changeTime = 0;
std::int64_t AtTheChange() {
    return g_changeTime;
}
std::int64_t AMinuteAfterTheChange() {
    return g_changeTime + 60'000'000'000;
}

} // namespace

void NameCaseTest::listingAtAChangeMadeAgain() {
    const fixture::GameFolder game;
    game.write("hullspec.dat", fixture::TextBytes("hulls"));
    struct stat info {};
    QCOMPARE(::stat(game.dataDir().c_str(), &info), 0);
    g_changeTime = fixture::Nanoseconds(info.st_ctim);
    gamedata::ForgetNameIndexes();
    const std::string asked = game.pathOf("HULLSPEC.DAT");

    // Listed at the very time of the change: a later change might keep that
    // change time, so every lookup lists again.
    const gamedata::ListingClock real = gamedata::SetListingClock(AtTheChange);
    for (int read = 0; read < 3; ++read) {
        QCOMPARE(gamedata::ReadWholeFile(asked, 100, "hulls"), fixture::TextBytes("hulls"));
    }
    const std::size_t atTheChange = gamedata::FolderListings(game.dataDir());
    // Listed well after it: the listing is kept while the folder is unchanged.
    gamedata::SetListingClock(AMinuteAfterTheChange);
    for (int read = 0; read < 3; ++read) {
        QCOMPARE(gamedata::ReadWholeFile(asked, 100, "hulls"), fixture::TextBytes("hulls"));
    }
    const std::size_t afterIt = gamedata::FolderListings(game.dataDir()) - atTheChange;
    gamedata::SetListingClock(real);

    QCOMPARE(atTheChange, std::size_t{3});
    QCOMPARE(afterIt, std::size_t{1});
}

void NameCaseTest::namesAsAskedNeedNoListing() {
    const fixture::GameFolder game;
    WriteHullFileNamed(game, "HULLSPEC.DAT");
    game.write("BMP/KAV1.BMP", fixture::TextBytes("picture"));
    gamedata::ForgetNameIndexes();

    // Hullcard's picture folder "bmp" is found by listing the game folder;
    // the picture in it, and the hull file, are there as asked.
    QCOMPARE(Q(gamedata::ResolveNameCase(game.pathOf("bmp/KAV1.BMP"))),
             Q(game.pathOf("BMP/KAV1.BMP")));
    QCOMPARE(gamedata::ReadWholeFile(game.pathOf("bmp/KAV1.BMP"), 100, "picture 1"),
             fixture::TextBytes("picture"));
    QVERIFY(gamedata::IsOrdinaryFile(game.pathOf("bmp/KAV1.BMP")));
    QCOMPARE(Q(gamedata::TrimBlanks(gamedata::LoadHull(game.dataDir(), 1).Name)), "HULLSPEC.DAT");

    QCOMPARE(gamedata::FolderListings(game.pathOf("BMP/")), std::size_t{0});
    QCOMPARE(gamedata::AllFolderListings(), gamedata::FolderListings(game.dataDir()));
    QVERIFY(gamedata::FolderListings(game.dataDir()) >= 1);
}

void NameCaseTest::crowdedFolderTriedNameByName() {
    const fixture::GameFolder game;
    for (const int n : {1, 2, 3, 4, 5, 6}) {
        game.write("bmp/kav" + std::to_string(n) + ".bmp", fixture::TextBytes("picture"));
    }
    Crowd(game);
    QVERIFY(fixture::WaitUntilSettled({game.dataDir(), game.pathOf("bmp/")}));
    gamedata::ForgetNameIndexes();
    const auto picture = [&](int n) {
        return gamedata::PicturePath(gamedata::BitmapDirOf(game.dataDir(), "BMP"), n);
    };
    const auto found = [&](int n) { return game.pathOf("bmp/kav" + std::to_string(n) + ".bmp"); };

    // The first few short names in a large folder are tried variant by
    // variant, and each answer is kept while the folder is unchanged.
    for (int round = 0; round < 3; ++round) {
        for (const int n : {1, 2, 3, 4}) {
            QCOMPARE(Q(gamedata::ResolveNameCase(picture(n))), Q(found(n)));
        }
    }
    QCOMPARE(gamedata::AllFolderListings(), std::size_t{0});
    // More names than that: the folder is listed once.
    for (int round = 0; round < 3; ++round) {
        for (const int n : {1, 2, 3, 4, 5, 6}) {
            QCOMPARE(Q(gamedata::ResolveNameCase(picture(n))), Q(found(n)));
        }
    }
    QCOMPARE(gamedata::FolderListings(game.pathOf("bmp/")), std::size_t{1});
    QCOMPARE(gamedata::AllFolderListings(), std::size_t{1});
}

void NameCaseTest::listingTrust_data() {
    QTest::addColumn<qint64>("listedAt"); // nanoseconds of the real-time clock
    QTest::addColumn<qint64>("changedAt");
    QTest::addColumn<bool>("wholeSeconds");
    QTest::addColumn<bool>("trusted");

    const qint64 now = 1'800'000'000'000'000'000;
    const qint64 ms = 1'000'000;
    const qint64 s = 1'000 * ms;
    const qint64 min = std::numeric_limits<qint64>::min();
    const qint64 max = std::numeric_limits<qint64>::max();
    QTest::newRow("listed as it changed") << now << now << false << false;
    QTest::newRow("listed a millisecond after") << now << now - ms << false << false;
    QTest::newRow("listed a second after") << now << now - s << false << true;
    QTest::newRow("stamp ahead of the clock") << now << now + s << false << false;
    QTest::newRow("whole seconds, a second after") << now << now - s << true << false;
    QTest::newRow("whole seconds, a minute after") << now << now - 60 * s << true << true;
    QTest::newRow("oldest stamp") << now << min << false << true;
    QTest::newRow("stamp at the far end") << min << max << false << false;
    QTest::newRow("both at the ends") << max << min << true << true;
}

void NameCaseTest::listingTrust() {
    QFETCH(qint64, listedAt);
    QFETCH(qint64, changedAt);
    QFETCH(bool, wholeSeconds);
    QFETCH(bool, trusted);

    QCOMPARE(gamedata::ListingCanBeTrusted(listedAt, changedAt, wholeSeconds), trusted);
}

QTEST_GUILESS_MAIN(NameCaseTest)
#include "name_case_test.moc"

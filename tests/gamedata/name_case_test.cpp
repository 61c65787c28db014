// Files and folders are found without regard to letter case: each part of a
// path as asked, else in capitals, else in lower case, else the smallest
// other spelling in byte order; what a read finds is what the folder holds at
// that moment, whatever was looked up before; and a name found in one of the
// first three spellings costs no listing of its folder, whatever the folder
// holds.

#include "gamedata/code_page.h"
#include "gamedata/file_bytes.h"
#include "gamedata/hull_record.h"
#include "gamedata/name_case.h"
#include "gamedata/paths.h"
#include "gamedata/race_hull_table.h"
#include "gamedata/race_names.h"

#include "folder_listings.h"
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
    // A file of one record is enough for LoadHull to read hull 1. The name goes into the record
    // exactly as the file is spelt, letter case included.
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
        // The error names the full path. Cutting off the game folder, whose name ends with a
        // slash, leaves the part the rows spell out, such as "missing bmp/KAV1.BMP".
        return "missing " + Q(error.path()).mid(static_cast<qsizetype>(game.dataDir().size()));
    }
}

// One change to a game folder: "+NAME" writes a file holding NAME, "-NAME"
// removes a file or folder, "OLD>NEW" renames, "NAME=TEXT" writes TEXT into
// the file NAME.
void Apply(const fixture::GameFolder& game, const QString& change) {
    // The first character is looked at before '>' and '=', so a name that starts with + or - can't
    // be renamed or rewritten this way, and new text can't contain '>', which would be taken as a
    // rename.
    if (change.startsWith('+')) {
        const QString name = change.mid(1);
        game.write(name.toStdString(), checks::Bytes(name.toUtf8()));
    } else if (change.startsWith('-')) {
        game.remove(change.mid(1).toStdString());
    } else if (change.contains('>')) {
        // fs::rename throws when it fails, for instance when the old name isn't there, so a
        // mistaken row can't pass silently.
        fs::rename(game.pathOf(change.section('>', 0, 0).toStdString()),
                   game.pathOf(change.section('>', 1).toStdString()));
    } else {
        game.write(change.section('=', 0, 0).toStdString(),
                   checks::Bytes(change.section('=', 1).toUtf8()));
    }
}

// The game folder and every folder below it.
std::vector<std::string> FoldersOf(const fixture::GameFolder& game) {
    // Every name ends with a slash, the game folder's as dataDir gives it and the others by the
    // one added below, so callers can append a file name directly. The folders below come in
    // whatever order the file system returns them.
    std::vector<std::string> folders = {game.dataDir()};
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(game.dataDir())) {
        if (entry.is_directory()) {
            folders.push_back(entry.path().string() + "/");
        }
    }
    return folders;
}

// Fills every folder of the game with other files, as a player's folder of
// turn files is.
void Crowd(const fixture::GameFolder& game) {
    // FoldersOf returns the whole list before the first file is written, so the walk doesn't run
    // over a folder that is being filled. Only folders that exist at this moment are filled, so
    // call this after the fixture files are written, and before a FolderListings starts to watch,
    // since the walk itself lists folders.
    for (const std::string& folder : FoldersOf(game)) {
        for (int n = 0; n < 1200; ++n) {
            fixture::WriteFileBytes(folder + "turn" + std::to_string(n) + ".trn", {});
        }
    }
}

} // namespace

// Some tests compare the path or the contents a lookup finds; the listing tests also have a
// FolderListings watch which folders get opened. Several rows put two spellings of one name side
// by side and so need a file system that tells letter case apart.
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
    void listingOnlyForAnotherSpelling_data();
    void listingOnlyForAnotherSpelling();
    void readsOfCheapSpellingsListNothing_data();
    void readsOfCheapSpellingsListNothing();
    void listingsKeptOnlyWhileAsked();
    void listingsKeptByTheOutermost();
};

void NameCaseTest::resolve_data() {
    QTest::addColumn<bool>("crowded");      // every folder also holds 1200 other files
    QTest::addColumn<QStringList>("files"); // written in this order, relative to the game folder
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("expected");

    // Every row is added twice under two names, the second time among 1200 other files, where the
    // answer must be the same.
    for (const bool crowded : {false, true}) {
        // Starts a row with its first column already filled in; the caller streams the other
        // three.
        const auto row = [crowded](const char* name) -> QTestData& {
            return QTest::addRow("%s%s", name, crowded ? ", crowded" : "") << crowded;
        };
        const QStringList both = {"BMP/KAV1.BMP", "bmp/KAV1.BMP"};
        // BMP isn't there as asked, its capitals are the same, and the lower-case bmp is there.
        // Within bmp the file name goes the same way to kav1.bmp.
        row("lower-case folder and file") << QStringList{"bmp/kav1.bmp"} << "BMP/KAV1.BMP"
                                          << "bmp/kav1.bmp";
        row("mixed case") << QStringList{"Bmp/Kav1.Bmp"} << "BMP/KAV1.BMP"
                          << "Bmp/Kav1.Bmp";
        row("exact folder wins") << both << "BMP/KAV1.BMP"
                                 << "BMP/KAV1.BMP";
        row("exact lower-case folder wins") << both << "bmp/KAV1.BMP"
                                            << "bmp/KAV1.BMP";
        // bmp exists as asked, so the smaller name BMP isn't considered. In it kav1.bmp is missing
        // and the capitals KAV1.BMP are found.
        row("exact folder wins over a smaller name")
            << QStringList{"BMP/KAV1.BMP", "bmp/KAV1.BMP"} << "bmp/kav1.bmp"
            << "bmp/KAV1.BMP";
        // The folder is settled before the file is looked at: BMP is there as asked and is taken,
        // although bmp holds the file in exactly the asked spelling.
        row("each component on its own")
            << QStringList{"BMP/kav1.bmp", "bmp/KAV1.BMP"} << "BMP/KAV1.BMP"
            << "BMP/kav1.bmp";
        // Capitals come before small letters in byte order (B is 0x42, b is 0x62), so Bmp is
        // smaller than bMP. The next row makes the folders the other way round, so that a lookup
        // which goes by the order of creation can't pass both.
        row("byte order, Bmp made first")
            << QStringList{"Bmp/KAV1.BMP", "bMP/KAV1.BMP"} << "BMP/KAV1.BMP"
            << "Bmp/KAV1.BMP";
        row("byte order, bMP made first")
            << QStringList{"bMP/KAV1.BMP", "Bmp/KAV1.BMP"} << "BMP/KAV1.BMP"
            << "Bmp/KAV1.BMP";
        row("byte order among four")
            << QStringList{"bMp/KAV1.BMP", "bMP/KAV1.BMP", "BmP/KAV1.BMP", "BMp/KAV1.BMP"}
            << "BMP/KAV1.BMP"
            << "BMp/KAV1.BMP";
        // KAV1.bmp wins at its second byte: A (0x41) is below the a (0x61) of Kav1.BMP, while
        // kAV1.BMP has already lost at the first.
        row("byte order among file names")
            << QStringList{"BMP/kAV1.BMP", "BMP/Kav1.BMP", "BMP/KAV1.bmp"} << "BMP/KAV1.BMP"
            << "BMP/KAV1.bmp";
        row("capitals before other spellings")
            << QStringList{"bmp/KAV1.BMP", "Bmp/KAV1.BMP", "BMP/KAV1.BMP"} << "bMp/kav1.bmp"
            << "BMP/KAV1.BMP";
        row("lower case before a smaller spelling, folder")
            << QStringList{"bmp/KAV1.BMP", "Bmp/KAV1.BMP"} << "BMP/KAV1.BMP"
            << "bmp/KAV1.BMP";
        row("lower case before a smaller spelling, file")
            << QStringList{"BMP/kav1.bmp", "BMP/Kav1.Bmp"} << "BMP/KAV1.BMP"
            << "BMP/kav1.bmp";
        row("data file") << QStringList{"hullspec.dat"} << "HULLSPEC.DAT"
                         << "hullspec.dat";
        row("game folder itself in another case")
            << QStringList{"Game/HullSpec.Dat"} << "GAME/HULLSPEC.DAT"
            << "Game/HullSpec.Dat";
        row("trailing separator kept") << QStringList{"bmp/kav1.bmp"} << "BMP/"
                                       << "bmp/";
        // A path that can't be found still comes back as a path: the parts that exist in their
        // real spelling, and the missing one as asked. The "missing" rows of freshAtEveryRead
        // expect the same form in the path of the error.
        row("no such file: named in the real folder")
            << QStringList{"bmp/kav2.bmp"} << "BMP/KAV1.BMP"
            << "bmp/KAV1.BMP";
        // Once SUB isn't found, it and everything after it keep the asked spelling.
        row("no such folder below a real one")
            << QStringList{"Game/bmp/kav2.bmp"} << "GAME/BMP/SUB/KAV1.BMP"
            << "Game/bmp/SUB/KAV1.BMP";
        row("no such folder: unchanged") << QStringList{} << "BMP/KAV1.BMP"
                                         << "BMP/KAV1.BMP";
        row("longer name is no match") << QStringList{"HULLSPEC.DAT.OLD"} << "hullspec.dat"
                                       << "hullspec.dat";
        // In UTF-8 the two letters are C3 A9 and C3 89, whose last bytes lie 0x20 apart just as a
        // letter and its capital do, so a fold that doesn't keep to A to Z could merge them.
        row("only ASCII letters fold") << QStringList{QString("BMP/KAV") + QChar(0x00E9) + ".BMP"}
                                       << QString("BMP/KAV") + QChar(0x00C9) + ".BMP"
                                       << QString("BMP/KAV") + QChar(0x00C9) + ".BMP";
        // Whether a name is a file or a folder plays no part in the choice. BMP is a plain file
        // here, so nothing can lie below it, and still it is taken and bmp isn't tried instead.
        row("exact file name wins over a folder in another case")
            << QStringList{"BMP", "bmp/KAV1.BMP"} << "BMP/KAV1.BMP"
            << "BMP/KAV1.BMP";
        row("a file first in byte order wins over a folder")
            << QStringList{"Bmp", "bMP/KAV1.BMP"} << "BMP/KAV1.BMP"
            << "Bmp/KAV1.BMP";
        row("a folder first in byte order wins over a file")
            << QStringList{"bMP", "Bmp/KAV1.BMP"} << "BMP/KAV1.BMP"
            << "Bmp/KAV1.BMP";
        row("a lower-case file wins over a folder in another spelling")
            << QStringList{"bmp", "Bmp/KAV1.BMP"} << "BMP/KAV1.BMP"
            << "bmp/KAV1.BMP";
        // The ends of the letter range fold like the rest, as the lower-case,
        // the capital and the listed spelling.
        row("Z as z") << QStringList{"zeta"} << "ZETA"
                      << "zeta";
        row("z as Z") << QStringList{"ZETA"} << "zeta"
                      << "ZETA";
        // On disk there is no zETA, ZETA or zeta, so only the search through the folder finds
        // Zeta, and that comparison has to fold Z as well.
        row("Z and z listed") << QStringList{"Zeta"} << "zETA"
                              << "Zeta";
        row("A as a") << QStringList{"alpha"} << "ALPHA"
                      << "alpha";
        row("a as A") << QStringList{"ALPHA"} << "alpha"
                      << "ALPHA";
        row("A and a listed") << QStringList{"Alpha"} << "aLPHA"
                              << "Alpha";
        row("AZ as az") << QStringList{"az"} << "AZ"
                        << "az";
        row("az as AZ") << QStringList{"AZ"} << "az"
                        << "AZ";
        row("aZ listed for Az") << QStringList{"aZ"} << "Az"
                                << "aZ";
        // The characters just outside the range stay as they are, 32 apart
        // as the letters are.
        row("brackets are not braces") << QStringList{"BMP/KAV[1].BMP"} << "BMP/KAV{1}.BMP"
                                       << "BMP/KAV{1}.BMP";
        // [ is 0x5B and { is 0x7B, @ is 0x40 and the backquote 0x60: each pair differs by 0x20 as
        // letters do. Comparing with that bit ignored, without a check of the range, would take
        // them for the same.
        row("braces are not brackets") << QStringList{"BMP/KAV{1}.BMP"} << "BMP/KAV[1].BMP"
                                       << "BMP/KAV[1].BMP";
        row("@ is not `") << QStringList{"BMP/KAV`1.BMP"} << "BMP/KAV@1.BMP"
                          << "BMP/KAV@1.BMP";
        row("` is not @") << QStringList{"BMP/KAV@1.BMP"} << "BMP/KAV`1.BMP"
                          << "BMP/KAV`1.BMP";
        row("@ has no lower case") << QStringList{"kav`1.bmp"} << "KAV@1.BMP"
                                   << "KAV@1.BMP";
        row("[ has no lower case") << QStringList{"kav{1}.bmp"} << "KAV[1].BMP"
                                   << "KAV[1].BMP";
        row("` has no capital") << QStringList{"KAV@1.BMP"} << "kav`1.bmp"
                                << "kav`1.bmp";
        row("{ has no capital") << QStringList{"KAV[1].BMP"} << "kav{1}.bmp"
                                << "kav{1}.bmp";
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

    // A relative path must stay relative: the answer carries neither the current folder nor a
    // leading dot.
    const std::string resolved = gamedata::ResolveNameCase("BMP/KAV1.BMP");

    // Put back before the comparison, because the current folder belongs to the whole process: a
    // failed QCOMPARE returns at once, and the later tests would then run in the wrong one.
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
    QTest::newRow("lower case before other spellings")
        << QStringList{"hULLSPEC.DAT", "hullspec.dat", "HullSpec.Dat"} << "hullspec.dat";
    QTest::newRow("smallest in byte order")
        << QStringList{"hULLSPEC.DAT", "HullSpec.Dat", "hullSpec.dat"} << "HullSpec.Dat";
}

void NameCaseTest::hullFileInAnyCase() {
    QFETCH(QStringList, files);
    QFETCH(QString, used);
    const fixture::GameFolder game;
    for (const QString& file : files) {
        WriteHullFileNamed(game, file.toStdString());
    }

    const gamedata::HullRecord hull = gamedata::LoadHull(game.dataDir(), 1);

    // The record's name is padded to thirty characters, so the blanks go before it is compared
    // with the name of the file.
    QCOMPARE(Q(gamedata::TrimSpaces(hull.Name)), used);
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
    // Equal contents show that the read reached the file writePicture made under bmp, though the
    // path asked for BMP.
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
    // A relative link target counts from the folder that holds the link, which is the game folder.
    // KAV2.BMP is not written, so DANGLING.BMP points at nothing; the answer depends on what a
    // link leads to, not on its being a link.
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
    QTest::newRow("A is a") << QByteArray("A") << QByteArray("a") << true;
    QTest::newRow("Z is z") << QByteArray("Z") << QByteArray("z") << true;
    QTest::newRow("AZ is az") << QByteArray("AZ") << QByteArray("az") << true;
    QTest::newRow("@ is not `") << QByteArray("@") << QByteArray("`") << false;
    QTest::newRow("[ is not {") << QByteArray("[") << QByteArray("{") << false;
    QTest::newRow("non-ASCII letters do not fold")
        << QByteArray("caf\xC3\xA9") << QByteArray("CAF\xC3\x89") << false;
}

void NameCaseTest::sameNameIgnoringCase() {
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, same);

    // Asked both ways round, since a comparison that runs only over the length of its first name
    // would accept KAV1 against KAV1.BMP in one order.
    QCOMPARE(gamedata::SameNameIgnoringCase(a.toStdString(), b.toStdString()), same);
    QCOMPARE(gamedata::SameNameIgnoringCase(b.toStdString(), a.toStdString()), same);
}

void NameCaseTest::freshAtEveryRead_data() {
    QTest::addColumn<bool>("crowded"); // every folder first made also holds 1200 other files
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    // before and changes hold steps for Apply; first and second are what ReadOf gives before and
    // after the changes.
    struct Row {
        const char* what;
        QStringList before;
        QStringList changes;
        const char* asked;
        const char* first;
        const char* second;
    };
    // The rows change what an earlier lookup could have remembered. In "smaller variant added",
    // hULLSPEC.DAT is read first; then HullSpec.Dat appears, is smaller in byte order, and must be
    // the one read. A file made with "+" holds the name it was written under, which is how the
    // rows tell files apart. Where a plain file is picked as the folder, the read fails and is
    // shown as "missing".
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
        {"lower case added beside another spelling",
         {"+HullSpec.Dat"},
         {"+hullspec.dat"},
         "HULLSPEC.DAT",
         "HullSpec.Dat",
         "hullspec.dat"},
        {"capitals added beside the lower case",
         {"+hullspec.dat"},
         {"+HULLSPEC.DAT"},
         "HullSpec.Dat",
         "hullspec.dat",
         "HULLSPEC.DAT"},
        {"smaller variant added",
         {"+hULLSPEC.DAT"},
         {"+HullSpec.Dat"},
         "HULLSPEC.DAT",
         "hULLSPEC.DAT",
         "HullSpec.Dat"},
        {"smaller of two variants removed",
         {"+hULLSPEC.DAT", "+HullSpec.Dat"},
         {"-HullSpec.Dat"},
         "HULLSPEC.DAT",
         "HullSpec.Dat",
         "hULLSPEC.DAT"},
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
        {"folder renamed in case, then another of the old name",
         {"+bmp/KAV1.BMP"},
         {"bmp>bMP", "bmp/KAV1.BMP=new file"},
         "BMP/KAV1.BMP",
         "bmp/KAV1.BMP",
         "new file"},
        {"exact folder added beside a variant",
         {"+bmp/KAV1.BMP"},
         {"+BMP/KAV1.BMP"},
         "BMP/KAV1.BMP",
         "bmp/KAV1.BMP",
         "BMP/KAV1.BMP"},
        {"file variant before the folder removed",
         {"+Bmp", "+bMP/KAV1.BMP"},
         {"-Bmp"},
         "BMP/KAV1.BMP",
         "missing Bmp/KAV1.BMP",
         "bMP/KAV1.BMP"},
        {"file variant before the folder appears",
         {"+bMP/KAV1.BMP"},
         {"+Bmp"},
         "BMP/KAV1.BMP",
         "bMP/KAV1.BMP",
         "missing Bmp/KAV1.BMP"},
        {"file in a variant folder appears",
         {"+bmp/KAV2.BMP"},
         {"+bmp/kav1.bmp"},
         "BMP/KAV1.BMP",
         "missing bmp/KAV1.BMP",
         "bmp/kav1.bmp"},
    };
    for (const Row& row : rows) {
        for (const bool crowded : {false, true}) {
            QTest::addRow("%s%s", row.what, crowded ? ", crowded" : "")
                << crowded << row.before << row.changes << row.asked << row.first << row.second;
        }
    }
}

void NameCaseTest::freshAtEveryRead() {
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

    const std::string path = game.pathOf(asked.toStdString());
    QCOMPARE(ReadOf(game, asked), first);
    // The second read must give the same answer as the first, whether or not anything was kept
    // from it.
    QCOMPARE(ReadOf(game, asked), first);
    QCOMPARE(gamedata::IsOrdinaryFile(path), !first.startsWith("missing "));
    for (const QString& change : changes) {
        Apply(game, change);
    }
    // IsOrdinaryFile is asked first after the changes, so that it meets them without a read in
    // between that might have refreshed something; before the changes the read came first.
    QCOMPARE(gamedata::IsOrdinaryFile(path), !second.startsWith("missing "));
    QCOMPARE(ReadOf(game, asked), second);
    QCOMPARE(ReadOf(game, asked), second);
}

void NameCaseTest::listingOnlyForAnotherSpelling_data() {
    QTest::addColumn<QStringList>("files"); // relative to the game folder
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("listed"); // the folders a lookup lists, in order

    // Whatever else the folders hold: other spellings of the same names
    // beside them, and 1200 other files.
    QTest::newRow("as asked") << QStringList{"BMP/KAV1.BMP", "BMP/Kav1.Bmp", "BMP/kav1.bmp",
                                             "Bmp/KAV1.BMP", "bmp/KAV1.BMP"}
                              << "BMP/KAV1.BMP"
                              << "BMP/KAV1.BMP" << QStringList{};
    // Neither bMp nor kAv1.bmp is there, but the capitals of each are, so no listing is needed
    // although other spellings lie beside them.
    QTest::newRow("capitals") << QStringList{"BMP/KAV1.BMP", "BMP/Kav1.Bmp", "BMP/kav1.bmp",
                                             "Bmp/KAV1.BMP", "bmp/KAV1.BMP"}
                              << "bMp/kAv1.bmp"
                              << "BMP/KAV1.BMP" << QStringList{};
    QTest::newRow("lower case") << QStringList{"bmp/kav1.bmp", "bmp/Kav1.Bmp", "bmp/kAV1.BMP",
                                               "Bmp/KAV1.BMP", "bMP/KAV1.BMP"}
                                << "BMP/KAV1.BMP"
                                << "bmp/kav1.bmp" << QStringList{};
    QTest::newRow("lower-case file")
        << QStringList{"hullspec.dat", "HullSpec.Dat", "hULLSPEC.DAT"} << "HULLSPEC.DAT"
        << "hullspec.dat" << QStringList{};
    QTest::newRow("capitals of a mixed-case name")
        << QStringList{"HULLSPEC.DAT", "hullspec.dat", "HullSpec.Dat"} << "HullSpec.dat"
        << "HULLSPEC.DAT" << QStringList{};
    // Only a name in none of the three spellings has its folder listed, once.
    QTest::newRow("other spelling of a file")
        << QStringList{"Hullspec.Dat", "turn1.trn"} << "HULLSPEC.DAT"
        << "Hullspec.Dat" << QStringList{"."};
    // The game folder is listed to find Bmp. Inside it KAV1.BMP is there as asked, so Bmp itself
    // isn't listed.
    QTest::newRow("other spelling of a folder") << QStringList{"Bmp/KAV1.BMP"} << "BMP/KAV1.BMP"
                                                << "Bmp/KAV1.BMP" << QStringList{"."};
    // Both parts need a search, and the outer folder has to come first, because the inner one
    // isn't known before.
    QTest::newRow("other spellings of both") << QStringList{"Bmp/Kav1.Bmp"} << "BMP/KAV1.BMP"
                                             << "Bmp/Kav1.Bmp" << QStringList{".", "Bmp"};
    // bmp is found by its lower-case spelling without a listing; only after a search of bmp can
    // the file be called missing.
    QTest::newRow("no such file") << QStringList{"bmp/kav2.bmp"} << "BMP/KAV1.BMP"
                                  << "bmp/KAV1.BMP" << QStringList{"bmp"};
}

// The folders a lookup lists, seen by the kernel rather than counted by the
// code under test.
void NameCaseTest::listingOnlyForAnotherSpelling() {
    QFETCH(QStringList, files);
    QFETCH(QString, asked);
    QFETCH(QString, expected);
    QFETCH(QStringList, listed);
    const fixture::GameFolder game;
    for (const QString& file : files) {
        game.write(file.toStdString(), checks::Bytes(file.toUtf8()));
    }
    // The folders are filled and gathered before watching starts, because FoldersOf walks the tree
    // and would show up among the listings.
    Crowd(game);
    std::vector<std::string> folders;
    for (const std::string& folder : FoldersOf(game)) {
        folders.push_back(folder.substr(0, folder.size() - 1)); // as the rows name them
    }
    fixture::FolderListings listings(folders);
    // If watching failed, the list could stay empty and the rows that expect no listing would pass
    // for nothing.
    QVERIFY(listings.watching());

    const std::string found = gamedata::ResolveNameCase(game.pathOf(asked.toStdString()));

    QCOMPARE(Q(found), Q(game.pathOf(expected.toStdString())));
    QStringList listedHere;
    for (const QString& folder : listings.opened()) {
        // With a game folder of /t/g/ the length cut is 5: /t/g/Bmp leaves Bmp, while the game
        // folder itself arrives as /t/g, shorter than that, so it leaves nothing and is shown as a
        // dot.
        const QString relative = folder.mid(static_cast<qsizetype>(game.dataDir().size()));
        listedHere << (relative.isEmpty() ? QStringLiteral(".") : relative);
    }
    QCOMPARE(listedHere, listed);
}

void NameCaseTest::readsOfCheapSpellingsListNothing_data() {
    QTest::addColumn<QString>("pictureFolder");
    QTest::addColumn<bool>("lowerCase"); // every name of the game in lower case

    QTest::newRow("exact names") << "BMP" << false;
    QTest::newRow("picture folder asked in another case") << "bmp" << false;
    QTest::newRow("lower-case names") << "BMP" << true;
}

// Every reader, on a game whose names are as asked, in capitals or in lower
// case, among other files that differ only in letter case: no folder listed.
void NameCaseTest::readsOfCheapSpellingsListNothing() {
    QFETCH(QString, pictureFolder);
    QFETCH(bool, lowerCase);
    const fixture::GameFolder game;
    const auto name = [lowerCase](std::string file) {
        return lowerCase ? QString::fromStdString(file).toLower().toStdString() : file;
    };
    // The file name doubles as the name of hull 1, so the LoadHull check below tells which
    // spelling was opened.
    WriteHullFileNamed(game, name("HULLSPEC.DAT"));
    game.write(name("TRUEHULL.DAT"), fixture::RaceSlotsBytes(fixture::StandardRaceSlots()));
    game.write(name("RACE.NM"), fixture::RaceNamesBytes(fixture::StandardRaceNames()));
    game.write(name("BMP/KAV1.BMP"), fixture::TextBytes("picture"));
    // This file and Race.Nm are other spellings of names that are also there in capitals or lower
    // case. Their contents differ, so a reader that picked one would fail on what it reads, not
    // just on the listing.
    game.write(name("BMP/") + "Kav1.Bmp", fixture::TextBytes("another picture"));
    game.write("Race.Nm", fixture::TextBytes("another race file"));
    Crowd(game);
    const std::string pictures = game.pathOf(name("BMP"));
    fixture::FolderListings listings({game.folder(), pictures});
    QVERIFY(listings.watching());
    const std::string dataDir = game.dataDir();
    // In the second row this asks for bmp while the disk has BMP, which the capitals find; in the
    // third it asks for BMP and the lower case finds bmp.
    const std::string picture =
        gamedata::PicturePath(gamedata::BitmapDirOf(dataDir, pictureFolder.toStdString()), 1);

    QCOMPARE(Q(gamedata::TrimSpaces(gamedata::LoadHull(dataDir, 1).Name)), Q(name("HULLSPEC.DAT")));
    QCOMPARE(int{gamedata::ReadRaceHullTable(dataDir).HullAt(3, 2)}, 22);
    QCOMPARE(Q(gamedata::RaceName(dataDir, 3, gamedata::kShortRaceName)), "Race 3");
    QCOMPARE(gamedata::RaceNames(dataDir, gamedata::kShortRaceName)[11], u"Race 11");
    QVERIFY(gamedata::IsOrdinaryFile(picture));
    QCOMPARE(gamedata::ReadWholeFile(picture, 100, "picture 1"), fixture::TextBytes("picture"));

    // Looked at once after all six reads, so a failure names the folder but not the read that
    // listed it.
    QCOMPARE(listings.opened(), QStringList());
}

// While a ListingsKept lives, each folder is listed once however many names
// are looked up there, and the files are still read afresh; once it ends,
// the next lookup lists the folder again and sees what changed.
void NameCaseTest::listingsKeptOnlyWhileAsked() {
    const fixture::GameFolder game;
    // None of these names is in capitals or lower case throughout, so each lookup below needs a
    // listing, whether fresh or kept.
    for (const char* file : {"Hullspec.Dat", "Race.Nm", "Bmp/Kav1.Bmp", "Bmp/Kav2.Bmp"}) {
        game.write(file, checks::Bytes(file));
    }
    Crowd(game);
    const std::string pictures = game.pathOf("Bmp");
    fixture::FolderListings listings({game.folder(), pictures});
    QVERIFY(listings.watching());
    // The game folder comes first, as its listing is what turns BMP into Bmp.
    const QStringList eachOnce = {Q(game.folder()), Q(pictures)};

    {
        // The braces set its lifetime: listings are kept from here to the end of the block.
        const gamedata::ListingsKept kept;
        QCOMPARE(ReadOf(game, "HULLSPEC.DAT"), "Hullspec.Dat");
        // The folder part is answered from the listing that the read before it made; only Bmp is
        // newly listed.
        QCOMPARE(ReadOf(game, "BMP/KAV1.BMP"), "Bmp/Kav1.Bmp");
        // Rewriting changes the contents and not the name, so the kept listing is still right and
        // only the bytes must be read anew.
        Apply(game, "Hullspec.Dat=changed");
        QCOMPARE(ReadOf(game, "HULLSPEC.DAT"), "changed");
        QCOMPARE(ReadOf(game, "RACE.NM"), "Race.Nm");
        QCOMPARE(ReadOf(game, "BMP/KAV2.BMP"), "Bmp/Kav2.Bmp");
        QCOMPARE(listings.opened(), eachOnce);
    }
    // Renamed only after the block, since a kept listing would still hold the old spellings.
    Apply(game, "Hullspec.Dat>HullSpec.dat");
    Apply(game, "Bmp/Kav1.Bmp>Bmp/KAv1.bmp");

    QCOMPARE(ReadOf(game, "HULLSPEC.DAT"), "changed");
    QCOMPARE(ReadOf(game, "BMP/KAV1.BMP"), "Bmp/Kav1.Bmp");
    // opened() reports what was listed since it was last asked, so the two from the block aren't
    // here again. Nothing is kept now: the first read lists the game folder, and the second lists
    // it again and then Bmp.
    QCOMPARE(listings.opened(), (QStringList{Q(game.folder()), Q(game.folder()), Q(pictures)}));
}

// A card change inside a start keeps listings of its own: while it lives the
// start's listings serve it, and as it ends the start keeps them still; only
// the outermost forgets them.
void NameCaseTest::listingsKeptByTheOutermost() {
    const fixture::GameFolder game;
    for (const char* file : {"Hullspec.Dat", "Race.Nm"}) {
        game.write(file, checks::Bytes(file));
    }
    fixture::FolderListings listings({game.folder()});
    QVERIFY(listings.watching());
    const QStringList once = {Q(game.folder())};

    {
        // The first read makes the one listing, which must serve all three reads in this block,
        // including the one after cardChange has ended.
        const gamedata::ListingsKept start;
        QCOMPARE(ReadOf(game, "HULLSPEC.DAT"), "Hullspec.Dat");
        {
            const gamedata::ListingsKept cardChange;
            QCOMPARE(ReadOf(game, "RACE.NM"), "Race.Nm");
        }
        QCOMPARE(ReadOf(game, "HULLSPEC.DAT"), "Hullspec.Dat");
        QCOMPARE(listings.opened(), once);
    }
    QCOMPARE(ReadOf(game, "RACE.NM"), "Race.Nm");
    // One new listing since the last call to opened(): with start gone, the read above had to list
    // the folder afresh.
    QCOMPARE(listings.opened(), once);
}

QTEST_GUILESS_MAIN(NameCaseTest)
#include "name_case_test.moc"

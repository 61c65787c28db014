// What Hullfinder watches in a game folder: each data file and the picture
// folder by the name it really has on disk, never the game folder itself,
// which is watched only for a file or folder that is missing.

#include "hullfinder/game_folder_watcher.h"

#include "game_folder.h"

#include <QTest>

#include <filesystem>

namespace {

using Names = std::vector<std::string>;

} // namespace

class WatcherTest : public QObject {
    Q_OBJECT

private slots:
    void watchesTheNamesOnDisk_data();
    void watchesTheNamesOnDisk();
};

void WatcherTest::watchesTheNamesOnDisk_data() {
    // The hull file and the picture folder as they are spelled on disk
    // ("" for none), then what is watched and what awaited.
    QTest::addColumn<std::string>("hullFile");
    QTest::addColumn<std::string>("pictureFolder");
    QTest::addColumn<Names>("watched");
    QTest::addColumn<Names>("awaited");
    QTest::newRow("capitals") << std::string("HULLSPEC.DAT") << std::string("BMP")
                              << Names{"BMP", "HULLSPEC.DAT", "RACE.NM", "TRUEHULL.DAT"} << Names{};
    QTest::newRow("lower case") << std::string("hullspec.dat") << std::string("bmp")
                                << Names{"RACE.NM", "TRUEHULL.DAT", "bmp", "hullspec.dat"}
                                << Names{};
    QTest::newRow("mixed case") << std::string("HullSpec.Dat") << std::string("Bmp")
                                << Names{"Bmp", "HullSpec.Dat", "RACE.NM", "TRUEHULL.DAT"}
                                << Names{};
    QTest::newRow("hull file missing")
        << std::string() << std::string("bmp") << Names{"RACE.NM", "TRUEHULL.DAT", "bmp"}
        << Names{"HULLSPEC.DAT"};
    QTest::newRow("picture folder missing")
        << std::string("HULLSPEC.DAT") << std::string()
        << Names{"HULLSPEC.DAT", "RACE.NM", "TRUEHULL.DAT"} << Names{"bmp"};
}

void WatcherTest::watchesTheNamesOnDisk() {
    QFETCH(std::string, hullFile);
    QFETCH(std::string, pictureFolder);
    QFETCH(Names, watched);
    QFETCH(Names, awaited);
    fixture::GameFolder game;
    game.writeStandardGame("pictures");
    std::filesystem::rename(game.pathOf("pictures"),
                            game.pathOf(pictureFolder.empty() ? "elsewhere" : pictureFolder));
    if (hullFile.empty()) {
        game.remove("HULLSPEC.DAT");
    } else if (hullFile != "HULLSPEC.DAT") {
        std::filesystem::rename(game.pathOf("HULLSPEC.DAT"), game.pathOf(hullFile));
    }
    hullfinder::GameFolderWatcher watcher;
    watcher.watch(game.dataDir(), game.dataDir() + "bmp/");
    Names expected;
    for (const std::string& name : watched) {
        expected.push_back(game.pathOf(name));
    }
    QCOMPARE(watcher.watchedPaths(), expected);
    QCOMPARE(watcher.awaitedNames(), awaited);
}

QTEST_MAIN(WatcherTest)
#include "watcher_test.moc"

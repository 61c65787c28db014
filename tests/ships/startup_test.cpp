// How Ships starts: the check for the game's first picture, and the window
// that ShowMainWindow loads and shows, or reports and keeps hidden.

#include "SHIPS/modStartup.h"

#include "game_folder.h"
#include "ships_checks.h"

#include "formkit/look.h"

#include <QListWidget>
#include <QTest>

#include <filesystem>
#include <memory>

using checks::Reports;

namespace {

// Tests the start of Ships on game folders made afresh for each row. One group asks
// HasFirstPicture about folders whose picture 1 is a file, a folder, a link or absent, with Entry
// telling what to put on the disk. The other calls ShowMainWindow on a complete game and on games
// lacking one file, and checks the window's visibility against the reports. Those reports gather
// in one static list, which is why the recorder is installed before the first test and emptied
// before each row.
enum class Entry { None, File, Folder, BrokenLink, LinkToFile };

} // namespace

// Lets Entry pass through a QTest column and QFETCH, which carry values as QVariant. The macro has
// to stand outside every namespace.
Q_DECLARE_METATYPE(Entry)

class ShipsStartupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void firstPicture_data();
    void firstPicture();

    void showsTheLoadedWindow();
    void loadFailureKeepsTheWindowHidden_data();
    void loadFailureKeepsTheWindowHidden();
};

void ShipsStartupTest::initTestCase() {
    formkit::InstallFontSubstitutes();
    // From here on a failure adds a line to Reports::Messages() and opens no dialog, which would
    // otherwise wait for a click and halt the run.
    Reports::Install();
}

void ShipsStartupTest::init() {
    // Also clears formkit's failure state. A report left over from one row would break the count
    // of exactly one in the next.
    Reports::Reset();
}

void ShipsStartupTest::firstPicture_data() {
    QTest::addColumn<QString>("pictureFolder"); // where the standard game's pictures go
    QTest::addColumn<QString>("path");          // the entry made in place of picture 1
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<bool>("found");

    QTest::newRow("BMP/KAV1.BMP") << "BMP"
                                  << "BMP/KAV1.BMP" << Entry::File << true;
    QTest::newRow("bmp/kav1.bmp") << "bmp"
                                  << "bmp/kav1.bmp" << Entry::File << true;
    QTest::newRow("Bmp/Kav1.Bmp") << "Bmp"
                                  << "Bmp/Kav1.Bmp" << Entry::File << true;
    QTest::newRow("symlink to a picture") << "BMP"
                                          << "BMP/KAV1.BMP" << Entry::LinkToFile << true;
    QTest::newRow("missing, every data file there") << "BMP"
                                                    << "" << Entry::None << false;
    // The name alone matches here, so the answer depends on what kind of entry bears it.
    QTest::newRow("a folder named KAV1.BMP") << "BMP"
                                             << "BMP/KAV1.BMP" << Entry::Folder << false;
    QTest::newRow("broken symlink") << "BMP"
                                    << "BMP/KAV1.BMP" << Entry::BrokenLink << false;
    QTest::newRow("beside the program, not in the picture folder")
        << "BMP"
        << "KAV1.BMP" << Entry::File << false;
    QTest::newRow("number with a leading zero") << "BMP"
                                                << "BMP/KAV01.BMP" << Entry::File << false;
    QTest::newRow("picture folder missing altogether") << ""
                                                       << "" << Entry::None << false;
}

void ShipsStartupTest::firstPicture() {
    QFETCH(QString, pictureFolder);
    QFETCH(QString, path);
    QFETCH(Entry, entry);
    QFETCH(bool, found);

    fixture::GameFolder folder;
    if (pictureFolder.isEmpty()) {
        // Writing the pictures to a folder that is then removed leaves the data files in place,
        // with no picture folder under any spelling.
        folder.writeStandardGame("elsewhere");
        folder.remove("elsewhere");
    } else {
        folder.writeStandardGame(pictureFolder.toStdString());
        // The standard picture 1 goes first, so the row's own entry is the only candidate. Left in
        // place, it would make the rows that expect false come out true.
        folder.remove(pictureFolder.toStdString() + "/KAV1.BMP");
    }
    const std::filesystem::path target = folder.pathOf(path.toStdString());
    switch (entry) {
    case Entry::None:
        break;
    case Entry::File:
        folder.write(path.toStdString(), fixture::BmpBytes(4, 4, 1, 2, 3));
        break;
    case Entry::Folder:
        std::filesystem::create_directories(target);
        // The folder isn't empty: a picture inside it must not count as picture 1 either.
        folder.write(path.toStdString() + "/inside.BMP", fixture::BmpBytes(4, 4, 1, 2, 3));
        break;
    case Entry::BrokenLink:
        std::filesystem::create_symlink(folder.pathOf("nowhere.BMP"), target);
        break;
    case Entry::LinkToFile:
        // The real file has another name and folder, so only the link bears the name that is
        // looked for.
        folder.write("pictures/first.bmp", fixture::BmpBytes(4, 4, 1, 2, 3));
        std::filesystem::create_symlink(folder.pathOf("pictures/first.bmp"), target);
        break;
    }

    QCOMPARE(ships::HasFirstPicture(folder.folder()), found);
}

void ShipsStartupTest::showsTheLoadedWindow() {
    fixture::GameFolder folder;
    checks::WriteTestGame(folder);

    const std::unique_ptr<ships::frmShipsList> form = ships::ShowMainWindow(folder.folder());

    // Stands first so that a failed load prints its messages, which say more than a bare failure
    // of the visibility check.
    QVERIFY2(Reports::Messages().isEmpty(), qPrintable(Reports::Messages().join(u'\n')));
    QVERIFY(form->isVisible());
    QCOMPARE(form->lstRace->count(), 11);
    QCOMPARE(form->CurrentRace, 1);
    // Race 1 has hull 57 in slot 1, the first line of its list.
    QCOMPARE(form->CurrentHull, 57);
}

void ShipsStartupTest::loadFailureKeepsTheWindowHidden_data() {
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("named");

    QTest::newRow("HULLSPEC.DAT missing") << "HULLSPEC.DAT"
                                          << "HULLSPEC.DAT";
    QTest::newRow("RACE.NM missing") << "RACE.NM"
                                     << "RACE.NM";
    QTest::newRow("TRUEHULL.DAT missing") << "TRUEHULL.DAT"
                                          << "TRUEHULL.DAT";
    QTest::newRow("first picture of race 1 missing") << "BMP/KAV21.BMP"
                                                     << "BMP/KAV21.BMP";
    // Hull 57 is the first one shown, and its picture number is 200 + 57 = 257.
    QTest::newRow("picture of race 1's first hull missing") << "BMP/KAV257.BMP"
                                                            << "BMP/KAV257.BMP";
}

void ShipsStartupTest::loadFailureKeepsTheWindowHidden() {
    QFETCH(QString, removed);
    QFETCH(QString, named);

    fixture::GameFolder folder;
    checks::WriteTestGame(folder);
    folder.remove(removed.toStdString());

    const std::unique_ptr<ships::frmShipsList> form = ships::ShowMainWindow(folder.folder());

    // A failed load still returns a window object, so the caller has to look at its visibility or
    // at HasFailed.
    QVERIFY(!form->isVisible());
    QVERIFY(formkit::HasFailed());
    // One cause gives one report: a load that went on after the failure could add more.
    QCOMPARE(Reports::Messages().size(), 1);
    const QString path = QString::fromStdString(folder.pathOf(named.toStdString()));
    QVERIFY2(Reports::Messages().first().contains(path), qPrintable(Reports::Messages().first()));
}

QTEST_MAIN(ShipsStartupTest)
#include "startup_test.moc"

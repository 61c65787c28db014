// No file of the game folder stays open between events: after each window's
// first card, after later selections in Ships, after the hull sheet is
// copied, and after a failure, a data file or picture that is a folder or a
// FIFO included.

#include "HULLCARD/frmHullcard.h"
#include "HULLCARD/modStartup.h"
#include "SHIPS/frmShipsList.h"
#include "formkit/failure.h"
#include "formkit/look.h"

#include "game_folder.h"
#include "open_files.h"

#include <QListWidget>
#include <QTest>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Renames every file and folder under `folder` to lower case, deepest first,
// so that every lookup has to list the folders.
void LowerCaseNames(const std::string& folder) {
    std::vector<fs::path> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        paths.push_back(entry.path());
    }
    std::sort(paths.rbegin(), paths.rend());
    for (const fs::path& path : paths) {
        std::string name = path.filename().string();
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        fs::rename(path, path.parent_path() / name);
    }
}

} // namespace

class OpenFilesTest : public QObject {
    Q_OBJECT

    QStringList reports;

private slots:
    void initTestCase();
    void init();
    void shipsAfterEachSelection_data();
    void shipsAfterEachSelection();
    void shipsAfterAFailure();
    void afterAnUnusableFile_data();
    void afterAnUnusableFile();
    void hullcardAfterItsCard_data();
    void hullcardAfterItsCard();
};

void OpenFilesTest::initTestCase() {
    formkit::InstallFontSubstitutes();
    formkit::SetFailureReporter(
        [this](const QString&, const QString& message) { reports << message; });
}

void OpenFilesTest::init() {
    formkit::ClearFailure();
    reports.clear();
}

void OpenFilesTest::shipsAfterEachSelection_data() {
    QTest::addColumn<bool>("lowerCase");
    QTest::newRow("names as asked") << false;
    QTest::newRow("names in lower case") << true;
}

void OpenFilesTest::shipsAfterEachSelection() {
    QFETCH(bool, lowerCase);

    const fixture::GameFolder game;
    game.writeStandardGame();
    const std::string folder = game.folder();
    if (lowerCase) {
        LowerCaseNames(folder);
    }
    QVERIFY(fixture::OpenFilesUnder(folder).isEmpty());

    ships::frmShipsList form(folder);
    form.Form_Load();
    QCOMPARE(form.CurrentHull, 1);
    QCOMPARE(fixture::OpenFilesUnder(folder), QStringList());

    form.lstRace->setCurrentRow(4);
    form.lstShips->setCurrentRow(3);
    QCOMPARE(form.CurrentHull, 45);
    QCOMPARE(fixture::OpenFilesUnder(folder), QStringList());

    form.CopyHullSheetToClipboard();
    QCOMPARE(fixture::OpenFilesUnder(folder), QStringList());
    QCOMPARE(reports, QStringList());
}

void OpenFilesTest::shipsAfterAFailure() {
    const fixture::GameFolder game;
    game.writeStandardGame();
    const std::string folder = game.folder();
    ships::frmShipsList form(folder);
    form.Form_Load();
    game.remove("BMP/KAV202.BMP"); // hull 2, second in race 1's list

    form.lstShips->setCurrentRow(1);

    QVERIFY(formkit::HasFailed());
    QCOMPARE(reports.size(), 1);
    QCOMPARE(fixture::OpenFilesUnder(folder), QStringList());
}

void OpenFilesTest::afterAnUnusableFile_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("file"); // in the game folder, replaced
    QTest::addColumn<bool>("fifo");    // by a FIFO, or else by a folder

    for (const char* program : {"Ships", "Hullcard"}) {
        for (const char* file : {"HULLSPEC.DAT", "TRUEHULL.DAT", "RACE.NM", "BMP/KAV201.BMP"}) {
            QTest::addRow("%s, %s a folder", program, file) << program << file << false;
            QTest::addRow("%s, %s a FIFO", program, file) << program << file << true;
        }
    }
}

// Each window loads hull 1 (picture 201) first; the file it cannot use is
// opened, found to be no ordinary file and closed.
void OpenFilesTest::afterAnUnusableFile() {
    QFETCH(QString, program);
    QFETCH(QString, file);
    QFETCH(bool, fifo);

    const fixture::GameFolder game;
    game.writeStandardGame();
    const std::string folder = game.folder();
    const std::string path = game.pathOf(file.toStdString());
    game.remove(file.toStdString());
    if (fifo) {
        QCOMPARE(::mkfifo(path.c_str(), 0600), 0);
    } else {
        fs::create_directory(path);
    }

    if (program == "Ships") {
        ships::frmShipsList form(folder);
        formkit::RunHandler([&] { form.Form_Load(); });
    } else {
        hullcard::frmHullcard form(folder, "1");
        formkit::RunHandler([&] { form.Form_Load(); });
    }

    QVERIFY(formkit::HasFailed());
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports.first().startsWith(QString::fromStdString(path) + ": "),
             qPrintable(reports.first()));
    QCOMPARE(fixture::OpenFilesUnder(folder), QStringList());
}

void OpenFilesTest::hullcardAfterItsCard_data() {
    shipsAfterEachSelection_data();
}

void OpenFilesTest::hullcardAfterItsCard() {
    QFETCH(bool, lowerCase);

    const fixture::GameFolder game;
    game.writeStandardGame("bmp");
    const std::string folder = game.folder();
    if (lowerCase) {
        LowerCaseNames(folder);
    }

    const auto form = hullcard::ShowMainWindow(folder, "47");

    QVERIFY(form->isVisible());
    QCOMPARE(form->CurrentHull, 47);
    QCOMPARE(fixture::OpenFilesUnder(folder), QStringList());
    QCOMPARE(reports, QStringList());
}

QTEST_MAIN(OpenFilesTest)
#include "open_files_test.moc"

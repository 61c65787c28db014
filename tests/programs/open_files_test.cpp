// No file of the game folder stays open between events: after each window's
// first card, after later selections in Ships, after the hull table is
// copied, and after a failure.

#include "HULLCARD/modStartup.h"
#include "SHIPS/frmShipsList.h"
#include "formkit/failure.h"
#include "formkit/look.h"

#include "game_folder.h"
#include "open_files.h"

#include <QListWidget>
#include <QTest>

#include <filesystem>

class OpenFilesTest : public QObject {
    Q_OBJECT

    QStringList reports;

private slots:
    void initTestCase();
    void init();
    void shipsAfterEachSelection();
    void shipsAfterAFailure();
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

void OpenFilesTest::shipsAfterEachSelection() {
    const fixture::GameFolder game;
    game.writeStandardGame();
    const std::string folder = game.folder();
    QVERIFY(fixture::OpenFilesUnder(folder).isEmpty());

    ships::frmShipsList form(folder);
    form.Form_Load();
    QCOMPARE(form.CurrentHull, 1);
    QCOMPARE(fixture::OpenFilesUnder(folder), QStringList());

    form.lstRace->setCurrentRow(4);
    form.lstShips->setCurrentRow(3);
    QCOMPARE(form.CurrentHull, 45);
    QCOMPARE(fixture::OpenFilesUnder(folder), QStringList());

    form.CopyHullTableToClipboard();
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

void OpenFilesTest::hullcardAfterItsCard() {
    const fixture::GameFolder game;
    game.writeStandardGame("bmp");
    const std::string folder = game.folder();

    const auto form = hullcard::ShowMainWindow(folder, "47");

    QVERIFY(form->isVisible());
    QCOMPARE(form->CurrentHull, 47);
    QCOMPARE(fixture::OpenFilesUnder(folder), QStringList());
    QCOMPARE(reports, QStringList());
}

QTEST_MAIN(OpenFilesTest)
#include "open_files_test.moc"

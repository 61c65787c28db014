// Hullfinder's command line without a window: the game folder named (its
// name in any letter case, as every other name), the program's own folder
// without one, --help and --version, and the mistakes that end the start.

#include "gamedata/game_data_error.h"
#include "hullfinder/start_decision.h"

#include "game_folder.h"

#include <QTest>

#include <stdexcept>

// Calls DecideStart directly with an argument list and the program's own folder, so no process is
// started. A start that goes on yields a decision holding a game folder, while --help and
// --version yield text and no folder. A mistake arrives as an exception whose message names the
// argument at fault. The tests share no state.
class StartTest : public QObject {
    Q_OBJECT

private slots:
    void folderGivenInAnyLetterCase();
    void ownFolderWithoutOne();
    void helpAndVersion();
    void mistakes_data();
    void mistakes();
};

void StartTest::folderGivenInAnyLetterCase() {
    fixture::GameFolder base;
    fixture::WriteStandardGame(base.pathOf("Fleet Games/"));
    const hullfinder::StartDecision decision =
        hullfinder::DecideStart({base.pathOf("FLEET games")}, "/unused");
    QVERIFY(decision.gameFolder.has_value());
    // Asked for as "FLEET games", the folder must come back spelled as it is on disk and without
    // the slash it was written with.
    QCOMPARE(QString::fromStdString(*decision.gameFolder),
             QString::fromStdString(base.pathOf("Fleet Games")));
    QVERIFY(decision.folderGiven);
    QVERIFY(decision.output.empty());
}

void StartTest::ownFolderWithoutOne() {
    const hullfinder::StartDecision decision = hullfinder::DecideStart({}, "/games/own");
    // Comparing with an optional checks in one step that a folder is set and which one it is.
    QCOMPARE(decision.gameFolder, std::optional<std::string>("/games/own"));
    QVERIFY(!decision.folderGiven);
}

void StartTest::helpAndVersion() {
    const hullfinder::StartDecision help = hullfinder::DecideStart({"--help"}, "/games/own");
    QVERIFY(!help.gameFolder);
    QVERIFY(QString::fromStdString(help.output).startsWith("Usage: Hullfinder [GAMEFOLDER]\n"));
    const hullfinder::StartDecision version = hullfinder::DecideStart({"--version"}, "/games/own");
    QVERIFY(!version.gameFolder);
    QVERIFY(QString::fromStdString(version.output).startsWith("Hullfinder "));
}

void StartTest::mistakes_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown option") << QStringList{"--tsv"} << "--tsv";
    // The second folder is the one to be named, since the first alone would be fine.
    QTest::newRow("two folders") << QStringList{"/a", "/b"} << "/b";
    QTest::newRow("missing folder")
        << QStringList{"/no/such/fleet"} << "/no/such/fleet: folder not found";
}

void StartTest::mistakes() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    std::vector<std::string> given;
    for (const QString& argument : arguments) {
        given.push_back(argument.toStdString());
    }
    try {
        hullfinder::DecideStart(given, "/games/own");
        QFAIL("the start went on");
    } catch (const std::exception& error) {
        // The expected text need only occur in the message, so the wording around it is free to
        // change.
        QVERIFY2(QString::fromUtf8(error.what()).contains(message), error.what());
    }
}

QTEST_GUILESS_MAIN(StartTest)
#include "start_test.moc"

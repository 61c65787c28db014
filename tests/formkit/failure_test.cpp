// Failures: reported once, and after one no handler runs; a missing data
// file is said to mean a program outside its game folder only while the
// program starts.

#include "formkit/failure.h"
#include "gamedata/game_data_error.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTest>

#include <stdexcept>

class FailureTest : public QObject {
    Q_OBJECT

    QStringList programs;
    QStringList messages;

private slots:
    void initTestCase();
    void init();

    void handlerRunsWhileNothingFailed();
    void exceptionReportedWithItsMessage_data();
    void exceptionReportedWithItsMessage();
    void onlyTheFirstFailureIsReported();
    void noHandlerRunsAfterAFailure();
    void clearFailureLetsHandlersRunAgain();
    void reporterCanBeReplacedAgain();
    void adviceOfAStart_data();
    void adviceOfAStart();
};

void FailureTest::initTestCase() {
    QCoreApplication::setApplicationName(QStringLiteral("Cardtester"));
    formkit::SetFailureReporter([this](const QString& program, const QString& message) {
        programs << program;
        messages << message;
    });
}

void FailureTest::init() {
    formkit::ClearFailure();
    programs.clear();
    messages.clear();
}

void FailureTest::handlerRunsWhileNothingFailed() {
    int runs = 0;
    formkit::RunHandler([&] { ++runs; });
    formkit::RunHandler([&] { ++runs; });

    QCOMPARE(runs, 2);
    QVERIFY(!formkit::HasFailed());
    QCOMPARE(messages, QStringList());
}

void FailureTest::exceptionReportedWithItsMessage_data() {
    QTest::addColumn<bool>("gameData");
    QTest::addColumn<QString>("expected");

    QTest::newRow("game data error")
        << true << QStringLiteral("/games/x/HULLSPEC.DAT: file too short for hull 106");
    QTest::newRow("any other exception") << false << QStringLiteral("something else went wrong");
}

void FailureTest::exceptionReportedWithItsMessage() {
    QFETCH(bool, gameData);
    QFETCH(QString, expected);

    formkit::RunHandler([&] {
        if (gameData) {
            throw gamedata::GameDataError(gamedata::ErrorKind::TooShort, "/games/x/HULLSPEC.DAT",
                                          "file too short for hull 106");
        }
        throw std::runtime_error("something else went wrong");
    });

    QVERIFY(formkit::HasFailed());
    QCOMPARE(messages, QStringList{expected});
    QCOMPARE(programs, QStringList{QStringLiteral("Cardtester")});
}

void FailureTest::onlyTheFirstFailureIsReported() {
    formkit::Fail(QStringLiteral("first"));
    formkit::Fail(QStringLiteral("second"));

    QVERIFY(formkit::HasFailed());
    QCOMPARE(messages, QStringList{QStringLiteral("first")});
}

void FailureTest::noHandlerRunsAfterAFailure() {
    formkit::RunHandler([] { throw std::runtime_error("broken"); });
    bool ran = false;
    formkit::RunHandler([&] { ran = true; });
    formkit::RunHandler([] { throw std::runtime_error("broken again"); });

    QVERIFY(!ran);
    QCOMPARE(messages, QStringList{QStringLiteral("broken")});
}

void FailureTest::clearFailureLetsHandlersRunAgain() {
    formkit::Fail(QStringLiteral("first"));
    formkit::ClearFailure();
    QVERIFY(!formkit::HasFailed());

    bool ran = false;
    formkit::RunHandler([&] { ran = true; });
    formkit::Fail(QStringLiteral("second"));

    QVERIFY(ran);
    QCOMPARE(messages, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
}

void FailureTest::reporterCanBeReplacedAgain() {
    QStringList other;
    formkit::FailureReporter previous = formkit::SetFailureReporter(
        [&](const QString&, const QString& message) { other << message; });
    formkit::Fail(QStringLiteral("to the other reporter"));
    formkit::SetFailureReporter(std::move(previous));
    formkit::ClearFailure();
    formkit::Fail(QStringLiteral("back to the first"));

    QCOMPARE(other, QStringList{QStringLiteral("to the other reporter")});
    QCOMPARE(messages, QStringList{QStringLiteral("back to the first")});
}

void FailureTest::adviceOfAStart_data() {
    QTest::addColumn<bool>("starting"); // the handler runs while a StartPhase lives
    QTest::addColumn<bool>("nested");   // inside another handler, as a list's selection is
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    const auto missing = static_cast<int>(gamedata::ErrorKind::Missing);
    const auto tooShort = static_cast<int>(gamedata::ErrorKind::TooShort);
    const QString notFound = QStringLiteral(": file not found");
    const QString advice = QStringLiteral("; the programs read the game's files from their own "
                                          "folder, so they belong in the game folder");
    for (const char* file : {"HULLSPEC.DAT", "TRUEHULL.DAT", "RACE.NM", "Race.Nm"}) {
        const QString path = QStringLiteral("/games/x/") + QLatin1String(file);
        QTest::addRow("%s missing at start", file)
            << true << false << missing << path << path + notFound + advice;
        QTest::addRow("%s missing at start, nested", file)
            << true << true << missing << path << path + notFound + advice;
        QTest::addRow("%s missing later", file)
            << false << false << missing << path << path + notFound;
    }
    QTest::newRow("picture missing at start") << true << false << missing << "/games/x/BMP/KAV7.BMP"
                                              << "/games/x/BMP/KAV7.BMP" + notFound;
    QTest::newRow("data file too short at start") << true << false << tooShort << "/games/x/RACE.NM"
                                                  << "/games/x/RACE.NM: file not found";
    QTest::newRow("a file named like a data file's folder at start")
        << true << false << missing << "/games/RACE.NM/x"
        << "/games/RACE.NM/x" + notFound;
}

void FailureTest::adviceOfAStart() {
    QFETCH(bool, starting);
    QFETCH(bool, nested);
    QFETCH(int, kind);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    const auto fail = [&] {
        throw gamedata::GameDataError(static_cast<gamedata::ErrorKind>(kind), path.toStdString(),
                                      "file not found");
    };

    if (starting) {
        const formkit::StartPhase phase;
        formkit::RunHandler([&] { nested ? formkit::RunHandler(fail) : fail(); });
    } else {
        { const formkit::StartPhase ended; }
        formkit::RunHandler(fail);
    }

    QCOMPARE(messages, QStringList{expected});
}

QTEST_GUILESS_MAIN(FailureTest)
#include "failure_test.moc"

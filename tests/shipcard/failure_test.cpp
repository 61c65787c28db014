// Failures: reported once, and after one no handler runs.

#include "gamedata/game_data_error.h"
#include "shipcard/failure.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTest>

#include <stdexcept>

// Checks how a failure, thrown inside a handler or passed to Fail, is reported and then blocks
// later handlers. The failure state and the reporter live outside this class and outlast a single
// test. initTestCase therefore installs one reporter that records into the two lists, and init
// clears the state and the lists before each test and each data row. The tests then read the lists
// to see what was reported.
class FailureTest : public QObject {
    Q_OBJECT

    QStringList programs;
    // Grows by one entry per report, in step with programs, so comparing the whole list also
    // checks how many reports there were.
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
};

void FailureTest::initTestCase() {
    QCoreApplication::setApplicationName(QStringLiteral("Cardtester"));
    shipcard::SetFailureReporter([this](const QString& program, const QString& message) {
        programs << program;
        messages << message;
    });
}

void FailureTest::init() {
    // Without this, a failure left by the previous test or row would keep RunHandler from running
    // anything.
    shipcard::ClearFailure();
    programs.clear();
    messages.clear();
}

void FailureTest::handlerRunsWhileNothingFailed() {
    int runs = 0;
    shipcard::RunHandler([&] { ++runs; });
    shipcard::RunHandler([&] { ++runs; });

    // Read straight after the calls, so the handlers must have run before RunHandler returned.
    QCOMPARE(runs, 2);
    QVERIFY(!shipcard::HasFailed());
    QCOMPARE(messages, QStringList());
}

// The game data row expects path and problem joined by a colon and a blank; any other exception is
// reported by its what() text alone.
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

    // The exception must end inside RunHandler; if it escaped, the checks below would not be
    // reached.
    shipcard::RunHandler([&] {
        if (gameData) {
            throw gamedata::GameDataError("/games/x/HULLSPEC.DAT", "file too short for hull 106");
        }
        throw std::runtime_error("something else went wrong");
    });

    QVERIFY(shipcard::HasFailed());
    QCOMPARE(messages, QStringList{expected});
    QCOMPARE(programs, QStringList{QStringLiteral("Cardtester")});
}

void FailureTest::onlyTheFirstFailureIsReported() {
    shipcard::Fail(QStringLiteral("first"));
    shipcard::Fail(QStringLiteral("second"));

    QVERIFY(shipcard::HasFailed());
    QCOMPARE(messages, QStringList{QStringLiteral("first")});
}

void FailureTest::noHandlerRunsAfterAFailure() {
    shipcard::RunHandler([] { throw std::runtime_error("broken"); });
    bool ran = false;
    shipcard::RunHandler([&] { ran = true; });
    shipcard::RunHandler([] { throw std::runtime_error("broken again"); });

    // The flag proves that the second handler was skipped. The message list alone could not,
    // because a second failure goes unreported anyway.
    QVERIFY(!ran);
    QCOMPARE(messages, QStringList{QStringLiteral("broken")});
}

void FailureTest::clearFailureLetsHandlersRunAgain() {
    shipcard::Fail(QStringLiteral("first"));
    shipcard::ClearFailure();
    QVERIFY(!shipcard::HasFailed());

    bool ran = false;
    shipcard::RunHandler([&] { ran = true; });
    shipcard::Fail(QStringLiteral("second"));

    QVERIFY(ran);
    // ClearFailure resets the failure state but not this list, so both messages are there.
    QCOMPARE(messages, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
}

void FailureTest::reporterCanBeReplacedAgain() {
    QStringList other;
    shipcard::FailureReporter previous = shipcard::SetFailureReporter(
        [&](const QString&, const QString& message) { other << message; });
    shipcard::Fail(QStringLiteral("to the other reporter"));
    // Put back before the checks, since the temporary reporter refers to the local list and a
    // failed check leaves the function at once.
    shipcard::SetFailureReporter(std::move(previous));
    // The failure sent to the other reporter still counts, so without clearing it the next one
    // would not be reported.
    shipcard::ClearFailure();
    shipcard::Fail(QStringLiteral("back to the first"));

    QCOMPARE(other, QStringList{QStringLiteral("to the other reporter")});
    QCOMPARE(messages, QStringList{QStringLiteral("back to the first")});
}

QTEST_GUILESS_MAIN(FailureTest)
#include "failure_test.moc"

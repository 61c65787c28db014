// Failures: reported once, and after one no handler runs.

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
            throw gamedata::GameDataError("/games/x/HULLSPEC.DAT", "file too short for hull 106");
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

QTEST_GUILESS_MAIN(FailureTest)
#include "failure_test.moc"

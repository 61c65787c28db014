// Failures: reported once, and after one no handler runs; worded as the
// program words a failure at start only while it starts. In a window that
// outlives failures each one is reported and the handlers go on.

#include "formkit/failure.h"
#include "gamedata/game_data_error.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTest>

#include <stdexcept>

// Drives formkit's failure state with throwing and plain handlers and compares what a recording
// reporter collects in programs and messages. initTestCase installs that reporter once, and init
// clears the failure state and both lists before each test. RunHandler is checked as the path that
// stops after a failure, RunKeepingOn as the one that reports and leaves HasFailed false. State
// and reporter outlive a single test, so a test that swaps the reporter has to put it back before
// it ends.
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
    void wordingOfAStart_data();
    void wordingOfAStart();
    void keepingOnReportsEachFailureAndGoesOn();
};

void FailureTest::initTestCase() {
    QCoreApplication::setApplicationName(QStringLiteral("Cardtester"));
    // Captures `this`, so it writes to the members that init empties; it only records, and the
    // test goes on after a failure.
    formkit::SetFailureReporter([this](const QString& program, const QString& message) {
        programs << program;
        messages << message;
    });
}

void FailureTest::init() {
    // QTest calls init before each data row too; a failure left standing by one row would keep the
    // next row's handler from running.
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

    // The exception has to be caught inside RunHandler, or it would leave the test function before
    // the checks below.
    formkit::RunHandler([&] {
        if (gameData) {
            throw gamedata::GameDataError(gamedata::ErrorKind::TooShort, "/games/x/HULLSPEC.DAT",
                                          "file too short for hull 106");
        }
        throw std::runtime_error("something else went wrong");
    });

    QVERIFY(formkit::HasFailed());
    // Comparing the whole list also proves that there was exactly one report.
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
    // The throw above has already set the failure, so neither this lambda nor the next is entered
    // and "broken again" is never thrown.
    formkit::RunHandler([&] { ran = true; });
    formkit::RunHandler([] { throw std::runtime_error("broken again"); });

    QVERIFY(!ran);
    QCOMPARE(messages, QStringList{QStringLiteral("broken")});
}

void FailureTest::clearFailureLetsHandlersRunAgain() {
    formkit::Fail(QStringLiteral("first"));
    // Resets the failure state only; "first" stays in messages, which is why two entries are
    // expected below.
    formkit::ClearFailure();
    QVERIFY(!formkit::HasFailed());

    bool ran = false;
    formkit::RunHandler([&] { ran = true; });
    formkit::Fail(QStringLiteral("second"));

    QVERIFY(ran);
    // The outer parentheses keep the comma in the braces from splitting the macro's arguments.
    QCOMPARE(messages, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
}

void FailureTest::reporterCanBeReplacedAgain() {
    QStringList other;
    // The returned reporter is the recording one from initTestCase, kept so that it can be put
    // back.
    formkit::FailureReporter previous = formkit::SetFailureReporter(
        [&](const QString&, const QString& message) { other << message; });
    formkit::Fail(QStringLiteral("to the other reporter"));
    // Restored before any check, since a failing QCOMPARE returns at once and would leave a
    // reporter holding a reference to the dead local `other`.
    formkit::SetFailureReporter(std::move(previous));
    // Without this the failure two lines up would still stand and the next one would go
    // unreported.
    formkit::ClearFailure();
    formkit::Fail(QStringLiteral("back to the first"));

    QCOMPARE(other, QStringList{QStringLiteral("to the other reporter")});
    QCOMPARE(messages, QStringList{QStringLiteral("back to the first")});
}

namespace {

// A program's own wording of a failure at start, as a test can tell it.
std::string WordedForTheTest(const std::exception& error) {
    return std::string("at start: ") + error.what();
}

} // namespace

void FailureTest::wordingOfAStart_data() {
    QTest::addColumn<bool>("starting"); // the handler runs while a StartPhase lives
    QTest::addColumn<bool>("nested");   // inside another handler, as a list's selection is
    QTest::addColumn<bool>("worded");   // the StartPhase has a wording
    QTest::addColumn<QString>("expected");

    QTest::newRow("at start") << true << false << true << "at start: file not found";
    // Two handlers are on the stack here, yet the prefix must appear once.
    QTest::newRow("at start, nested") << true << true << true << "at start: file not found";
    QTest::newRow("at start, no wording") << true << false << false << "file not found";
    QTest::newRow("after the start") << false << false << true << "file not found";
}

void FailureTest::wordingOfAStart() {
    QFETCH(bool, starting);
    QFETCH(bool, nested);
    QFETCH(bool, worded);
    QFETCH(QString, expected);
    const auto fail = [] { throw std::runtime_error("file not found"); };
    // A null wording makes the phase fall back to the exception's own what().
    const formkit::StartWording wording = worded ? WordedForTheTest : nullptr;

    if (starting) {
        const formkit::StartPhase phase(wording);
        formkit::RunHandler([&] { nested ? formkit::RunHandler(fail) : fail(); });
    } else {
        { const formkit::StartPhase ended(wording); }
        // The phase above ended at its inner closing brace, so its wording must no longer apply.
        formkit::RunHandler(fail);
    }

    QCOMPARE(messages, QStringList{expected});
}

void FailureTest::keepingOnReportsEachFailureAndGoesOn() {
    int runs = 0;
    formkit::RunKeepingOn([&] {
        ++runs;
        throw gamedata::GameDataError(gamedata::ErrorKind::Missing, "/games/x/RACE.NM",
                                      "file not found");
    });
    formkit::RunKeepingOn([&] {
        ++runs;
        throw std::runtime_error("a line\nbroken");
    });
    formkit::RunKeepingOn([&] { ++runs; });
    // Nothing failed for good: the ordinary handlers run too.
    formkit::RunHandler([&] { ++runs; });

    // Both throwing lambdas count before they throw: 2, plus the plain RunKeepingOn and the
    // RunHandler, makes 4.
    QCOMPARE(runs, 4);
    QVERIFY(!formkit::HasFailed());
    // The newline in "a line\nbroken" arrives as the four characters \x0a, which keeps the report
    // on one line.
    QCOMPARE(messages, (QStringList{QStringLiteral("/games/x/RACE.NM: file not found"),
                                    QStringLiteral("a line\\x0abroken")}));
    QCOMPARE(programs, (QStringList{QStringLiteral("Cardtester"), QStringLiteral("Cardtester")}));
}

QTEST_GUILESS_MAIN(FailureTest)
#include "failure_test.moc"

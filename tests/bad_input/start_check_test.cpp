// Ships' start check: without picture 1 as an ordinary file in its picture
// folder (any letter case) it ends at once with status 0 and prints nothing,
// whatever else the folder holds; the picture as a symlink to a good picture
// or in another letter case passes the check.

#include "bad_game.h"
#include "run_program.h"

#include <QTest>

#include <filesystem>

using badinput::Expectation;
using badinput::Fault;
using badinput::Game;

// Each row pairs a Fault, a function that alters a complete game folder, with the Expectation for
// the run. The test function builds a fresh game, applies the fault, installs Ships and hands all
// of it to RunAndCheck. Rows with a silent end come first, then rows where the window must open.
class StartCheckTest : public QObject {
    Q_OBJECT

private slots:
    void startCheck_data();
    void startCheck();
};

void StartCheckTest::startCheck_data() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<Expectation>("expected");

    const Expectation silent = Expectation::SilentEnd();
    QTest::newRow("KAV1.BMP missing")
        << Fault{[](const Game& g) { g.remove("BMP/KAV1.BMP"); }} << silent;
    QTest::newRow("KAV1.BMP a broken symlink")
        << Fault{[](const Game& g) { g.makeSymlink("BMP/KAV1.BMP", "KAV0.BMP"); }} << silent;
    QTest::newRow("KAV1.BMP a folder")
        << Fault{[](const Game& g) { g.makeFolder("BMP/KAV1.BMP"); }} << silent;
    // Opening a FIFO for reading normally blocks until a writer comes, so a check that opened the
    // picture before looking at its type would hang here.
    QTest::newRow("KAV1.BMP a FIFO")
        << Fault{[](const Game& g) { g.makeFifo("BMP/KAV1.BMP"); }} << silent;
    QTest::newRow("picture folder a broken symlink")
        << Fault{[](const Game& g) { g.makeSymlink("BMP", "PICTURES"); }} << silent;
    QTest::newRow("picture folder missing")
        << Fault{[](const Game& g) { g.remove("BMP"); }} << silent;
    QTest::newRow("picture folder an ordinary file") << Fault{[](const Game& g) {
        g.remove("BMP");
        g.write("BMP", {});
    }} << silent;
    // With the data files gone as well, silence is still expected, so the picture check must come
    // before any complaint about them.
    QTest::newRow("KAV1.BMP missing and every game file missing too") << Fault{[](const Game& g) {
        g.remove("BMP/KAV1.BMP");
        g.remove("HULLSPEC.DAT");
        g.remove("TRUEHULL.DAT");
        g.remove("RACE.NM");
    }} << silent;

    const Expectation window = Expectation::Window();
    QTest::newRow("KAV1.BMP a symlink to a good picture")
        << Fault{[](const Game& g) { g.makeSymlink("BMP/KAV1.BMP", "KAV153.BMP"); }} << window;
    QTest::newRow("kav1.bmp in lower case") << Fault{[](const Game& g) {
        g.write("BMP/kav1.bmp", g.bytesOf("BMP/KAV1.BMP"));
        g.remove("BMP/KAV1.BMP");
    }} << window;
    QTest::newRow("picture folder a symlink to a good folder") << Fault{[](const Game& g) {
        // The rename frees the name BMP for the link. In the broken-link row above nothing creates
        // PICTURES, so the same link leads nowhere.
        std::filesystem::rename(g.pathOf("BMP"), g.pathOf("PICTURES"));
        g.makeSymlink("BMP", "PICTURES");
    }} << window;
}

void StartCheckTest::startCheck() {
    QFETCH(Fault, fault);
    QFETCH(Expectation, expected);

    Game game;
    fault.apply(game);
    game.install(QStringLiteral("Ships"));
    const QString problem =
        badinput::RunAndCheck(game, QStringLiteral("Ships"), badinput::RunSettings{}, expected);
    // An empty text means the run matched; otherwise the text becomes the failure message.
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_GUILESS_MAIN(StartCheckTest)
#include "start_check_test.moc"

// Both programs in game folders whose paths hold blanks, quotes, non-ASCII
// letters and characters that mean something to a shell or to printf, and
// reached through a symlink to the program or to its folder placed in
// another folder (which holds a game of its own): a good folder shows the
// window, a bad one names the file in the program's real folder.

#include "bad_game.h"
#include "run_program.h"

#include <QTest>

#include <filesystem>

using badinput::Expectation;
using badinput::Fault;
using badinput::Game;

namespace {

// How a row starts the program.
enum Start { kDirect, kProgramSymlink, kFolderSymlink };

} // namespace

class OddPathsTest : public QObject {
    Q_OBJECT

private slots:
    void oddPath_data();
    void oddPath();
};

void OddPathsTest::oddPath_data() {
    QTest::addColumn<QString>("subfolder");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("damaged");

    const QString names[] = {
        QStringLiteral("a game folder"),
        QStringLiteral("it's a \"quoted\" folder"),
        QStringLiteral("Spiele Ä ü"),
        QStringLiteral("  blanks at both ends  "),
        QStringLiteral("100% $HOME `x` back\\slash; *?[]"),
    };
    const std::pair<QString, QStringList> programs[] = {
        {QStringLiteral("Ships"), {}}, {QStringLiteral("Hullcard"), {QStringLiteral("1")}}};
    for (const auto& [program, arguments] : programs) {
        for (const QString& name : names) {
            for (const bool damaged : {false, true}) {
                QTest::newRow(qPrintable(
                    program + QStringLiteral(" in [") + name +
                    (damaged ? QStringLiteral("], TRUEHULL.DAT missing") : QStringLiteral("]"))))
                    << name << int{kDirect} << program << arguments << damaged;
            }
        }
        for (const bool damaged : {false, true}) {
            const QString fault = damaged ? QStringLiteral(", TRUEHULL.DAT missing") : QString();
            QTest::newRow(
                qPrintable(program + QStringLiteral(" through a symlink elsewhere") + fault))
                << QString() << int{kProgramSymlink} << program << arguments << damaged;
            QTest::newRow(
                qPrintable(program + QStringLiteral(" through a symlink to its folder") + fault))
                << QStringLiteral("Spiele Ä ü") << int{kFolderSymlink} << program << arguments
                << damaged;
        }
    }
}

void OddPathsTest::oddPath() {
    QFETCH(QString, subfolder);
    QFETCH(int, start);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(bool, damaged);

    const Game game(subfolder.toStdString());
    if (damaged) {
        game.remove("TRUEHULL.DAT");
    }
    const std::string installed = game.install(program);
    QVERIFY(std::filesystem::is_regular_file(installed));

    // Another folder with a good game of its own, which the program must not
    // read: it reads its real folder only.
    const Game elsewhere;
    std::string runPath;
    if (start == kProgramSymlink) {
        runPath = elsewhere.pathOf(program.toStdString());
        std::filesystem::create_symlink(installed, runPath);
    } else if (start == kFolderSymlink) {
        std::filesystem::create_symlink(game.folder(), elsewhere.pathOf("game link"));
        runPath = elsewhere.pathOf("game link/" + program.toStdString());
    }

    badinput::RunSettings settings;
    settings.arguments = arguments;
    const Expectation expected =
        damaged ? Expectation::Failure(QStringLiteral("TRUEHULL.DAT"), {badinput::kNotFoundHere})
                : Expectation::Window();
    const QString problem = badinput::RunAndCheck(game, program, settings, expected, runPath);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_GUILESS_MAIN(OddPathsTest)
#include "odd_paths_test.moc"

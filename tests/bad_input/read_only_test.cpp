// Both programs on a game folder none of whose files and folders has a write
// bit (the program's own copy included): a good folder shows the window, a
// folder without its race hull table fails, and neither run changes a path,
// a mode or a byte. Run by this account and, when it is root (which may
// write anyway), by an unprivileged one as well.

#include "bad_game.h"
#include "run_program.h"

#include <QTest>

#include <filesystem>

using badinput::Account;
using badinput::Expectation;
using badinput::Game;

namespace {

namespace fs = std::filesystem;

void TakeAwayWriteBits(const std::string& folder) {
    const fs::perms write =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_symlink()) {
            fs::permissions(entry.path(), write, fs::perm_options::remove);
        }
    }
    fs::permissions(folder, write, fs::perm_options::remove);
}

bool HasWriteBit(const std::string& folder) {
    const fs::perms write =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if ((entry.symlink_status().permissions() & write) != fs::perms::none) {
            return true;
        }
    }
    return (fs::status(folder).permissions() & write) != fs::perms::none;
}

} // namespace

class ReadOnlyTest : public QObject {
    Q_OBJECT

private slots:
    void readOnlyFolder_data();
    void readOnlyFolder();
};

void ReadOnlyTest::readOnlyFolder_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<bool>("unprivileged");

    const std::pair<QString, QStringList> programs[] = {
        {QStringLiteral("Ships"), {}}, {QStringLiteral("Hullcard"), {QStringLiteral("1")}}};
    for (const auto& [program, arguments] : programs) {
        for (const bool unprivileged : {false, true}) {
            const QString who = unprivileged ? QStringLiteral(", unprivileged run") : QString();
            QTest::newRow(qPrintable(program + QStringLiteral(": good read-only folder") + who))
                << program << arguments << false << unprivileged;
            QTest::newRow(qPrintable(
                program + QStringLiteral(": read-only folder, TRUEHULL.DAT missing") + who))
                << program << arguments << true << unprivileged;
        }
    }
}

void ReadOnlyTest::readOnlyFolder() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(bool, damaged);
    QFETCH(bool, unprivileged);

    const Game game;
    if (damaged) {
        game.remove("TRUEHULL.DAT");
    }
    const std::string installed = game.install(program);
    badinput::RunSettings settings;
    settings.arguments = arguments;
    if (unprivileged) {
        settings.account = Account::Unprivileged;
        badinput::OpenToEveryone(game.folder());
        QString why;
        if (!badinput::CanRunUnprivileged(installed, why)) {
            QSKIP(qPrintable(QStringLiteral("no unprivileged run: ") + why));
        }
    }
    TakeAwayWriteBits(game.folder());
    QVERIFY(!HasWriteBit(game.folder()));

    const Expectation expected =
        damaged ? Expectation::Failure(QStringLiteral("TRUEHULL.DAT"), {badinput::kNotFoundHere})
                : Expectation::Window();
    const QString problem = badinput::RunAndCheck(game, program, settings, expected);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_GUILESS_MAIN(ReadOnlyTest)
#include "read_only_test.moc"

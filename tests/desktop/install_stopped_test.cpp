// An upgrade of scripts/install over an earlier install, stopped at moments
// spread over its whole run: killed, or ended by SIGTERM or SIGINT. The record
// then describes what is there, and the uninstall takes out everything.

#include "install_machine.h"

#include <QElapsedTimer>
#include <QThread>

#include <csignal>

using namespace installtest;

class InstallStoppedTest : public QObject {
    Q_OBJECT

private slots:
    void stoppedUpgrade_data();
    void stoppedUpgrade();
};

// An upgrade over an earlier install, stopped at moments spread over its
// whole run: killed (the script and every program it runs), or ended by
// SIGTERM or SIGINT. Afterwards every file that changed is one the record
// lists as it is now; a signal also leaves no temporary file; and the
// uninstall takes out all of both releases.
void InstallStoppedTest::stoppedUpgrade_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("toGroup"); // to every program of the script, or to the script
    QTest::addColumn<int>("tries");

    QTest::newRow("SIGKILL") << int(SIGKILL) << true << 16;
    QTest::newRow("SIGTERM") << int(SIGTERM) << false << 4;
    QTest::newRow("SIGINT, as from the terminal") << int(SIGINT) << true << 4;
}

void InstallStoppedTest::stoppedUpgrade() {
    QFETCH(int, signal);
    QFETCH(bool, toGroup);
    QFETCH(int, tries);

    Machine machine;
    QTemporaryDir scratch; // the install's stage, out of the machine
    machine.setVariable(QStringLiteral("TMPDIR"), scratch.path());
    const NewerBuild newer;
    const badinput::Snapshot untouched = ContentOf(machine.root());
    const auto [script, arguments] =
        machine.command(QStringLiteral("install A --launcher"), {}, newer.path());

    // How long a whole upgrade takes here, to spread the moments over it.
    QCOMPARE(machine.step(QStringLiteral("install A --launcher")).status, 0);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(machine.run(script, arguments).status, 0);
    const qint64 whole = clock.elapsed();
    QCOMPARE(machine.step(QStringLiteral("uninstall A")).status, 0);

    for (int attempt = 0; attempt < tries; ++attempt) {
        const QString at = QStringLiteral("try %1: ").arg(attempt);
        const Finished old = machine.step(QStringLiteral("install A --launcher"));
        QVERIFY2(old.status == 0, qPrintable(at + old.errors));
        const badinput::Snapshot installed = ContentOf(machine.root());

        QProcess upgrade;
        machine.start(upgrade, script, arguments);
        QVERIFY(upgrade.waitForStarted());
        QThread::msleep(static_cast<unsigned long>(whole * attempt / tries));
        ::kill(toGroup ? -pid_t(upgrade.processId()) : pid_t(upgrade.processId()), signal);
        QVERIFY(upgrade.waitForFinished(60000));
        if (signal != SIGKILL) {
            const QStringList leftovers = Leftovers(machine.root());
            QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join('\n')));
        }
        const QStringList unrecorded = Unrecorded(machine, installed);
        QVERIFY2(unrecorded.isEmpty(), qPrintable(at + unrecorded.join('\n')));

        const Finished out = machine.step(QStringLiteral("uninstall A"));
        QVERIFY2(out.status == 0, qPrintable(at + out.output + out.errors));
        const QString difference =
            badinput::SnapshotDifference(untouched, ContentOf(machine.root()));
        QVERIFY2(difference.isEmpty(), qPrintable(at + difference));
    }
}

QTEST_MAIN(InstallStoppedTest)
#include "install_stopped_test.moc"

// Both windows on a Wayland compositor (run by wayland_test.sh under a
// headless Weston): asked to maximise, as the title bar Qt draws there asks,
// each keeps its size and its connection; a protocol error would end this
// process.

#include "HULLCARD/modStartup.h"
#include "SHIPS/modStartup.h"
#include "formkit/failure.h"
#include "formkit/look.h"

#include "game_folder.h"

#include <QApplication>
#include <QDebug>
#include <QListWidget>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// Waits until the compositor has dealt with every request sent so far: it
// answers a new window's first request only after those, so once a new window
// is shown, each earlier answer has arrived too.
bool RoundTrip(QWidget* window) {
    window->repaint();
    QWindow probe;
    probe.resize(8, 8);
    probe.show();
    const bool answered = QTest::qWaitForWindowExposed(&probe);
    QCoreApplication::processEvents();
    return answered;
}

// Asks the window to maximise the way Qt's own title bar does, then lets the
// compositor answer and the window answer back a few rounds: true once the
// window is at `size` and not maximised.
bool MaximiseRequestLeaves(QWidget* window, QSize size) {
    QWindow* handle = window->windowHandle();
    handle->setWindowStates(handle->windowStates() ^ Qt::WindowMaximized);
    for (int round = 0; round < 5; ++round) {
        if (!RoundTrip(window)) {
            return false;
        }
        if (window->size() == size && !handle->windowStates().testFlag(Qt::WindowMaximized)) {
            return true;
        }
    }
    qWarning() << "after the maximise request:" << window->size() << handle->windowStates();
    return false;
}

} // namespace

class WaylandMaximiseTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void hullcardKeepsItsSize();
    void shipsKeepsItsSize();
};

void WaylandMaximiseTest::initTestCase() {
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("wayland"),
             qPrintable(QGuiApplication::platformName()));
    formkit::InstallFontSubstitutes();
}

void WaylandMaximiseTest::hullcardKeepsItsSize() {
    const fixture::GameFolder game;
    game.writeStandardGame();
    const auto form = hullcard::ShowMainWindow(game.folder(), "47");
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    QVERIFY(MaximiseRequestLeaves(form.get(), QSize(459, 405)));
    // Twice: the first maximise undone leaves nothing behind.
    QVERIFY(MaximiseRequestLeaves(form.get(), QSize(459, 405)));
    QVERIFY(form->isVisible());
}

void WaylandMaximiseTest::shipsKeepsItsSize() {
    const fixture::GameFolder game;
    game.writeStandardGame();
    const auto form = ships::ShowMainWindow(game.folder());
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    QVERIFY(MaximiseRequestLeaves(form.get(), QSize(632, 403)));
    // Any action after it repaints the window, which is where a size that
    // does not match the compositor's ends the connection.
    form->lstRace->setCurrentRow(2);
    QVERIFY(RoundTrip(form.get()));
    QCOMPARE(form->size(), QSize(632, 403));
    QCOMPARE(form->minimumSize(), QSize(632, 403));
    QCOMPARE(form->maximumSize(), QSize(632, 403));
    QVERIFY(MaximiseRequestLeaves(form.get(), QSize(632, 403)));
    QVERIFY(form->isVisible());
}

QTEST_MAIN(WaylandMaximiseTest)
#include "maximise_test.moc"

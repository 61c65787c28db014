// Where Hullfinder's window opens and how large: within the screen's
// available area with the window manager's frame around it, and a least
// size that a 1366 by 768 screen at scale 2 holds; and the filter row that
// wraps its controls onto further lines rather than squeezing them.

#include "hullfinder/flow_row.h"
#include "hullfinder/window_fit.h"

#include <QTest>

Q_DECLARE_METATYPE(std::vector<hullfinder::FlowItem>)
Q_DECLARE_METATYPE(std::vector<QRect>)

class WindowFitTest : public QObject {
    Q_OBJECT

private slots:
    void fitWindow_data();
    void fitWindow();
    void leastInside();
    void areaToFitIn_data();
    void areaToFitIn();
    void flowPlaces_data();
    void flowPlaces();
};

void WindowFitTest::fitWindow_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QRect>("fitted");
    const QMargins frame(6, 34, 6, 6);
    QTest::newRow("room enough") << QRect(0, 0, 1920, 1080) << frame << QRect(6, 34, 1366, 720)
                                 << QRect(6, 34, 1366, 720);
    // 1366 by 768 less the frame: 1354 by 728.
    QTest::newRow("1366 by 768: the frame's room taken")
        << QRect(0, 0, 1366, 768) << frame << QRect(6, 34, 1366, 720) << QRect(6, 34, 1354, 720);
    // At scale 1.5: 910 by 512, less a panel of 32 at the top.
    QTest::newRow("1366 by 768 at 1.5, a panel")
        << QRect(0, 32, 910, 480) << frame << QRect(6, 34, 1366, 720) << QRect(6, 66, 898, 440);
    QTest::newRow("past the right and bottom: moved back")
        << QRect(0, 0, 1024, 768) << frame << QRect(600, 500, 800, 600)
        << QRect(218, 162, 800, 600);
    QTest::newRow("a second screen: moved onto it")
        << QRect(1024, 50, 800, 600) << frame << QRect(0, 0, 300, 200) << QRect(1030, 84, 300, 200);
    QTest::newRow("no frame") << QRect(0, 0, 683, 384) << QMargins() << QRect(0, 0, 1366, 720)
                              << QRect(0, 0, 683, 384);
}

void WindowFitTest::fitWindow() {
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(QRect, wanted);
    QFETCH(QRect, fitted);
    QCOMPARE(hullfinder::FitWindow(available, frame, wanted), fitted);
}

void WindowFitTest::leastInside() {
    // 683 by 384 less the frame.
    QCOMPARE(hullfinder::LeastInside(QMargins(6, 34, 6, 6)), QSize(671, 344));
    QCOMPARE(hullfinder::LeastInside(QMargins(1, 20, 1, 1)), QSize(681, 363));
}

void WindowFitTest::areaToFitIn_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<bool>("compositorPlaces");
    QTest::addColumn<QRect>("area");
    const QRect screen(0, 0, 1366, 768);
    QTest::newRow("a window manager that tells no panel") << screen << screen << false << screen;
    QTest::newRow("a window manager's panel")
        << QRect(0, 0, 1366, 736) << screen << false << QRect(0, 0, 1366, 736);
    // Weston's panel of 32 at the top, untold: 48 kept clear.
    QTest::newRow("a compositor that tells no panel")
        << screen << screen << true << QRect(0, 48, 1366, 720);
    QTest::newRow("at scale 2") << QRect(0, 0, 683, 384) << QRect(0, 0, 683, 384) << true
                                << QRect(0, 48, 683, 336);
    QTest::newRow("a second screen") << QRect(1366, 0, 1024, 768) << QRect(1366, 0, 1024, 768)
                                     << true << QRect(1366, 48, 1024, 720);
    QTest::newRow("a compositor that tells its panels")
        << QRect(0, 0, 1366, 724) << screen << true << QRect(0, 0, 1366, 724);
}

void WindowFitTest::areaToFitIn() {
    QFETCH(QRect, available);
    QFETCH(QRect, screen);
    QFETCH(bool, compositorPlaces);
    QFETCH(QRect, area);
    QCOMPARE(hullfinder::AreaToFitIn(available, screen, compositorPlaces), area);
}

void WindowFitTest::flowPlaces_data() {
    using hullfinder::FlowItem;
    QTest::addColumn<std::vector<FlowItem>>("items");
    QTest::addColumn<int>("width");
    QTest::addColumn<std::vector<QRect>>("places");
    // A field that widens (100 by 24), a check box (80 by 20) and a
    // button (60 by 30), 8 apart.
    const std::vector<FlowItem> row{
        {QSize(100, 24), true}, {QSize(80, 20), false}, {QSize(60, 30), false}};
    QTest::newRow("one line, the field takes the rest")
        << row << 300
        << std::vector<QRect>{QRect(0, 3, 144, 24), QRect(152, 5, 80, 20), QRect(240, 0, 60, 30)};
    QTest::newRow("exactly one line")
        << row << 256
        << std::vector<QRect>{QRect(0, 3, 100, 24), QRect(108, 5, 80, 20), QRect(196, 0, 60, 30)};
    // One pixel less: the button on a line of its own, below the highest
    // of the first line.
    QTest::newRow("the last wraps")
        << row << 255
        << std::vector<QRect>{QRect(0, 0, 167, 24), QRect(175, 2, 80, 20), QRect(0, 32, 60, 30)};
    QTest::newRow("narrower than an item: a line each, none squeezed")
        << row << 70
        << std::vector<QRect>{QRect(0, 0, 100, 24), QRect(0, 32, 80, 20), QRect(0, 60, 60, 30)};
    // Two that widen share the rest (3), the odd pixel to the second.
    QTest::newRow("two widen") << std::vector<FlowItem>{{QSize(50, 20), true},
                                                        {QSize(50, 20), true}}
                               << 111
                               << std::vector<QRect>{QRect(0, 0, 51, 20), QRect(59, 0, 52, 20)};
}

void WindowFitTest::flowPlaces() {
    QFETCH(std::vector<hullfinder::FlowItem>, items);
    QFETCH(int, width);
    QFETCH(std::vector<QRect>, places);
    QCOMPARE(hullfinder::FlowPlaces(items, width, 8), places);
    QCOMPARE(hullfinder::FlowHeight(items, width, 8), places.back().bottom() + 1);
}

QTEST_MAIN(WindowFitTest)
#include "window_fit_test.moc"

// Colours that read on their background: the contrast ratio of two colours,
// and a colour's shade chosen to reach 4.5 : 1 on light and dark backgrounds
// alike, keeping its hue.

#include "formkit/contrast.h"

#include <QTest>

#include <algorithm>

class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    void ratio_data();
    void ratio();
    void readableShade_data();
    void readableShade();
    void edgeOnEveryBackground_data();
    void edgeOnEveryBackground();
};

void ContrastTest::ratio_data() {
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("the same grey") << QColor(128, 128, 128) << QColor(128, 128, 128) << 1.0;
    // The grey the guidelines name as the darkest that fails on white, and
    // the lightest that passes.
    QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("pure red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
}

void ContrastTest::ratio() {
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QVERIFY2(std::abs(formkit::ContrastRatio(a, b) - ratio) < 0.01,
             qPrintable(QString::number(formkit::ContrastRatio(a, b))));
}

void ContrastTest::readableShade_data() {
    QTest::addColumn<QColor>("preferred");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("kept"); // the preferred colour itself reads there

    const QColor green(0, 110, 0);
    const QColor red(170, 0, 0);
    QTest::newRow("green on white") << green << QColor(Qt::white) << true;
    QTest::newRow("red on white") << red << QColor(Qt::white) << true;
    QTest::newRow("green on dark grey") << green << QColor(0x2a, 0x2a, 0x2a) << false;
    QTest::newRow("red on dark grey") << red << QColor(0x2d, 0x2d, 0x2d) << false;
    QTest::newRow("red on black") << red << QColor(Qt::black) << false;
    QTest::newRow("green on navy") << green << QColor(0, 0, 128) << false;
    QTest::newRow("red on light yellow") << red << QColor(255, 255, 220) << true;
    QTest::newRow("green on mid grey") << green << QColor(0x80, 0x80, 0x80) << false;
}

void ContrastTest::readableShade() {
    QFETCH(QColor, preferred);
    QFETCH(QColor, background);
    QFETCH(bool, kept);

    const QColor shade = formkit::ReadableOn(preferred, background);
    QVERIFY2(formkit::ContrastRatio(shade, background) >= 4.5,
             qPrintable(shade.name() + " on " + background.name()));
    if (kept) {
        QCOMPARE(shade, preferred);
    } else {
        QVERIFY(shade != preferred);
        // Still red or green, where a shade of the hue reads at all.
        if (shade != QColor(Qt::black) && shade != QColor(Qt::white)) {
            QCOMPARE(shade.hslHue(), preferred.hslHue());
        }
    }
}

void ContrastTest::edgeOnEveryBackground_data() {
    // An indicator's edge against its fill and what it stands on.
    QTest::addColumn<QColor>("preferred");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("around");
    QTest::addColumn<bool>("kept");
    const QColor grey(0x80, 0x80, 0x80);
    QTest::newRow("grey between white and light grey")
        << grey << QColor(Qt::white) << QColor(0xef, 0xef, 0xef) << true;
    // Fusion's dark palette: #2a2a2a inside, #353535 around; 3 : 1 against
    // the fill alone would not do against the window.
    QTest::newRow("dark grey on Fusion dark")
        << QColor(0x24, 0x24, 0x24) << QColor(0x2a, 0x2a, 0x2a) << QColor(0x35, 0x35, 0x35)
        << false;
    QTest::newRow("blue on black and on a selection")
        << QColor(0, 0, 128) << QColor(Qt::black) << QColor(0x15, 0x53, 0x9e) << false;
}

void ContrastTest::edgeOnEveryBackground() {
    QFETCH(QColor, preferred);
    QFETCH(QColor, fill);
    QFETCH(QColor, around);
    QFETCH(bool, kept);

    const QColor edge = formkit::VisibleOn(preferred, {fill, around}, 3.0);
    const double least =
        std::min(formkit::ContrastRatio(edge, fill), formkit::ContrastRatio(edge, around));
    QVERIFY2(least >= 3.0, qPrintable(edge.name() + QStringLiteral(" at %1").arg(least)));
    QCOMPARE(edge == preferred, kept);
}

QTEST_GUILESS_MAIN(ContrastTest)
#include "contrast_test.moc"

// What the card knows of hulls beyond the hull file, and how twips become pixels.

#include "formkit/form_layout.h"
#include "gamedata/hull_record.h"
#include "shipcard/hull_rules.h"

#include <QSet>
#include <QTest>

// Feeds plain numbers to the hull rules and to the twip conversion and compares what comes back,
// with no game files or windows involved. The hull tests cover the range 1 to 105 and then values
// just outside it, negated, or equal to a valid hull once cut to fewer bits. The layout tests
// check single lengths first and then whole boxes built from them.
class RulesTest : public QObject {
    Q_OBJECT

private slots:
    void cloakingHulls();
    void cloakOutsideTheHulls_data();
    void cloakOutsideTheHulls();
    void noNoteOutsideTheHulls_data();
    void noNoteOutsideTheHulls();
    void pictureNumber_data();
    void pictureNumber();
    void twipsToPixels_data();
    void twipsToPixels();
    void boxToPixels();
};

void RulesTest::cloakingHulls() {
    const QSet<int> cloaked = {21, 22, 25, 26, 27, 28, 29, 31, 32, 33, 36, 38, 43, 44, 45, 46, 47};
    // Each hull is checked both ways: those in the set must have a cloak and the others must not,
    // so an extra entry fails as surely as a missing one.
    for (int hull = 1; hull <= 105; ++hull) {
        QVERIFY2(shipcard::HasCloak(hull) == cloaked.contains(hull),
                 qPrintable(QStringLiteral("hull %1").arg(hull)));
    }
}

void RulesTest::cloakOutsideTheHulls_data() {
    QTest::addColumn<int>("hull");

    QTest::newRow("0") << 0;
    QTest::newRow("-21") << -21;
    QTest::newRow("-47") << -47;
    QTest::newRow("106") << 106;
    // 277 cut to eight bits is 21, and 65583 cut to sixteen is 47, both cloaking hulls; the full
    // number has to be tested.
    QTest::newRow("21 + 256") << 21 + 256;
    QTest::newRow("47 + 65536") << 47 + 65536;
}

void RulesTest::cloakOutsideTheHulls() {
    QFETCH(int, hull);
    QVERIFY(!shipcard::HasCloak(hull));
}

void RulesTest::noNoteOutsideTheHulls_data() {
    QTest::addColumn<int>("hull");

    QTest::newRow("0") << 0;
    QTest::newRow("-3") << -3;
    QTest::newRow("-45") << -45;
    QTest::newRow("106") << 106;
    QTest::newRow("45 + 65536") << 45 + 65536;
}

void RulesTest::noNoteOutsideTheHulls() {
    QFETCH(int, hull);
    QCOMPARE(shipcard::SpecialText(hull), QString());
}

void RulesTest::pictureNumber_data() {
    QTest::addColumn<int>("hull");
    QTest::addColumn<int>("recorded");
    QTest::addColumn<int>("shown");

    QTest::newRow("104 whatever its record says") << 104 << 17 << 152;
    QTest::newRow("104 with no picture recorded") << 104 << 0 << 152;
    QTest::newRow("105 whatever its record says") << 105 << 153 << 153;
    // The number recorded here is the one hull 104 shows, yet 105 still shows 153.
    QTest::newRow("105 recorded as 152") << 105 << 152 << 153;
    QTest::newRow("103 keeps its record's") << 103 << 17 << 17;
    // 152 is special only through the hull that shows it; recorded for hull 1 it passes through
    // unchanged.
    QTest::newRow("1 keeps its record's") << 1 << 152 << 152;
    QTest::newRow("negative record kept") << 47 << -4 << -4;
}

void RulesTest::pictureNumber() {
    QFETCH(int, hull);
    QFETCH(int, recorded);
    QFETCH(int, shown);

    gamedata::HullRecord record;
    // The record holds sixteen bits; the values in the table all fit, so the cast changes none of
    // them.
    record.Picture = static_cast<std::int16_t>(recorded);
    QCOMPARE(int{shipcard::HullPictureNumber(hull, record)}, shown);
}

void RulesTest::twipsToPixels_data() {
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");

    // 15 twips a pixel, to the nearest pixel.
    QTest::newRow("0") << 0 << 0;
    // 7 / 15 is 0.47 and 8 / 15 is 0.53. Since 15 is odd, a whole number of twips never falls
    // exactly halfway.
    QTest::newRow("7 rounds down") << 7 << 0;
    QTest::newRow("8 rounds up") << 8 << 1;
    QTest::newRow("15") << 15 << 1;
    QTest::newRow("120") << 120 << 8;
    QTest::newRow("255") << 255 << 17;
    QTest::newRow("1095") << 1095 << 73;
    QTest::newRow("2760") << 2760 << 184;
    QTest::newRow("3855") << 3855 << 257;
    QTest::newRow("6075") << 6075 << 405;
    QTest::newRow("6885") << 6885 << 459;
}

void RulesTest::twipsToPixels() {
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(formkit::TwipsToPixels(twips), pixels);
}

void RulesTest::boxToPixels() {
    // Left, top, width and height are each divided by 15: 240 gives 16, 4800 gives 320, 6375 gives
    // 425 and 1095 gives 73.
    QCOMPARE(formkit::ToPixels({240, 4800, 6375, 1095}), QRect(16, 320, 425, 73));
    QCOMPARE(formkit::ToPixels({5940, 180, 795, 555}), QRect(396, 12, 53, 37));
}

// No widget or pixmap is made here, so an application without a GUI is enough.
QTEST_GUILESS_MAIN(RulesTest)
#include "rules_test.moc"

// The lines of the ship list and the race pictures, without a window.

#include "SHIPS/race_pictures.h"
#include "SHIPS/ship_entry.h"

#include "gamedata/game_data_error.h"

#include <QTest>

using ships::SlotOfEntry;

// Tests the link between a slot number and its line in the ship list, in both directions, and the
// refusal of race numbers that have no pictures. The functions ending in _data fill tables, and
// QTest runs the function of the same name once for each row. One test goes from number to text,
// one from text to number, and a loop chains the two so that they can't drift apart. No widget is
// created, so the tests need no order among themselves.
class ShipEntryTest : public QObject {
    Q_OBJECT

private slots:
    void entryText_data();
    void entryText();
    void slotReadBack_data();
    void slotReadBack();
    void everySlotReadsBackFromItsEntry();
    void racePicturesOutsideTheRaces_data();
    void racePicturesOutsideTheRaces();
};

void ShipEntryTest::entryText_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // "HULL 4" is 6 characters, so 24 blanks follow it. The whole entry is 5 + 30 = 35 characters
    // long, and trimming the name would cut it to 11.
    const QString padded = QStringLiteral("HULL 4").leftJustified(30);
    QTest::newRow("slot 1 gets a leading zero") << 1 << "X"
                                                << "(01) X";
    QTest::newRow("slot 9 gets a leading zero") << 9 << "X"
                                                << "(09) X";
    QTest::newRow("slot 10 has two digits") << 10 << "X"
                                            << "(10) X";
    QTest::newRow("slot 20") << 20 << "X"
                             << "(20) X";
    QTest::newRow("the name's trailing blanks stay")
        << 4 << padded << QStringLiteral("(04) HULL 4                        ");
    QTest::newRow("an empty name leaves the prefix") << 7 << ""
                                                     << "(07) ";
}

void ShipEntryTest::entryText() {
    QFETCH(int, slot);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    QCOMPARE(ships::ShipEntry(slot, name), expected);
}

void ShipEntryTest::slotReadBack_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("slot");

    QTest::newRow("(07) X") << "(07) X" << 7;
    QTest::newRow("(10) X") << "(10) X" << 10;
    QTest::newRow("(20) alone") << "(20)" << 20;
    // The digits after the bracket belong to the name: the result is 1, not 99 or 199.
    QTest::newRow("(01) with digits in the name") << "(01) 99 RED GIANT" << 1;
    QTest::newRow("(05) with a name that looks like a slot") << "(05) (12) HULL" << 5;
}

void ShipEntryTest::slotReadBack() {
    QFETCH(QString, entry);
    QFETCH(int, slot);

    QCOMPARE(SlotOfEntry(entry), slot);
}

void ShipEntryTest::everySlotReadsBackFromItsEntry() {
    // The window finds the hull of a selected line through its text alone.
    for (int slot = 1; slot <= 20; ++slot) {
        // The name starts with a number other than the slot, for example 41 for slot 1, so a
        // reader that took its digits from the name would fail.
        const QString entry = ships::ShipEntry(slot, QStringLiteral("%1 CLASS").arg(slot + 40));
        QCOMPARE(SlotOfEntry(entry), slot);
    }
}

void ShipEntryTest::racePicturesOutsideTheRaces_data() {
    QTest::addColumn<int>("race");

    QTest::newRow("race 0") << 0;
    // Races run from 1 to 11, so 0 and 12 are the nearest numbers outside.
    QTest::newRow("race 12") << 12;
    QTest::newRow("race -1") << -1;
}

void ShipEntryTest::racePicturesOutsideTheRaces() {
    QFETCH(int, race);

    QVERIFY_THROWS_EXCEPTION(gamedata::GameDataError, ships::RacePicturesOf(race));
}

QTEST_GUILESS_MAIN(ShipEntryTest)
#include "ship_entry_test.moc"

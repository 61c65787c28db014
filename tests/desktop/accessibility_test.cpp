// What a screen reader learns of the windows: the close button, the lists and
// the pictures by name, the card's texts, and for each race whether it can
// build the hull on the card, kept up to date as the card changes; and hull
// and race names that read as markup, read out and drawn as the characters
// they are. (The offscreen platform has no accessibility bridge, so the
// change events themselves cannot be watched here.)

#include "desktop_checks.h"
#include "shown_text.h"

#include "formkit/look.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QTest>

namespace {

// Opens Ships or Hullcard on a game folder and compares what Qt's accessibility interfaces report
// with what the window should show. The tests find a widget, by object name or through the form's
// members, and pass it to this helper, which throws when there is no interface instead of
// returning null. Three tests share one game written at the start; the markup test writes its own,
// since it needs other names. That test also looks at the drawn result, so it has to show its
// window first.
QAccessibleInterface* Accessible(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (face == nullptr) {
        throw std::logic_error("no accessible interface for " + widget->objectName().toStdString());
    }
    return face;
}

// Race 2 builds nothing, so choosing it clears the card.
fixture::RaceSlots SlotsWithAnEmptyRace() {
    // The table is indexed by race number, so [2] is race 2, while the race list counts rows from
    // 0 and has the same race in row 1.
    fixture::RaceSlots table = fixture::StandardRaceSlots();
    table[2] = {};
    return table;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void elementsAsOpened_data();
    void elementsAsOpened();
    void namesFollowTheChosenHull();
    void clearedCardNamesNoHull();
    void markupNamesAsWritten_data();
    void markupNamesAsWritten();

private:
    fixture::GameFolder game_;
};

// The order matters: the race table is written after the standard game so that it replaces the
// standard one, and both are in place before a test opens a window.
void AccessibilityTest::initTestCase() {
    formkit::InstallFontSubstitutes();
    game_.writeStandardGame();
    game_.writeRaceSlots(SlotsWithAnEmptyRace());
}

void AccessibilityTest::elementsAsOpened_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");        // its name, blanks at the ends aside
    QTest::addColumn<QString>("description"); // "-": not looked at

    // Hullcard opens on hull 45, which race 5 builds; Ships on race 1 and
    // hull 1, which race 1 builds.
    const auto button = QAccessible::Button;
    const auto graphic = QAccessible::Graphic;
    const auto text = QAccessible::StaticText;
    const auto list = QAccessible::List;
    const char* const can = "can build this hull";
    const char* const cannot = "cannot build this hull";
    // The mass in the standard game carries the hull number, 6000 + 45 = 6045, so a figure taken
    // from another hull would show up as a mismatch.
    const struct {
        const char* tag;
        const char* window;
        const char* element;
        QAccessible::Role role;
        const char* name;
        const char* description;
    } rows[] = {
        {"Hullcard close button", "Hullcard", "cmdAction(0)", button, "Close", "-"},
        {"Hullcard hull picture", "Hullcard", "imgShip", graphic, "HULL 45", "-"},
        {"Hullcard hull name", "Hullcard", "lblHull", text, "HULL 45", "-"},
        {"Hullcard mass", "Hullcard", "lblMass", text, "6045", "-"},
        {"Hullcard building race", "Hullcard", "lblRace(5)", text, "Race 5", can},
        {"Hullcard other race", "Hullcard", "lblRace(4)", text, "Race 4", cannot},
        {"Ships race list", "Ships", "lstRace", list, "Races", "-"},
        {"Ships hull list", "Ships", "lstShips", list, "Hulls the race can build", "-"},
        {"Ships first race picture", "Ships", "imgSim", graphic, "Race 1, first picture", "-"},
        {"Ships second race picture", "Ships", "imgRace", graphic, "Race 1, second picture", "-"},
        {"Ships hull picture", "Ships", "imgShip", graphic, "HULL 1", "-"},
        {"Ships hull name", "Ships", "lblHull", text, "HULL 1", "-"},
        {"Ships building race", "Ships", "lblRace(1)", text, "Race 1", can},
        {"Ships other race", "Ships", "lblRace(11)", text, "Race 11", cannot},
    };
    for (const auto& row : rows) {
        // The role goes in as an int because the value's type must match the column declared
        // above, and QFETCH asks for that same type. The plain C strings arrive as QString.
        QTest::newRow(row.tag) << row.window << row.element << static_cast<int>(row.role)
                               << row.name << row.description;
    }
}

void AccessibilityTest::elementsAsOpened() {
    QFETCH(QString, window);
    QFETCH(QString, element);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);

    // Held as a plain QWidget because the two windows are different classes; the elements are then
    // found by object name alone.
    std::unique_ptr<QWidget> form;
    if (window == QLatin1String("Ships")) {
        form = desktop::OpenShips(game_);
    } else {
        form = desktop::OpenHullcard(game_);
    }
    QAccessibleInterface* face = Accessible(desktop::Child(form.get(), element));
    QCOMPARE(static_cast<int>(face->role()), role);
    // Blanks at the ends are dropped here, so padding in a label's text does not count as a
    // difference.
    QCOMPARE(face->text(QAccessible::Name).trimmed(), name);
    if (description != QLatin1String("-")) {
        QCOMPARE(face->text(QAccessible::Description), description);
    }
}

void AccessibilityTest::namesFollowTheChosenHull() {
    const auto form = desktop::OpenShips(game_);
    // The race has to be chosen before the hull, because the hull list holds the hulls of the
    // chosen race.
    form->lstRace->setCurrentRow(4);  // race 5
    // Slot 3 is empty and gets no row, so rows 0, 1, 2, 3 stand for slots 1, 2, 4, 5.
    form->lstShips->setCurrentRow(3); // slot 5: hull 45

    QCOMPARE(Accessible(form->imgSim)->text(QAccessible::Name), "Race 5, first picture");
    QCOMPARE(Accessible(form->imgRace)->text(QAccessible::Name), "Race 5, second picture");
    QCOMPARE(Accessible(form->card().imgShip)->text(QAccessible::Name), "HULL 45");
    QCOMPARE(Accessible(form->card().lblHull)->text(QAccessible::Name).trimmed(), "HULL 45");
    // All eleven labels are checked, not just the new builder's: race 1 could build the hull shown
    // at the start, so its description must have changed back.
    for (int race = 1; race <= 11; ++race) {
        QCOMPARE(Accessible(form->card().lblRace[static_cast<std::size_t>(race)])
                     ->text(QAccessible::Description),
                 race == 5 ? "can build this hull" : "cannot build this hull");
    }
}

void AccessibilityTest::clearedCardNamesNoHull() {
    const auto form = desktop::OpenShips(game_);
    form->lstRace->setCurrentRow(1); // race 2 builds nothing
    // Confirms the premise: with an entry left in the list, the card would not have to be empty.
    QCOMPARE(form->lstShips->count(), 0);

    // The race pictures follow the race, not the hull, so they keep a name while the card's own
    // picture and hull name go empty.
    QCOMPARE(Accessible(form->imgSim)->text(QAccessible::Name), "Race 2, first picture");
    QCOMPARE(Accessible(form->card().imgShip)->text(QAccessible::Name), QString());
    // Compared without trimming, so even a leftover blank would fail here.
    QCOMPARE(Accessible(form->card().lblHull)->text(QAccessible::Name), QString());
    // Race 1 could build the opening hull, which makes its label the one that would give away a
    // description not updated on clearing.
    QCOMPARE(Accessible(form->card().lblRace[1])->text(QAccessible::Description),
             "cannot build this hull");
}

void AccessibilityTest::markupNamesAsWritten_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("entry"); // the row of a list's entry; -1 for a label
    QTest::addColumn<QString>("shown");

    // Hullcard opens on hull 45, which race 5 builds; Ships on race 1 and
    // its first hull, hull 1.
    QTest::newRow("Hullcard hull name") << "Hullcard"
                                        << "lblHull" << -1 << "<h1>R&amp;D</h1>";
    QTest::newRow("Hullcard race name") << "Hullcard"
                                        << "lblRace(5)" << -1 << "<u>Vel</u>";
    QTest::newRow("Ships hull name") << "Ships"
                                     << "lblHull" << -1 << "<b>RAVEN</b>";
    QTest::newRow("Ships race name") << "Ships"
                                     << "lblRace(1)" << -1 << "<i>Kin</i>";
    QTest::newRow("Ships race list") << "Ships"
                                     << "lstRace" << 0 << "<i>Kin</i>";
    // A list entry has a number in front of the name, so the expected text is the whole entry and
    // the markup starts in its middle.
    QTest::newRow("Ships hull list") << "Ships"
                                     << "lstShips" << 0 << "(01) <b>RAVEN</b>";
}

void AccessibilityTest::markupNamesAsWritten() {
    QFETCH(QString, window);
    QFETCH(QString, element);
    QFETCH(int, entry);
    QFETCH(QString, shown);

    fixture::GameFolder game;
    game.writeStandardGame();
    // Written over the standard hulls, and before the window opens. Hulls 1 and 45 are the ones
    // Ships and Hullcard open on, so no selection is needed.
    game.writeHulls(fixture::HullsNamed({{1, "<b>RAVEN</b>"}, {45, "<h1>R&amp;D</h1>"}}));
    fixture::RaceNames names = fixture::StandardRaceNames();
    // Short names count from 0, unlike the race table: [0] is race 1 and [4] is race 5.
    names.shortNames[0] = "<i>Kin</i>";
    names.shortNames[4] = "<u>Vel</u>";
    game.writeRaceNames(names);
    std::unique_ptr<QWidget> form;
    if (window == QLatin1String("Ships")) {
        form = desktop::OpenShips(game);
    } else {
        form = desktop::OpenHullcard(game);
    }
    form->show();
    // The drawing checks below need a window that is really on screen, so the test stops here if
    // it never gets exposed.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    // Labels and list entries need different helpers: a label is one widget, whereas an entry is a
    // row inside the list and is addressed by its number.
    if (entry < 0) {
        auto* label = desktop::Child<QLabel>(form.get(), element);
        QCOMPARE(shown::ReadAloud(label).trimmed(), shown);
        QVERIFY2(shown::DrawnAsPlainText(label), "drawn otherwise than as plain text");
    } else {
        auto* list = desktop::Child<QListWidget>(form.get(), element);
        QCOMPARE(shown::ReadAloud(list, entry).trimmed(), shown);
        const int ink = shown::InkWidth(list, entry);
        const int plain = shown::PlainTextWidth(list, entry);
        // Tags taken as markup would vanish and leave the ink much narrower than the plain text.
        // Up to 3 pixels either way are allowed: 98 against 100 passes, 60 against 100 fails.
        QVERIFY2(std::abs(ink - plain) <= 3,
                 qPrintable(QStringLiteral("the entry's ink is %1 pixels wide, its text as plain "
                                           "text %2")
                                .arg(ink)
                                .arg(plain)));
    }
}

// These tests create widgets in their own process, which needs the full QApplication this macro
// sets up.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"

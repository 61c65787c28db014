// The Ships window on test game folders: what loading shows, the ship list
// of each race, the race pictures, every way of choosing an entry, the race
// that builds nothing, failures, and the window's frame and layout.

#include "SHIPS/frmShipsList.h"
#include "SHIPS/modStartup.h"
#include "SHIPS/ship_entry.h"

#include "game_folder.h"
#include "ships_checks.h"

#include "formkit/failure.h"
#include "formkit/look.h"
#include "shipcard/show_ship.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTest>

using checks::HullName;
using checks::Reports;
using ships::frmShipsList;

namespace {

// The texts in row order, so that comparing with a list checks number, order and wording of the
// entries at once.
QStringList Entries(const QListWidget* list) {
    QStringList entries;
    for (int row = 0; row < list->count(); ++row) {
        entries.append(list->item(row)->text());
    }
    return entries;
}

// The entries a race's list must hold: for each (slot, hull), "(" + the slot
// as two digits + ") " + the hull's 30-character name.
QStringList ExpectedEntries(const QList<int>& slotNumbers, const QList<int>& hulls) {
    // Both lists must be equally long, as hulls is indexed by the length of slotNumbers. Slot 4
    // with hull 12 gives "(04) HULL 12" with blanks up to the 30 characters of the name.
    QStringList entries;
    for (qsizetype i = 0; i < slotNumbers.size(); ++i) {
        entries.append(QStringLiteral("(") +
                       QString::number(slotNumbers[i]).rightJustified(2, u'0') +
                       QStringLiteral(") ") + HullName(hulls[i]));
    }
    return entries;
}

// The card shows hull n of the standard hulls (mass 6000 + n, picture 200 + n,
// but 152 and 153 for hulls 104 and 105).
void CheckCardShows(const frmShipsList& form, int hull) {
    const shipcard::CardElements& card = form.card();
    // Hull 57 has picture 257; hulls 104 and 105 would have 304 and 305 by that rule, but have 152
    // and 153.
    const int picture = hull == 104 ? 152 : hull == 105 ? 153 : 200 + hull;
    QCOMPARE(form.CurrentHull, hull);
    QCOMPARE(card.lblHull->text(), HullName(hull));
    QCOMPARE(card.lblMass->text(), QString::number(6000 + hull));
    QCOMPARE(form.Hull.Mass, 6000 + hull);
    // Asks isHidden and not isVisible, because many tests never show the window, and a child of a
    // window that is not shown is never visible.
    QVERIFY(!card.imgShip->isHidden());
    QCOMPARE(card.lblNumber->text(), QString::number(picture));
    QCOMPARE(card.imgShip->size(),
             QSize(fixture::PictureWidth(picture), fixture::PictureHeight(picture)));
}

// A failed QCOMPARE returns only from the function it stands in, here CheckCardShows. The macro
// asks afterwards whether the test has failed and then leaves the test itself, so it fits only in
// functions returning void. The do-while makes it a single statement.
#define CHECK_CARD_SHOWS(form, hull)                                                               \
    do {                                                                                           \
        CheckCardShows(form, hull);                                                                \
        if (QTest::currentTestFailed()) {                                                          \
            return;                                                                                \
        }                                                                                          \
    } while (false)

// The number of picture n as the fixture paints it: its red is n % 256.
int PictureMark(const QLabel* box) {
    return box->pixmap().toImage().pixelColor(0, 0).red();
}

// Shows the window and waits until it takes the keyboard.
bool ShowActive(QWidget& form) {
    form.show();
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

} // namespace

// Most tests load a window on a folder of their own, choose an entry in one of the two lists and
// look at what the other parts of the form then hold. Choosing a race refills the ship list and
// puts its first hull on the card; choosing a ship changes only the card. The failure reports are
// shared by all tests through Reports, which is why init and cleanup empty them.
class ShipsWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test knows these three by name: initTestCase runs once before all tests, init and cleanup
    // around each test and each row of its data.
    void initTestCase();
    void init();
    void cleanup();

    void loadReadsBannerRacesNamesAndTable();
    void loadShowsTheFirstRacesFirstHull();
    void listHoldsTheRacesOccupiedSlots_data();
    void listHoldsTheRacesOccupiedSlots();
    void selectedEntryShowsItsSlotsHull_data();
    void selectedEntryShowsItsSlotsHull();
    void cardColoursTheRacesThatBuildTheHull();
    void racePictures_data();
    void racePictures();
    void changeOfRaceReplacesTheWholeList();
    void blankRaceNamesStillGiveElevenRaces();

    void keys_data();
    void keys();
    void tabMovesBetweenTheLists();
    void mouseClick_data();
    void mouseClick();
    void selectionWithoutCurrentRow();
    void accessibleSelection();
    void listsKeepTheirOneChoice_data();
    void listsKeepTheirOneChoice();

    void raceThatBuildsNothingClearsTheCard();
    void firstRaceBuildingNothingAtLoad();

    void failures_data();
    void failures();
    void raceNamesMissingAtStart();
    void raceNamesVanishBeforeACardChange();

    void windowFrame();
    void elementLayout_data();
    void elementLayout();
    void listColours();

private:
    // Set by tests that provoke a failure. While it is false, cleanup treats each report as an
    // error of the test.
    bool expectReports_ = false;
};

void ShipsWindowTest::initTestCase() {
    formkit::InstallFontSubstitutes();
    // From here on a failure is recorded and no dialog opens, which would keep the tests waiting
    // for an answer.
    Reports::Install();
}

void ShipsWindowTest::init() {
    // The failure state is not part of a window, so it would otherwise outlive the window and
    // reach the next test.
    Reports::Reset();
    expectReports_ = false;
}

void ShipsWindowTest::cleanup() {
    // Catches failures that a test did not look for: a test whose own checks all pass still fails
    // if anything was reported. QVERIFY2 returns at once when it fails, leaving the reports in
    // place; the reset in init then clears them for the next test.
    if (!expectReports_) {
        QVERIFY2(Reports::Messages().isEmpty(), qPrintable(Reports::Messages().join(u'\n')));
    }
    Reports::Reset();
}

void ShipsWindowTest::loadReadsBannerRacesNamesAndTable() {
    fixture::GameFolder folder;
    checks::WriteTestGame(folder);
    fixture::RaceNames names = fixture::StandardRaceNames();
    for (std::size_t i = 0; i < names.shortNames.size(); ++i) {
        // Gives "  Vo1n " to "  Vo11n "; the list must show them without the outer blanks. The
        // last one is replaced below.
        names.shortNames[i] = "  Vo" + std::to_string(i + 1) + "n "; // blanks at both ends
    }
    names.shortNames[10] = "Velo Kin"; // a blank inside stays
    folder.writeRaceNames(names);

    frmShipsList form(folder.folder());
    form.Form_Load();

    QCOMPARE(form.elements().lblCopyright->text(),
             QStringLiteral("Orbenar Version 3.5 SHIPS Display\r\n"
                            "Ship card companions, written anew in C++ and Qt\r\n"
                            "Copyright (C) 2026 the ship card team"));

    QStringList races;
    for (int i = 1; i <= 10; ++i) {
        races.append(QStringLiteral("Vo%1n").arg(i));
    }
    races.append(QStringLiteral("Velo Kin"));
    QCOMPARE(Entries(form.lstRace), races);

    // Index 0 is unused, so that a hull's number is its index.
    QVERIFY(form.HullNames[0].isEmpty());
    for (int hull = 1; hull <= 105; ++hull) {
        QCOMPARE(form.HullNames[static_cast<std::size_t>(hull)], HullName(hull));
    }
    QCOMPARE(form.HullNames[88], QStringLiteral("GUARDIAN CLASS DESTROYER      "));
    // The table is kept as read, with the -1 in race 2's slot 3. Leaving out such slots is a
    // matter of filling the list.
    QCOMPARE(form.RaceHulls.Hulls, checks::TestSlots());
    QCOMPARE(form.DataDir, folder.dataDir());
    QCOMPARE(form.BitmapDir, folder.dataDir() + "BMP/");
}

void ShipsWindowTest::loadShowsTheFirstRacesFirstHull() {
    fixture::GameFolder folder;
    fixture::RaceSlots table = checks::TestSlots();
    table[1] = {};
    table[1][3] = 64; // race 1's first listed hull is in slot 3
    table[1][17] = 29;
    checks::WriteTestGame(folder);
    // Has to follow WriteTestGame, which writes a race table of its own and would replace this
    // one.
    folder.writeRaceSlots(table);

    frmShipsList form(folder.folder());
    form.Form_Load();

    // Races count from 1 and rows from 0, so race 1 is row 0.
    QCOMPARE(form.CurrentRace, 1);
    QCOMPARE(form.lstRace->currentRow(), 0);
    // Current row and selected row are two things to Qt and can differ, so both are checked, here
    // and for the ship list.
    QCOMPARE(ships::SelectedIndex(form.lstRace), 0);
    QCOMPARE(Entries(form.lstShips), ExpectedEntries({3, 17}, {64, 29}));
    QCOMPARE(ships::SelectedIndex(form.lstShips), 0);
    CHECK_CARD_SHOWS(form, 64);
}

void ShipsWindowTest::listHoldsTheRacesOccupiedSlots_data() {
    QTest::addColumn<int>("race");
    QTest::addColumn<QList<int>>("slotNumbers");
    QTest::addColumn<QList<int>>("hulls");

    QTest::newRow("race 1, slot 3 empty") << 1 << QList<int>{1, 2, 4, 5, 6, 7, 8, 9, 10}
                                          << QList<int>{57, 61, 12, 9, 33, 70, 5, 101, 44};
    QTest::newRow("race 2, slots 1, 2 and 4; a negative slot is empty")
        << 2 << QList<int>{1, 2, 4} << QList<int>{37, 12, 88};
    QTest::newRow("race 11, slots 10 to 20")
        << 11 << QList<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}
        << QList<int>{95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105};
}

void ShipsWindowTest::listHoldsTheRacesOccupiedSlots() {
    QFETCH(int, race);
    QFETCH(QList<int>, slotNumbers);
    QFETCH(QList<int>, hulls);

    checks::LoadedTestGame game;
    auto& [folder, form] = game;
    // For race 1 this row is already current and nothing changes; that row of the data checks what
    // loading left behind.
    form.lstRace->setCurrentRow(race - 1);

    QCOMPARE(form.CurrentRace, race);
    QCOMPARE(Entries(form.lstShips), ExpectedEntries(slotNumbers, hulls));
    CHECK_CARD_SHOWS(form, hulls.first());
}

// Entries and slots drift apart after a gap. Taking the row plus one for the slot would give slot
// 3 for the third entry of race 1, where slot 4 is right.
void ShipsWindowTest::selectedEntryShowsItsSlotsHull_data() {
    QTest::addColumn<int>("race");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("entryStart");
    QTest::addColumn<int>("hull");

    QTest::newRow("race 2, third entry: slot 4") << 2 << 2 << "(04) " << 88;
    QTest::newRow("race 2, second entry: slot 2") << 2 << 1 << "(02) " << 12;
    QTest::newRow("race 1, third entry: slot 4 after the gap") << 1 << 2 << "(04) " << 12;
    QTest::newRow("race 1, last entry: slot 10") << 1 << 8 << "(10) " << 44;
    QTest::newRow("race 11, first entry: slot 10") << 11 << 0 << "(10) " << 95;
    QTest::newRow("race 11, last entry: slot 20") << 11 << 10 << "(20) " << 105;
}

void ShipsWindowTest::selectedEntryShowsItsSlotsHull() {
    QFETCH(int, race);
    QFETCH(int, row);
    QFETCH(QString, entryStart);
    QFETCH(int, hull);

    checks::LoadedTestGame game;
    auto& [folder, form] = game;
    form.lstRace->setCurrentRow(race - 1);
    if (row == 0) {
        form.lstShips->setCurrentRow(1); // so that choosing row 0 is a change
    }
    form.lstShips->setCurrentRow(row);

    // The entry's text shows the slot and the card below shows the hull, so the two together prove
    // that row, slot and hull belong to each other.
    QVERIFY(form.lstShips->item(row)->text().startsWith(entryStart));
    QCOMPARE(form.CurrentRace, race);
    CHECK_CARD_SHOWS(form, hull);
}

void ShipsWindowTest::cardColoursTheRacesThatBuildTheHull() {
    // Hull 12 is built by races 1 and 2 of the test table and by no other.
    checks::LoadedTestGame game;
    auto& [folder, form] = game;
    // Row 2 of race 1 is slot 4, which holds hull 12.
    form.lstShips->setCurrentRow(2);
    CHECK_CARD_SHOWS(form, 12);

    for (int race = 1; race <= 11; ++race) {
        // The labels are indexed by race number, from 1. Green marks a race that builds the hull
        // and grey one that does not.
        const QLabel* label = form.card().lblRace[static_cast<std::size_t>(race)];
        QCOMPARE(label->palette().color(QPalette::WindowText).rgb(),
                 race <= 2 ? qRgb(0, 255, 0) : qRgb(128, 128, 128));
    }
}

// The pairs follow no rule that could be computed: race 1 has 21 and 22, race 2 has 48 and 44.
// They are therefore written out, each in the order first, second.
void ShipsWindowTest::racePictures_data() {
    QTest::addColumn<int>("race");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");

    QTest::newRow("race 1") << 1 << 21 << 22;
    QTest::newRow("race 2") << 2 << 48 << 44;
    QTest::newRow("race 3") << 3 << 52 << 53;
    QTest::newRow("race 4") << 4 << 71 << 70;
    QTest::newRow("race 5") << 5 << 83 << 75;
    QTest::newRow("race 6") << 6 << 93 << 91;
    QTest::newRow("race 7") << 7 << 94 << 95;
    QTest::newRow("race 8") << 8 << 115 << 116;
    QTest::newRow("race 9") << 9 << 126 << 127;
    QTest::newRow("race 10") << 10 << 138 << 139;
    QTest::newRow("race 11") << 11 << 151 << 150;
}

void ShipsWindowTest::racePictures() {
    QFETCH(int, race);
    QFETCH(int, first);
    QFETCH(int, second);

    checks::LoadedTestGame game;
    auto& [folder, form] = game;
    // Come from another race, so the pictures are loaded anew for this one.
    form.lstRace->setCurrentRow(race == 2 ? 0 : 1);
    form.lstRace->setCurrentRow(race - 1);
    QCOMPARE(form.CurrentRace, race);

    // imgSim shows the first picture, imgRace the second; each box keeps its
    // top-left corner and takes its picture's size.
    QCOMPARE(PictureMark(form.imgSim), first % 256);
    QCOMPARE(form.imgSim->geometry(),
             QRect(124, 4, fixture::PictureWidth(first), fixture::PictureHeight(first)));
    QCOMPARE(PictureMark(form.imgRace), second % 256);
    QCOMPARE(form.imgRace->geometry(),
             QRect(4, 4, fixture::PictureWidth(second), fixture::PictureHeight(second)));
}

void ShipsWindowTest::changeOfRaceReplacesTheWholeList() {
    checks::LoadedTestGame game;
    auto& [folder, form] = game;
    QCOMPARE(form.lstShips->count(), 9);

    // Row 8 lies beyond race 2's three entries. The old selection must not live on in the new
    // list, which starts at its first entry again.
    form.lstShips->setCurrentRow(8); // an entry that race 2 does not have
    form.lstRace->setCurrentRow(1);
    QCOMPARE(Entries(form.lstShips), ExpectedEntries({1, 2, 4}, {37, 12, 88}));
    QCOMPARE(ships::SelectedIndex(form.lstShips), 0);

    // From three entries to eleven and back to three: nothing of the longer list may remain.
    form.lstRace->setCurrentRow(10);
    QCOMPARE(form.lstShips->count(), 11);
    form.lstRace->setCurrentRow(1);
    QCOMPARE(Entries(form.lstShips), ExpectedEntries({1, 2, 4}, {37, 12, 88}));
    CHECK_CARD_SHOWS(form, 37);
}

void ShipsWindowTest::blankRaceNamesStillGiveElevenRaces() {
    fixture::GameFolder folder;
    checks::WriteTestGame(folder);
    fixture::RaceNames names = fixture::StandardRaceNames();
    // Once trimmed, all eleven names are equal and empty. Each race must still have its own row,
    // since the row tells which race is meant.
    names.shortNames.fill(std::string(12, ' '));
    folder.writeRaceNames(names);

    frmShipsList form(folder.folder());
    form.Form_Load();

    QCOMPARE(form.lstRace->count(), 11);
    QCOMPARE(Entries(form.lstRace), QStringList(11, QString()));
    QCOMPARE(form.CurrentRace, 1);
    form.lstRace->setCurrentRow(4);
    QCOMPARE(form.CurrentRace, 5);
    // Row 4 is race 5, whose first hull is 10 * 4 + 1 = 41.
    CHECK_CARD_SHOWS(form, 41);
}

// Race, number of ships and hull are those after the key. Each row starts from the loaded window:
// race 1 with nine ships, hull 57 on the card.
void ShipsWindowTest::keys_data() {
    QTest::addColumn<bool>("inRaceList");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("race");
    QTest::addColumn<int>("shipCount");
    QTest::addColumn<int>("hull");

    // The second entry of race 1 is slot 2 with hull 61; the last one, for End, is slot 10 with
    // hull 44.
    QTest::newRow("ship list, Down: the next hull") << false << int(Qt::Key_Down) << 1 << 9 << 61;
    QTest::newRow("ship list, End: the last hull") << false << int(Qt::Key_End) << 1 << 9 << 44;
    QTest::newRow("race list, Down: race 2") << true << int(Qt::Key_Down) << 2 << 3 << 37;
    QTest::newRow("race list, End: race 11") << true << int(Qt::Key_End) << 11 << 11 << 95;
    // Races are named "Race 1" to "Race 11"; hull entries begin with "(".
    QTest::newRow("race list, R: the next race") << true << int(Qt::Key_R) << 2 << 3 << 37;
    // No entry begins with H, as the slot number in brackets comes first, so hull 57 stays.
    QTest::newRow("ship list, H: a letter moves nothing")
        << false << int(Qt::Key_H) << 1 << 9 << 57;
}

void ShipsWindowTest::tabMovesBetweenTheLists() {
    checks::LoadedTestGame game;
    auto& [folder, form] = game;
    QVERIFY(ShowActive(form));
    form.lstRace->setFocus();
    // Focus may arrive only after some events have been handled, so the check is repeated until it
    // holds or time runs out.
    QTRY_VERIFY(form.lstRace->hasFocus());

    // Tab must leave the list and not move from entry to entry within it.
    QTest::keyClick(form.lstRace, Qt::Key_Tab);
    QTRY_VERIFY(form.lstShips->hasFocus());
    QTest::keyClick(form.lstShips, Qt::Key_Tab);
    QTRY_VERIFY(form.lstRace->hasFocus());
    // Moving the focus alone chooses nothing: race and hull are still those of loading.
    QCOMPARE(form.CurrentRace, 1);
    CHECK_CARD_SHOWS(form, 57);
}

void ShipsWindowTest::keys() {
    QFETCH(bool, inRaceList);
    QFETCH(int, key);
    QFETCH(int, race);
    QFETCH(int, shipCount);
    QFETCH(int, hull);

    checks::LoadedTestGame game;
    auto& [folder, form] = game;
    // Without an active window the list would not get the focus that the key press needs.
    QVERIFY(ShowActive(form));
    QListWidget* list = inRaceList ? form.lstRace : form.lstShips;
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());

    QTest::keyClick(list, static_cast<Qt::Key>(key));

    QCOMPARE(form.CurrentRace, race);
    QCOMPARE(form.lstShips->count(), shipCount);
    CHECK_CARD_SHOWS(form, hull);
}

void ShipsWindowTest::mouseClick_data() {
    QTest::addColumn<bool>("inRaceList");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("race");
    QTest::addColumn<int>("hull");

    QTest::newRow("third hull of race 1") << false << 2 << 1 << 12;
    QTest::newRow("race 11") << true << 10 << 11 << 95;
}

void ShipsWindowTest::mouseClick() {
    QFETCH(bool, inRaceList);
    QFETCH(int, row);
    QFETCH(int, race);
    QFETCH(int, hull);

    checks::LoadedTestGame game;
    auto& [folder, form] = game;
    QVERIFY(ShowActive(form));
    QListWidget* list = inRaceList ? form.lstRace : form.lstShips;
    // Scrolling comes before the rectangle is asked for, because the rectangle is relative to the
    // viewport and moves with the scrolling.
    list->scrollToItem(list->item(row));
    const QRect itemRect = list->visualItemRect(list->item(row));
    // A centre outside the viewport would make the click miss, and the test would fail further
    // down for a reason hard to see.
    QVERIFY(list->viewport()->rect().contains(itemRect.center()));

    // Sent to the viewport, the child widget that takes a list's mouse events and whose
    // coordinates itemRect uses.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, itemRect.center());

    QCOMPARE(form.CurrentRace, race);
    CHECK_CARD_SHOWS(form, hull);
}

void ShipsWindowTest::selectionWithoutCurrentRow() {
    // Assistive technologies may select an entry without making it current.
    checks::LoadedTestGame game;
    auto& [folder, form] = game;

    // Goes to the selection model directly, past the current row. Row 3 is slot 5 with hull 9.
    form.lstShips->selectionModel()->select(form.lstShips->model()->index(3, 0),
                                            QItemSelectionModel::ClearAndSelect);
    // Shows that the two really differ here: a window that followed only the current row would
    // still have hull 57 on its card.
    QCOMPARE(form.lstShips->currentRow(), 0);
    CHECK_CARD_SHOWS(form, 9);

    form.lstRace->selectionModel()->select(form.lstRace->model()->index(1, 0),
                                           QItemSelectionModel::ClearAndSelect);
    // The same for races: race 2 is selected while row 0 stays current, and the ship list must
    // follow the selection.
    QCOMPARE(form.lstRace->currentRow(), 0);
    QCOMPARE(form.CurrentRace, 2);
    QCOMPARE(Entries(form.lstShips), ExpectedEntries({1, 2, 4}, {37, 12, 88}));
    CHECK_CARD_SHOWS(form, 37);
}

void ShipsWindowTest::accessibleSelection() {
    checks::LoadedTestGame game;
    auto& [folder, form] = game;
    QVERIFY(ShowActive(form));

    QAccessibleInterface* ships = QAccessible::queryAccessibleInterface(form.lstShips);
    // Whether a list offers this interface depends on the platform, so its absence skips the test
    // and does not fail it.
    if (ships == nullptr || ships->tableInterface() == nullptr) {
        QSKIP("no accessible table interface for the ship list on this platform");
    }
    QVERIFY(ships->tableInterface()->selectRow(4));
    // Row 4 is slot 6 with hull 33.
    CHECK_CARD_SHOWS(form, 33);

    QAccessibleInterface* entry = ships->child(6);
    QVERIFY(entry != nullptr);
    QAccessibleActionInterface* actions = entry->actionInterface();
    // A skip here ends the whole test, so the race list further down is then not tried either.
    if (actions == nullptr ||
        !actions->actionNames().contains(QAccessibleActionInterface::toggleAction())) {
        QSKIP("list entries offer no toggle action on this platform");
    }
    // The entry is not yet selected, so toggling selects it: row 6 is slot 8 with hull 5.
    actions->doAction(QAccessibleActionInterface::toggleAction());
    CHECK_CARD_SHOWS(form, 5);

    QAccessibleInterface* races = QAccessible::queryAccessibleInterface(form.lstRace);
    QVERIFY(races != nullptr && races->tableInterface() != nullptr);
    QVERIFY(races->tableInterface()->selectRow(10));
    QCOMPARE(form.CurrentRace, 11);
    CHECK_CARD_SHOWS(form, 95);
}

namespace {

// What a row of listsKeepTheirOneChoice does to one list.
enum class Gesture {
    CtrlClick,         // Ctrl+click on the entry of `row`
    CtrlSpace,         // Ctrl+Space with the entry of `row` current
    CtrlDownCtrlSpace, // Ctrl+Down from the chosen entry, then Ctrl+Space
    ClickBelowEntries, // a click on the list below its last entry
};

// Reads the selection and not the current row, since Ctrl gestures can part the two. An empty
// result or more than one row tells of a broken choice.
QList<int> SelectedRows(const QListWidget* list) {
    QList<int> rows;
    for (const QListWidgetItem* item : list->selectedItems()) {
        rows.append(list->row(item));
    }
    return rows;
}

} // namespace

void ShipsWindowTest::listsKeepTheirOneChoice_data() {
    QTest::addColumn<bool>("inRaceList");
    QTest::addColumn<Gesture>("gesture");
    // Used by CtrlClick as its target and by CtrlSpace to check the starting point. For the other
    // two gestures it only records which entry is chosen beforehand.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("chosenRow"); // the list's one selected entry afterwards
    QTest::addColumn<int>("race");
    QTest::addColumn<int>("hull");

    // Race 1 is chosen, and in its ship list the fourth entry (slot 5, hull 9).
    QTest::newRow("ships: Ctrl+click on the chosen entry")
        << false << Gesture::CtrlClick << 3 << 3 << 1 << 9;
    QTest::newRow("ships: Ctrl+Space on the chosen entry")
        << false << Gesture::CtrlSpace << 3 << 3 << 1 << 9;
    QTest::newRow("ships: Ctrl+click on another entry")
        << false << Gesture::CtrlClick << 2 << 2 << 1 << 12;
    // From row 3 to row 4, which is slot 6 with hull 33.
    QTest::newRow("ships: Ctrl+Down, Ctrl+Space")
        << false << Gesture::CtrlDownCtrlSpace << 3 << 4 << 1 << 33;
    QTest::newRow("ships: click below the entries")
        << false << Gesture::ClickBelowEntries << 3 << 3 << 1 << 9;
    // The race's ship list is not refilled when the race stays: hull 9 stays.
    QTest::newRow("races: Ctrl+click on the chosen race")
        << true << Gesture::CtrlClick << 0 << 0 << 1 << 9;
    QTest::newRow("races: Ctrl+Space on the chosen race")
        << true << Gesture::CtrlSpace << 0 << 0 << 1 << 9;
    QTest::newRow("races: Ctrl+click on race 2") << true << Gesture::CtrlClick << 1 << 1 << 2 << 37;
    QTest::newRow("races: Ctrl+Down, Ctrl+Space")
        << true << Gesture::CtrlDownCtrlSpace << 0 << 1 << 2 << 37;
}

// Checks that each list has exactly one chosen entry whatever is done to it. In a Qt list with
// single selection, Ctrl with a click or the space bar can take the choice away; here it must
// stay, or move to another entry.
void ShipsWindowTest::listsKeepTheirOneChoice() {
    QFETCH(bool, inRaceList);
    QFETCH(Gesture, gesture);
    QFETCH(int, row);
    QFETCH(int, chosenRow);
    QFETCH(int, race);
    QFETCH(int, hull);

    checks::LoadedTestGame game;
    auto& [folder, form] = game;
    QVERIFY(ShowActive(form));
    // Done for the race list's rows too: if the ship list were refilled although the race stayed,
    // its first hull, 57, would replace hull 9 and show the mistake.
    form.lstShips->setCurrentRow(3);
    CHECK_CARD_SHOWS(form, 9);
    QListWidget* list = inRaceList ? form.lstRace : form.lstShips;
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());

    const auto centreOf = [list](int entry) {
        list->scrollToItem(list->item(entry));
        return list->visualItemRect(list->item(entry)).center();
    };
    switch (gesture) {
    case Gesture::CtrlClick:
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, centreOf(row));
        break;
    case Gesture::CtrlSpace:
        // Ctrl+Space acts on the current entry, so the row of the data has to be the current one
        // already.
        QCOMPARE(list->currentRow(), row);
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        break;
    case Gesture::CtrlDownCtrlSpace:
        // Only the end counts: after both keys the next entry is the one chosen, whichever of the
        // two keys chose it.
        QTest::keyClick(list, Qt::Key_Down, Qt::ControlModifier);
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        break;
    case Gesture::ClickBelowEntries: {
        const QRect last = list->visualItemRect(list->item(list->count() - 1));
        // One entry's height below the bottom of the last entry. The two checks that follow make
        // sure that the point is inside the list and that no entry lies there; otherwise the
        // clicks would test something else.
        const QPoint below(last.center().x(), last.bottom() + last.height());
        QVERIFY2(list->viewport()->rect().contains(below), "the list has no room below");
        QVERIFY(list->itemAt(below) == nullptr);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
        // Once more with Ctrl, as Qt may treat the two clicks differently. Neither may empty the
        // selection.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, below);
        break;
    }
    }

    QCOMPARE(SelectedRows(list), QList<int>{chosenRow});
    QCOMPARE(form.CurrentRace, race);
    CHECK_CARD_SHOWS(form, hull);
}

void ShipsWindowTest::raceThatBuildsNothingClearsTheCard() {
    checks::LoadedTestGame game;
    auto& [folder, form] = game;
    form.lstShips->setCurrentRow(8); // hull 44: cloaking device, a note, figures
    const shipcard::CardElements& card = form.card();
    // Cloak and note must be on show first, or finding them gone later would prove nothing.
    QVERIFY(!card.lblCloak->isHidden());
    QVERIFY(!card.notes->text().isEmpty());

    form.lstRace->setCurrentRow(2);

    QCOMPARE(form.CurrentRace, 3);
    QCOMPARE(form.lstShips->count(), 0);
    QCOMPARE(form.CurrentHull, 0);
    // The record goes back to its default values too, so no figure of hull 44 stays behind the
    // empty labels.
    QCOMPARE(form.Hull, gamedata::HullRecord{});
    for (const QLabel* label :
         {card.lblHull, card.lblMass, card.lblCargo, card.lblFuel, card.lblEngine, card.lblTech,
          card.lblCrew, card.lblCost, card.lblEleD, card.lblEleT, card.lblEleM, card.lblBeam,
          card.lblTorp, card.notes, card.lblNumber}) {
        // Names the label that kept its text, which the loop would otherwise not tell.
        QVERIFY2(label->text().isEmpty(), qPrintable(label->objectName()));
    }
    QVERIFY(card.imgShip->isHidden());
    QVERIFY(card.lblCloak->isHidden());
    // The race names stay on the card; only the colour changes, to grey for all eleven.
    for (int race = 1; race <= 11; ++race) {
        const QLabel* label = card.lblRace[static_cast<std::size_t>(race)];
        QCOMPARE(label->palette().color(QPalette::WindowText).rgb(), qRgb(128, 128, 128));
        QCOMPARE(label->text(), QStringLiteral("Race %1").arg(race));
    }
    // The pictures of race 3 are on show all the same.
    QCOMPARE(PictureMark(form.imgSim), 52);

    form.lstRace->setCurrentRow(3);
    QCOMPARE(form.CurrentRace, 4);
    // The card must come back after having been cleared: race 4's first hull is 10 * 3 + 1 = 31.
    CHECK_CARD_SHOWS(form, 31);
    QCOMPARE(card.lblRace[4]->palette().color(QPalette::WindowText).rgb(), qRgb(0, 255, 0));
}

void ShipsWindowTest::firstRaceBuildingNothingAtLoad() {
    fixture::GameFolder folder;
    fixture::RaceSlots table = checks::TestSlots();
    table[1] = {};
    checks::WriteTestGame(folder);
    folder.writeRaceSlots(table);

    frmShipsList form(folder.folder());
    form.Form_Load();

    // A first race without ships is a valid game and not a failure, so the window loads with an
    // empty list and an empty card.
    QVERIFY(!formkit::HasFailed());
    QCOMPARE(form.CurrentRace, 1);
    QCOMPARE(form.lstShips->count(), 0);
    QCOMPARE(form.CurrentHull, 0);
    QVERIFY(form.card().lblHull->text().isEmpty());
    QVERIFY(form.card().imgShip->isHidden());
    QCOMPARE(PictureMark(form.imgSim), 21);

    form.lstRace->setCurrentRow(1);
    CHECK_CARD_SHOWS(form, 37);
}

// Each row damages one thing that only race 2 needs. badHull 0 means that the race table stays as
// it is; named is the file whose path the report must contain.
void ShipsWindowTest::failures_data() {
    QTest::addColumn<QString>("removed");
    QTest::addColumn<int>("badHull");
    QTest::addColumn<QString>("named");

    QTest::newRow("first picture of race 2 missing") << "BMP/KAV48.BMP" << 0 << "BMP/KAV48.BMP";
    QTest::newRow("second picture of race 2 missing") << "BMP/KAV44.BMP" << 0 << "BMP/KAV44.BMP";
    // Race 2's first hull is 37, so its picture is 200 + 37.
    QTest::newRow("picture of race 2's first hull missing")
        << "BMP/KAV237.BMP" << 0 << "BMP/KAV237.BMP";
    // 106 is the first number past the last hull; 32767, in the next row, is the largest that the
    // 16-bit slot can hold.
    QTest::newRow("race 2 lists hull 106") << "" << 106 << "TRUEHULL.DAT";
    QTest::newRow("race 2 lists hull 32767") << "" << 32767 << "TRUEHULL.DAT";
}

void ShipsWindowTest::failures() {
    QFETCH(QString, removed);
    QFETCH(int, badHull);
    QFETCH(QString, named);
    // Set before anything can fail, so that cleanup accepts the report.
    expectReports_ = true;

    fixture::GameFolder folder;
    checks::WriteTestGame(folder);
    if (badHull != 0) {
        fixture::RaceSlots table = checks::TestSlots();
        // Slot 7 is empty in race 2's own table, so valid slots come before the bad one.
        table[2][7] = static_cast<std::int16_t>(badHull);
        folder.writeRaceSlots(table);
    }
    frmShipsList form(folder.folder());
    form.Form_Load();
    // Race 1 is shown first, so a bad hull number in race 2 causes no report yet.
    QVERIFY(Reports::Messages().isEmpty());
    // Removed only now, after loading, so that the change to race 2 is what meets the gap.
    if (!removed.isEmpty()) {
        folder.remove(removed.toStdString());
    }

    form.lstRace->setCurrentRow(1);

    QVERIFY(formkit::HasFailed());
    // One report for one failure, even though several parts of the window change with the race.
    QCOMPARE(Reports::Messages().size(), 1);
    const QString path = QString::fromStdString(folder.pathOf(named.toStdString()));
    QVERIFY2(Reports::Messages().first().contains(path), qPrintable(Reports::Messages().first()));
    if (badHull != 0) {
        // Race 1's hulls are gone from the list before the damaged entry is reported.
        QCOMPARE(form.lstShips->count(), 0);
    }
}

// Missing while the window loads, a data file means a Ships started outside
// its game folder, and the message says so.
void ShipsWindowTest::raceNamesMissingAtStart() {
    expectReports_ = true;
    fixture::GameFolder folder;
    checks::WriteTestGame(folder);
    folder.remove("RACE.NM");

    // A window object comes back even when loading fails, but it is not shown.
    const auto form = ships::ShowMainWindow(folder.folder());

    QVERIFY(formkit::HasFailed());
    QVERIFY(!form->isVisible());
    QCOMPARE(Reports::Messages(),
             QStringList{QString::fromStdString(folder.pathOf("RACE.NM")) +
                         ": file not found; the programs read the game's files from their own "
                         "folder, so they belong in the game folder"});
}

// RACE.NM gone while Ships runs: the failure of the next card change stands
// over the new hull's name and picture number, the old picture hidden, and
// says nothing of where the program belongs, since the file was there.
void ShipsWindowTest::raceNamesVanishBeforeACardChange() {
    expectReports_ = true;
    fixture::GameFolder folder;
    checks::WriteTestGame(folder);
    const auto form = ships::ShowMainWindow(folder.folder());
    QVERIFY(form->isVisible());
    CHECK_CARD_SHOWS(*form, 57);
    // Removed once the window is up, so the next card change is the first to miss the file.
    folder.remove("RACE.NM");

    formkit::RunHandler([&] { form->lstShips->setCurrentRow(1); }); // slot 2: hull 61

    QVERIFY(formkit::HasFailed());
    QCOMPARE(Reports::Messages(),
             QStringList{QString::fromStdString(folder.pathOf("RACE.NM")) + ": file not found"});
    // The hull number, name and picture number, 200 + 61, are already those of the new hull when
    // the failure comes. The picture stays hidden, so that hull 57's is not seen beside them.
    QCOMPARE(form->CurrentHull, 61);
    QCOMPARE(form->card().lblHull->text(), HullName(61));
    QCOMPARE(form->card().lblNumber->text(), QStringLiteral("261"));
    QVERIFY(form->card().imgShip->isHidden());
}

void ShipsWindowTest::windowFrame() {
    checks::LoadedTestGame game;
    auto& [folder, form] = game;

    QCOMPARE(form.windowTitle(), QStringLiteral("Ships"));
    // The client area is 632 by 403 pixels.
    const QSize client(9480 / 15, 6045 / 15);
    QCOMPARE(form.size(), client);
    // Equal minimum and maximum sizes are what keep the window from being resized, and the missing
    // maximize button goes with them.
    QCOMPARE(form.minimumSize(), client);
    QCOMPARE(form.maximumSize(), client);
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    // The primary screen need not begin at 0, 0 when there are several, so the expected place is
    // counted from its corner.
    const QPoint origin = QGuiApplication::primaryScreen()->geometry().topLeft();
    QCOMPARE(form.geometry().topLeft(), origin + QPoint(79, 41));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Checked again after showing, as being shown may move or resize a window.
    QCOMPARE(form.geometry().topLeft(), origin + QPoint(79, 41));
    QCOMPARE(form.size(), client);
}

void ShipsWindowTest::elementLayout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("box");
    // Read only for labels; for the two lists the value has no effect.
    QTest::addColumn<bool>("wordWrap");

    QTest::newRow("lstShips") << "lstShips" << QRect(364, 4, 265, 264) << false;
    QTest::newRow("lstRace") << "lstRace" << QRect(4, 236, 97, 160) << false;
    QTest::newRow("lblDetail") << "lblDetail" << QRect(104, 320, 521, 77) << true;
}

void ShipsWindowTest::elementLayout() {
    QFETCH(QString, name);
    QFETCH(QRect, box);
    QFETCH(bool, wordWrap);

    checks::LoadedTestGame game;
    auto& [folder, form] = game;

    // Finds the element by its object name, so the form must give each element the name used in
    // the data.
    QWidget* element = form.findChild<QWidget*>(name);
    QVERIFY(element != nullptr);
    QCOMPARE(element->geometry(), box);
    if (auto* label = qobject_cast<QLabel*>(element)) {
        QCOMPARE(label->wordWrap(), wordWrap);
    }
}

void ShipsWindowTest::listColours() {
    checks::LoadedTestGame game;
    auto& [folder, form] = game;

    for (const QListWidget* list : {form.lstShips, form.lstRace}) {
        // Both groups count: a list without the focus, or in a window that is not active, must not
        // change its colours.
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            QCOMPARE(list->palette().color(group, QPalette::Base).rgb(), qRgb(0, 0, 0));
            QCOMPARE(list->palette().color(group, QPalette::Text).rgb(), qRgb(0, 255, 0));
        }
    }
}

// Starts a full widget application, which the windows, pixmaps and fonts of these tests need.
QTEST_MAIN(ShipsWindowTest)
#include "window_test.moc"

// What Hullfinder tells of itself: the filters in force when no hull
// matches and the one key that clears them, the count of chosen rows, the
// notice when Compare is asked for too many or too few, the keys overview
// (F1) that lists every key the windows take, and the choice of columns
// from the Columns menu and a heading's.

#include "formkit/look.h"
#include "hullfinder/column_widths.h"
#include "hullfinder/compare_window.h"
#include "hullfinder/filters_in_force.h"
#include "hullfinder/hull_columns.h"
#include "hullfinder/hullfinder_window.h"
#include "hullfinder/keys_overview.h"
#include "hullfinder/race_choice.h"
#include "hullfinder/short_header.h"
#include "hullfinder/sort_choice.h"

#include "game_folder.h"
#include "open_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

// QTest keeps each data row's values as metatypes, so addColumn and QFETCH take a HullFilter only
// once it is declared here. The macro has to stand at global scope, ahead of the first use of the
// type as a column.
Q_DECLARE_METATYPE(hullfinder::HullFilter)

namespace {

using hullfinder::ColumnId;
using hullfinder::HullFilter;
using hullfinder::SectionOf;

// The index is the race number itself: race 3 reads names[3]. The trailing blanks are there on
// purpose, since the expected texts "race Kelvar" and "race Last" hold only if the names are
// trimmed. Every other entry stays empty.
gamedata::RaceNameList Races() {
    gamedata::RaceNameList names{};
    names[3] = u"Kelvar      ";
    names[11] = u"Last   ";
    return names;
}

// Chooses the first `count` rows on show.
void Choose(hullfinder::HullfinderWindow& window, int count) {
    // Clearing first makes the choice exactly `count` rows, whatever was selected before. A count
    // of 3 selects rows 0 to 2; the Rows flag widens column 0 to whole rows. `count` must be at
    // least 1 and no more than the rows on show, or the lower corner is no valid index.
    QItemSelectionModel* selection = window.table()->selectionModel();
    selection->clearSelection();
    QAbstractItemModel* rows = window.table()->model();
    selection->select(QItemSelection(rows->index(0, 0), rows->index(count - 1, 0)),
                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// The first key of every shortcut on `window`, and every Alt+letter of its
// labels and buttons, as the keyboard names them.
QStringList ShortcutKeys(QWidget* window) {
    // Portable text gives the same names in every locale, so the results can be compared with the
    // keys spelled out in the overview's entries.
    QStringList keys;
    for (const QShortcut* shortcut : window->findChildren<QShortcut*>()) {
        keys << shortcut->key().toString(QKeySequence::PortableText);
    }
    QStringList marked;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // A letter marked in a label acts as a key only when the label has a buddy to hand the
        // focus to; other labels would add keys that do nothing.
        if (label->buddy() != nullptr) {
            marked << label->text();
        }
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        marked << button->text();
    }
    for (const QString& text : marked) {
        // A text such as "&Open" gives Alt+O; one without a marked letter gives an empty sequence
        // and is passed over.
        const QKeySequence mnemonic = QKeySequence::mnemonic(text);
        if (!mnemonic.isEmpty()) {
            keys << mnemonic.toString(QKeySequence::PortableText);
        }
    }
    return keys;
}

} // namespace

// The tests share one game folder, written once before the first of them, and each opens its own
// window on it, so no filter, selection or hidden column carries over. A test that needs other
// hulls writes a folder of its own rather than change the shared one. A slot ending in _data fills
// the rows for the slot of the same name.
class NoticesTest : public QObject {
    Q_OBJECT

    fixture::GameFolder game_;

private slots:
    // QTest runs this slot by its name, once, before all the others.
    void initTestCase();
    void filtersInForce_data();
    void filtersInForce();
    void noMatchText_data();
    void noMatchText();
    void emptyResultSaysSoAndOneKeyClears();
    void chosenRowsCounted();
    void compareOutsideItsRangeSaysSo_data();
    void compareOutsideItsRangeSaysSo();
    void keysOverviewListsEveryKey();
    void columnsMenuHidesAndShows();
    void headingMenuHidesItsColumn();
    void columnsMenuByKeyboard();
    void nameKeepsWholeNamesOnANarrowTable();
};

void NoticesTest::initTestCase() {
    formkit::InstallFontSubstitutes();
    game_.writeStandardGame("bmp");
}

void NoticesTest::filtersInForce_data() {
    QTest::addColumn<HullFilter>("filter");
    QTest::addColumn<QStringList>("inForce");
    HullFilter none;
    // 10 is the highest tech level that filtersInForce() passes, so this limit keeps nothing out
    // and must not be listed.
    none.techUpTo = 10;
    QTest::newRow("nothing kept out") << none << QStringList();
    HullFilter blanks = none;
    blanks.search = QStringLiteral("   ");
    QTest::newRow("blanks search nothing") << blanks << QStringList();
    HullFilter all;
    // The blanks around the word must not show up between the quotes of the expected text.
    all.search = QStringLiteral(" kes ");
    all.races = {3};
    all.cloakOnly = true;
    all.techUpTo = 4;
    QTest::newRow("every filter, in the controls' order")
        << all
        << QStringList{"search \u201ckes\u201d", "race Kelvar", "cloaking device only",
                       "tech level up to 4"};
    // Race 11 is the highest number named in Races(), so this row would catch a lookup that is off
    // by one or stops short.
    HullFilter last = none;
    last.races = {11};
    QTest::newRow("race 11") << last << QStringList{"race Last"};
    HullFilter beyond = none;
    beyond.techUpTo = 12;
    QTest::newRow("tech at or above the highest keeps all") << beyond << QStringList();
}

void NoticesTest::filtersInForce() {
    QFETCH(HullFilter, filter);
    QFETCH(QStringList, inForce);
    // The last argument is the highest tech level in the game: a limit of 4 is in force against
    // it, while 10 and 12 are not.
    QCOMPARE(hullfinder::FiltersInForce(filter, Races(), 10), inForce);
}

void NoticesTest::noMatchText_data() {
    QTest::addColumn<QStringList>("inForce");
    QTest::addColumn<QString>("text");
    // With no filter to name, the sentence ends at "matches" with no colon. The plain literals
    // become QStrings as they are streamed, which fits the column's type.
    QTest::newRow("none") << QStringList()
                          << "No hull matches. Ctrl+Shift+Backspace clears every filter.";
    QTest::newRow("two") << QStringList{"search \u201cx\u201d", "cloaking device only"}
                         << "No hull matches: search \u201cx\u201d; cloaking device only. "
                            "Ctrl+Shift+Backspace clears every filter.";
}

void NoticesTest::noMatchText() {
    QFETCH(QStringList, inForce);
    QFETCH(QString, text);
    QCOMPARE(hullfinder::NoMatchText(inForce), text);
}

void NoticesTest::emptyResultSaysSoAndOneKeyClears() {
    // The window has to be active, because shortcuts fire only in the active window and this test
    // ends with one.
    const auto window = OpenActiveWindow(game_.folder());
    QVERIFY(window != nullptr);
    QVERIFY(!window->emptyNotice()->isVisible());
    // The controls are set in the order race, tech level, search, yet the notice below names
    // search first: its order is fixed and doesn't follow the order of the changes.
    window->races()->setRaces({2});
    window->techUpTo()->setValue(3);
    window->search()->setText(QStringLiteral("no such hull"));
    // Nothing waits here, so the filter must be applied within the setters' own calls.
    QCOMPARE(window->table()->model()->rowCount(), 0);
    QVERIFY(window->emptyNotice()->isVisible());
    // The standard game's race 2 is "Race 2"; its tech levels run 1 to 10.
    QCOMPARE(window->emptyNotice()->text(),
             QStringLiteral("No hull matches: search \u201cno such hull\u201d; race Race 2; "
                            "tech level up to 3. Ctrl+Shift+Backspace clears every filter."));
    // The result is already empty and stays so; the notice must still be written anew when only
    // the filters change. The semicolons on both sides show that the new entry lands between the
    // race and the tech level.
    window->cloakOnly()->setChecked(true);
    QVERIFY(window->emptyNotice()->text().contains(QStringLiteral("; cloaking device only;")));

    QTest::keyClick(window.get(), Qt::Key_Backspace, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window->search()->text(), QString());
    QVERIFY(window->races()->races().empty());
    QVERIFY(!window->cloakOnly()->isChecked());
    // Clearing sets the tech limit to the highest level, 10, which is the value that keeps all
    // hulls in.
    QCOMPARE(window->techUpTo()->value(), 10);
    QCOMPARE(window->table()->model()->rowCount(), 105);
    QCOMPARE(window->count()->text(), QStringLiteral("105 of 105 hulls"));
    QVERIFY(!window->emptyNotice()->isVisible());
}

void NoticesTest::chosenRowsCounted() {
    const auto window = OpenWindow(game_.folder());
    Choose(*window, 3);
    // The count is of rows, not cells, though Choose() selects every cell of the three rows.
    QCOMPARE(window->chosenCount()->text(), QStringLiteral("3 chosen"));
    window->table()->selectionModel()->clearSelection();
    QCOMPARE(window->chosenCount()->text(), QStringLiteral("none chosen"));
}

void NoticesTest::compareOutsideItsRangeSaysSo_data() {
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("notice");
    // 9 and 1 lie just outside the range of 2 to 8, one on each side. They also cover both
    // wordings, "are chosen: choose fewer" and "is chosen: choose more".
    QTest::newRow("nine") << 9 << "Compare takes 2 to 8 hulls, and 9 are chosen: choose fewer.";
    QTest::newRow("one") << 1 << "Compare takes 2 to 8 hulls, and 1 is chosen: choose more.";
}

void NoticesTest::compareOutsideItsRangeSaysSo() {
    QFETCH(int, chosen);
    QFETCH(QString, notice);
    const auto window = OpenActiveWindow(game_.folder());
    QVERIFY(window != nullptr);
    Choose(*window, chosen);
    // Choosing too many or too few rows is no mistake in itself: the notice comes only when
    // Compare is asked for.
    QVERIFY(!window->notice()->isVisible());
    QTest::keyClick(window.get(), Qt::Key_Return, Qt::ControlModifier);
    // The pointer is null until a comparison has been opened, so this shows that none was made,
    // not merely that none is visible.
    QVERIFY(window->compareWindow() == nullptr);
    QVERIFY(window->notice()->isVisible());
    QCOMPARE(window->notice()->text(), notice);
}

void NoticesTest::keysOverviewListsEveryKey() {
    const auto window = OpenActiveWindow(game_.folder());
    QVERIFY(window != nullptr);
    // The compare window's keys too.
    Choose(*window, 2);
    // Two rows are the fewest Compare takes. The compare window must have been opened once for its
    // shortcuts to exist and be gathered below.
    window->compareSelected();
    QVERIFY(window->compareWindow() != nullptr);
    // Closing must only hide the window: ShortcutKeys() still reads its children further down. It
    // is closed so that the main window can be active again and receive F1.
    window->compareWindow()->close();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    QTest::keyClick(window.get(), Qt::Key_F1);
    hullfinder::KeysOverview* overview = window->keysOverview();
    QVERIFY(overview != nullptr);
    QTRY_VERIFY(overview->isVisible());
    QCOMPARE(overview->windowTitle(), QStringLiteral("Hullfinder keys"));
    const QString text = overview->text()->toPlainText();
    // Every key a window takes is an entry of the overview, and every entry
    // is on show.
    QStringList listed;
    for (const auto& entries : {hullfinder::WindowKeys(), hullfinder::CompareKeys()}) {
        for (const hullfinder::KeyHelp& entry : entries) {
            // An entry may hold several keys joined by ", ", so it is split here to let each key
            // be looked up alone, while the check on the shown text takes the entry whole.
            listed << entry.keys.split(QStringLiteral(", "));
            QVERIFY2(text.contains(entry.keys) && text.contains(entry.does),
                     qPrintable(entry.keys + QStringLiteral(" is not on show")));
        }
    }
    const QStringList keys = ShortcutKeys(window.get()) + ShortcutKeys(window->compareWindow());
    // Without a lower bound, the loop below would pass on an empty list if the gathering of keys
    // ever broke.
    QVERIFY(keys.size() >= 12);
    // The check runs one way: each shortcut must be listed, but the overview may also list keys
    // that belong to no shortcut or marked letter.
    for (const QString& key : keys) {
        QVERIFY2(listed.contains(key), qPrintable(key + QStringLiteral(" is not in the overview")));
    }
    QVERIFY(text.contains(QStringLiteral("\u25b2 marks the highest value and \u25bc the lowest")));
    QVERIFY(text.contains(QStringLiteral("The choice lasts until Hullfinder ends")));
    // The search's syntax, and the second sort key.
    for (const char* syntax : {"cargo>=200", "tech 3-6", "builders=1", "cost/cargo",
                               "that hull number", "Shift+click on another heading"}) {
        QVERIFY2(text.contains(QLatin1String(syntax)), syntax);
    }
    // A screen reader reads it as text, line by line.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(overview->text());
    QVERIFY(accessible != nullptr);
    QAccessibleTextInterface* readable = accessible->textInterface();
    QVERIFY(readable != nullptr);
    QVERIFY(readable->text(0, readable->characterCount()).contains(QStringLiteral("Ctrl+S")));

    QApplication::setActiveWindow(overview);
    QVERIFY(QTest::qWaitForWindowActive(overview));
    // Escape goes to the text widget, which would have the focus while someone reads, so it has to
    // close the window from there too.
    QTest::keyClick(overview->text(), Qt::Key_Escape);
    QTRY_VERIFY(!overview->isVisible());
}

void NoticesTest::columnsMenuHidesAndShows() {
    const auto window = OpenWindow(game_.folder());
    QMenu* menu = window->columnsMenu();
    // Sending the signal by hand fills the menu without opening it, so no popup has to be shown or
    // closed.
    QMetaObject::invokeMethod(menu, "aboutToShow");
    const QList<QAction*> actions = menu->actions();
    // One entry per column, then "Show every column".
    QCOMPARE(actions.size(), static_cast<int>(hullfinder::TableColumns().size()) + 2);
    // The column entries come first and in section order, so a column's section number is also the
    // index of its entry.
    QCOMPARE(actions.at(SectionOf(ColumnId::Mass))->text(), QStringLiteral("Mass"));
    QVERIFY(!actions.at(SectionOf(ColumnId::Name))->isEnabled());
    actions.at(SectionOf(ColumnId::Mass))->trigger();
    QVERIFY(window->table()->isColumnHidden(SectionOf(ColumnId::Mass)));
    actions.at(SectionOf(ColumnId::Cargo))->trigger();
    QVERIFY(window->table()->isColumnHidden(SectionOf(ColumnId::Cargo)));
    // Name stays, whatever asks.
    window->setColumnShown(ColumnId::Name, false);
    // This call went past the menu, where the Name entry is disabled, so the window itself must
    // refuse to hide the column.
    QVERIFY(!window->table()->isColumnHidden(SectionOf(ColumnId::Name)));
    // Filled afresh, the menu shows what is hidden.
    QMetaObject::invokeMethod(menu, "aboutToShow");
    // The entries are fetched again rather than taken from `actions`, which was read before the
    // refill. A check mark means the column is shown.
    QVERIFY(!menu->actions().at(SectionOf(ColumnId::Mass))->isChecked());
    QVERIFY(menu->actions().at(SectionOf(ColumnId::Fuel))->isChecked());
    menu->actions().last()->trigger();
    for (int section = 0; section < window->table()->model()->columnCount(); ++section) {
        QVERIFY(!window->table()->isColumnHidden(section));
    }
}

void NoticesTest::headingMenuHidesItsColumn() {
    const auto window = OpenWindow(game_.folder());
    QHeaderView* header = window->table()->horizontalHeader();
    const int fuel = SectionOf(ColumnId::Fuel);
    // The middle of the Fuel heading, in the header's viewport coordinates, which is where a right
    // click would report its position.
    const QPoint onFuel(header->sectionViewportPosition(fuel) + header->sectionSize(fuel) / 2,
                        header->height() / 2);
    emit header->customContextMenuRequested(onFuel);
    QMenu* menu = window->columnsMenu();
    // The handler must return with the menu still open; one that blocked until the menu closed
    // would hold the test at the emit above.
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("Hide \u201cFuel\u201d"));
    menu->actions().first()->trigger();
    // Triggering an action from code doesn't close the menu. Left open, it would let the
    // visibility check for the Name heading pass on this first showing.
    menu->close();
    QVERIFY(window->table()->isColumnHidden(fuel));
    // On the Name heading: no entry to hide it.
    const int name = SectionOf(ColumnId::Name);
    emit header->customContextMenuRequested(
        QPoint(header->sectionViewportPosition(name) + 2, header->height() / 2));
    QTRY_VERIFY(menu->isVisible());
    // Hull's is the first of the column entries, so finding it at the top shows that no "Hide"
    // entry precedes it.
    QCOMPARE(menu->actions().first()->text(), hullfinder::Heading(ColumnId::Hull));
    menu->close();
}

void NoticesTest::columnsMenuByKeyboard() {
    const auto window = OpenActiveWindow(game_.folder());
    QVERIFY(window != nullptr);
    // Alt+O opens the menu, which runs until closed: the keys within it
    // come while it runs.
    QMenu* menu = window->columnsMenu();
    // The timer must be set before Alt+O is sent, as that call doesn't return until the menu
    // closes. At 0 ms it fires once the menu's own event loop runs. Down then moves to the first
    // entry, Hull, and Return triggers it.
    QTimer::singleShot(0, menu, [menu] {
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::keyClick(window.get(), Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(window->table()->isColumnHidden(SectionOf(ColumnId::Hull)));
    QVERIFY(!menu->isVisible());
    // The current cell was in the hidden column; the keys still move from
    // it.
    window->table()->setFocus();
    // Shift+Down extends the choice from the current row to the next, giving 2 rows. That works
    // only if the current cell has been kept in its row and moved to a column still shown.
    QTest::keyClick(window->table(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(window->chosenCount()->text(), QStringLiteral("2 chosen"));
    QVERIFY(!window->table()->isColumnHidden(window->table()->currentIndex().column()));
}

void NoticesTest::nameKeepsWholeNamesOnANarrowTable() {
    // A name of 20 letters, and one longer, at the opening size: beside the
    // card the special note is at its narrowest, its heading whole with the
    // sort mark. Two columns hidden free room that the long texts' shares
    // alone would not give Name enough of; Special and Builders give way for
    // the 20 letters.
    fixture::GameFolder game;
    game.writeStandardGame("bmp");
    // This replaces the standard hulls, which is why the test has its own folder. Only the
    // 20-letter name has to fit; the longer one, of 38 characters, is there to ask for more room
    // than that.
    game.writeHulls(fixture::HullsNamed(
        {{7, "KESTREL CLASS SCOUTS"}, {8, "A NAME OF FAR MORE THAN TWENTY LETTERS"}}));
    auto window = std::make_unique<hullfinder::HullfinderWindow>(game.folder());
    window->load();
    // The size is set before the window is shown, so the widths checked below are those laid out
    // for 1366 by 720.
    window->resize(1366, 720);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QTableView* table = window->table();
    const int name = SectionOf(ColumnId::Name);
    const int special = SectionOf(ColumnId::Special);
    const QHeaderView& header = *table->horizontalHeader();
    // This first pins Special at its least width, its heading plus the sort mark, so that the
    // hidden columns' room is what the later checks measure.
    QCOMPARE(table->columnWidth(special),
             hullfinder::HeadingWidth(header, QStringLiteral("Special")) +
                 hullfinder::SortMarkWidth(header));
    window->setColumnShown(ColumnId::Tubes, false);
    window->setColumnShown(ColumnId::Bays, false);
    // The icon shares the cell with the name, so its width counts towards the room needed.
    const int whole =
        table->fontMetrics().horizontalAdvance(QStringLiteral("KESTREL CLASS SCOUTS")) +
        table->iconSize().width();
    QVERIFY2(table->columnWidth(name) >= whole,
             qPrintable(QStringLiteral("%1 < %2").arg(table->columnWidth(name)).arg(whole)));
    // Name took more than its share: twice the special note's.
    QVERIFY2(table->columnWidth(name) > 2 * table->columnWidth(special),
             qPrintable(QStringLiteral("%1, %2")
                            .arg(table->columnWidth(name))
                            .arg(table->columnWidth(special))));
}

// Supplies main() with a QApplication, which the widgets need, and runs the slots in the order
// they are declared.
QTEST_MAIN(NoticesTest)
#include "notices_test.moc"

// Hullfinder by keyboard and screen reader: Tab walks the controls in the
// order they stand, each has an accessible name, and the table's rows and
// cells are there for an assistive technology as the screen shows them.

#include "formkit/look.h"
#include "hullfinder/hullfinder_window.h"
#include "hullfinder/race_choice.h"
#include "hullfinder/sort_choice.h"

#include "game_folder.h"
#include "open_window.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

namespace {

// Drives a real Hullfinder window through key presses and through Qt's accessibility interfaces,
// the way a keyboard user and a screen reader meet it. The game folder in game_ is written once,
// by initTestCase(), which QTest calls before the other slots; each test then opens a window of
// its own on it. This helper gives an empty name for an object without an accessible interface, so
// a comparison fails there rather than the program crashing.
QString AccessibleName(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible == nullptr ? QString() : accessible->text(QAccessible::Name);
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

    fixture::GameFolder game_;

private slots:
    void initTestCase();
    void tabWalksTheControlsInOrder();
    void everyControlHasAName();
    void tableCellsReadAsShown();
};

void KeyboardTest::initTestCase() {
    formkit::InstallFontSubstitutes();
    game_.writeStandardGame("bmp");
}

void KeyboardTest::tabWalksTheControlsInOrder() {
    // The window must be the active one: the key presses below go to QApplication::focusWidget(),
    // which is null while no widget of the application has the focus.
    const auto window = OpenActiveWindow(game_.folder());
    QVERIFY(window != nullptr);
    // Two rows chosen, so that Compare takes the focus too.
    QItemSelectionModel* selection = window->table()->selectionModel();
    // Select adds to the rows already chosen instead of replacing them, and Rows widens the one
    // cell to its whole row.
    selection->select(window->table()->model()->index(1, 0),
                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Tab passes over a disabled widget, so without this check a disabled button would show up
    // below only as a wrong order.
    QVERIFY(window->compareButton()->isEnabled());
    // The walk starts here and the list ends here as well, which proves that Tab leads from the
    // table round to the first control.
    window->search()->setFocus();
    const QList<QWidget*> order = {window->races()->list(),
                                   window->races()->match(),
                                   window->cloakOnly(),
                                   window->techUpTo(),
                                   window->compareButton(),
                                   window->columnsButton(),
                                   window->sortChoice()->firstColumn(),
                                   window->sortChoice()->firstOrder(),
                                   window->sortChoice()->secondColumn(),
                                   window->table(),
                                   window->search()};
    for (QWidget* next : order) {
        // Each press goes to the widget that holds the focus at that moment, so a control that
        // swallows Tab fails at its own step.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // From the search, where the loop ended, one step back must reach the control before it in the
    // circle.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), window->table());
}

void KeyboardTest::everyControlHasAName() {
    const auto window = OpenWindow(game_.folder());
    QCOMPARE(AccessibleName(window->table()), QStringLiteral("Hulls"));
    QCOMPARE(AccessibleName(window->search()), QStringLiteral("Search"));
    // The races' list is named "Races" (a list's interface tells of no
    // label); the choice of any or all is labelled "Built by".
    const auto labelsOf = [](QWidget* widget) {
        QStringList labels;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        // Each relation pairs another object's interface with its role; asking for Label gives the
        // objects that label this widget. Comparing the whole list below also proves that there is
        // just one label.
        for (const auto& [label, relation] : accessible->relations(QAccessible::Label)) {
            labels << label->text(QAccessible::Name);
        }
        return labels;
    };
    QCOMPARE(AccessibleName(window->races()->list()), QStringLiteral("Races"));
    QCOMPARE(labelsOf(window->races()->match()), QStringList{QStringLiteral("Built by")});
    QCOMPARE(labelsOf(window->sortChoice()->firstColumn()), QStringList{QStringLiteral("Sort by")});
    QCOMPARE(AccessibleName(window->searchProblem()), QStringLiteral("Search not understood"));
    QCOMPARE(AccessibleName(window->cloakOnly()), QStringLiteral("Cloaking device only"));
    QCOMPARE(AccessibleName(window->techUpTo()), QStringLiteral("Tech level up to"));
    QCOMPARE(AccessibleName(window->compareButton()), QStringLiteral("Compare"));
}

void KeyboardTest::tableCellsReadAsShown() {
    const auto window = OpenWindow(game_.folder());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window->table());
    QVERIFY(accessible != nullptr);
    // Null for an interface that does not present itself as a table, hence the check before its
    // cells are read.
    QAccessibleTableInterface* table = accessible->tableInterface();
    QVERIFY(table != nullptr);
    // One row for each of the 105 hulls and one column for each of the model's 21 sections, with
    // no header counted as a row.
    QCOMPARE(table->rowCount(), 105);
    QCOMPARE(table->columnCount(), 21);
    // Row 34 (hull 34): its name and its mass.
    QCOMPARE(table->cellAt(33, 1)->text(QAccessible::Name), QStringLiteral("HULL 34"));
    // Rows count from 0, so 33 is hull 34, whose mass in the standard game is 6000 + 34.
    QCOMPARE(table->cellAt(33, 2)->text(QAccessible::Name), QStringLiteral("6034"));
    // A shortened heading reads in full.
    QCOMPARE(table->columnDescription(9), QStringLiteral("Duranium"));
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"

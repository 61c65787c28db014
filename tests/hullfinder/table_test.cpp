// Hullfinder's table: every column sorts by its own value (text folded, so
// `alpha` and `Élan` come before `ZETA`), the long texts are whole in their
// tool tips, figures stand to the right; and in the window, a hull is always
// current while rows are on show, the first one on show when the filters hid
// the last.

#include "hullfinder/hull_filter_proxy.h"
#include "hullfinder/hull_list_model.h"
#include "hullfinder/hullfinder_window.h"
#include "hullfinder/race_choice.h"

#include "game_folder.h"
#include "open_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTextDocumentFragment>

Q_DECLARE_METATYPE(shipcard::ColumnId)

namespace {

using Column = shipcard::ColumnId;

struct Figures {
    std::int16_t mass, cargo, fuel, engines, tech, crew, cost, duranium, tritanium, molybdenum,
        beams, tubes, bays;
};

// Four hulls whose every column puts them in another order.
std::vector<shipcard::CardContent> FourHulls() {
    const char* names[] = {"ZETA", "alpha", "\u00c9lan", "beta"};
    const char* notes[] = {"quick", "Armoured", "\u00c9CLAT", ""};
    const Figures figures[] = {
        {10, 20, 30, 4, 2, 1, 2, 4, 3, 2, 1, 3, 1},
        {40, 10, 40, 3, 4, 3, 4, 2, 4, 3, 4, 2, 2},
        {20, 40, 10, 2, 3, 4, 1, 1, 2, 1, 3, 4, 4},
        {30, 30, 20, 1, 1, 2, 3, 3, 1, 4, 2, 1, 3},
    };
    // Hull 1 built by two races, hull 2 by none, hull 3 by one, hull 4 by
    // three: races 1 to 3, named "Race A" to "Race C".
    const int builders[] = {2, 0, 1, 3};
    std::vector<shipcard::CardContent> cards;
    for (int i = 0; i < 4; ++i) {
        shipcard::CardContent card;
        card.hull = static_cast<std::int16_t>(i + 1);
        card.name = QString::fromUtf8(names[i]);
        card.note = QString::fromUtf8(notes[i]);
        const Figures& f = figures[i];
        card.mass = f.mass;
        card.cargo = f.cargo;
        card.fuel = f.fuel;
        card.engines = f.engines;
        card.tech = f.tech;
        card.crew = f.crew;
        card.cost = f.cost;
        card.duranium = f.duranium;
        card.tritanium = f.tritanium;
        card.molybdenum = f.molybdenum;
        card.beams = f.beams;
        card.tubes = f.tubes;
        card.bays = f.bays;
        card.cloak = i == 0 || i == 2;
        for (int race = 1; race <= 3; ++race) {
            card.races[static_cast<std::size_t>(race)].name =
                QStringLiteral("Race ") + QChar(u'A' + race - 1);
        }
        for (int race = 1; race <= builders[i]; ++race) {
            card.races[static_cast<std::size_t>(race)].canBuild = true;
        }
        cards.push_back(std::move(card));
    }
    return cards;
}

} // namespace

class TableTest : public QObject {
    Q_OBJECT

private slots:
    void sortsByItsOwnValue_data();
    void sortsByItsOwnValue();
    void longTextsWholeInToolTips_data();
    void longTextsWholeInToolTips();
    void figuresStandRight();
    void rolesReadTogetherAreTheRowsOnShow();
    void aHullIsCurrentWhileRowsAreOnShow();
};

void TableTest::sortsByItsOwnValue_data() {
    QTest::addColumn<Column>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QList<int>>("hulls");
    const Qt::SortOrder up = Qt::AscendingOrder;
    QTest::newRow("hull") << Column::Hull << up << QList<int>{1, 2, 3, 4};
    // alpha, beta, Élan, ZETA: letter case and accents do not count.
    QTest::newRow("name") << Column::Name << up << QList<int>{2, 4, 3, 1};
    QTest::newRow("name, down") << Column::Name << Qt::DescendingOrder << QList<int>{1, 3, 4, 2};
    QTest::newRow("mass") << Column::Mass << up << QList<int>{1, 3, 4, 2};
    QTest::newRow("cargo") << Column::Cargo << up << QList<int>{2, 1, 4, 3};
    QTest::newRow("fuel") << Column::Fuel << up << QList<int>{3, 4, 1, 2};
    QTest::newRow("engines") << Column::Engines << up << QList<int>{4, 3, 2, 1};
    QTest::newRow("tech") << Column::Tech << up << QList<int>{4, 1, 3, 2};
    QTest::newRow("crew") << Column::Crew << up << QList<int>{1, 4, 2, 3};
    QTest::newRow("cost") << Column::Cost << up << QList<int>{3, 1, 4, 2};
    QTest::newRow("duranium") << Column::Duranium << up << QList<int>{3, 2, 4, 1};
    QTest::newRow("tritanium") << Column::Tritanium << up << QList<int>{4, 3, 1, 2};
    QTest::newRow("molybdenum") << Column::Molybdenum << up << QList<int>{3, 1, 2, 4};
    QTest::newRow("beams") << Column::Beams << up << QList<int>{1, 4, 3, 2};
    QTest::newRow("tubes") << Column::Tubes << up << QList<int>{4, 2, 1, 3};
    QTest::newRow("bays") << Column::Bays << up << QList<int>{1, 2, 4, 3};
    // Without a cloaking device first, each group in hull order.
    QTest::newRow("cloak") << Column::Cloak << up << QList<int>{2, 4, 1, 3};
    // None, armoured, Éclat, quick.
    QTest::newRow("special") << Column::Special << up << QList<int>{4, 2, 3, 1};
    // By how many races build the hull: none, one, two, three.
    QTest::newRow("builders") << Column::Builders << up << QList<int>{2, 3, 1, 4};
}

void TableTest::sortsByItsOwnValue() {
    QFETCH(Column, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QList<int>, hulls);
    hullfinder::HullListModel model({});
    model.setCards(FourHulls());
    hullfinder::HullFilterProxy proxy(&model);
    proxy.sort(hullfinder::SectionOf(column), order);
    QList<int> shown;
    for (int row = 0; row < proxy.rowCount(); ++row) {
        shown << proxy.index(row, 0).data(hullfinder::HullListModel::kHullRole).toInt();
    }
    QCOMPARE(shown, hulls);
}

void TableTest::longTextsWholeInToolTips_data() {
    QTest::addColumn<Column>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("name") << Column::Name << 2 << QStringLiteral("\u00c9lan");
    QTest::newRow("special") << Column::Special << 1 << QStringLiteral("Armoured");
    QTest::newRow("builders") << Column::Builders << 3 << QStringLiteral("Race A, Race B, Race C");
    QTest::newRow("figure: none") << Column::Mass << 0 << QString();
}

void TableTest::longTextsWholeInToolTips() {
    QFETCH(Column, column);
    QFETCH(int, row);
    QFETCH(QString, toolTip);
    hullfinder::HullListModel model({});
    model.setCards(FourHulls());
    // The tool tip is the text as written, given as escaped rich text.
    const QString tip =
        model.index(row, hullfinder::SectionOf(column)).data(Qt::ToolTipRole).toString();
    QCOMPARE(QTextDocumentFragment::fromHtml(tip).toPlainText(), toolTip);
}

void TableTest::figuresStandRight() {
    hullfinder::HullListModel model({});
    model.setCards(FourHulls());
    const std::vector<Column>& columns = hullfinder::TableColumns();
    for (int section = 0; section < static_cast<int>(columns.size()); ++section) {
        const Column column = columns[static_cast<std::size_t>(section)];
        const auto alignment =
            model.index(0, section).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
        const bool right = (alignment & Qt::AlignRight) != 0;
        const bool figure = column != Column::Name && column != Column::Cloak &&
                            column != Column::Special && column != Column::Builders;
        QVERIFY2(right == figure, qPrintable(hullfinder::Heading(column)));
    }
}

// A cell's roles read together, as the table's delegate reads them, are
// those of the hull in that row as sorted and filtered, each as read alone.
void TableTest::rolesReadTogetherAreTheRowsOnShow() {
    hullfinder::HullListModel model({});
    model.setCards(FourHulls());
    hullfinder::HullFilterProxy proxy(&model);
    hullfinder::HullFilter filter;
    filter.techUpTo = 3; // alpha, of tech level 4, is not on show
    proxy.setFilter(filter);
    proxy.sort(hullfinder::SectionOf(Column::Mass), Qt::DescendingOrder);
    const std::vector<int> roles = {Qt::DisplayRole,
                                    Qt::DecorationRole,
                                    Qt::TextAlignmentRole,
                                    Qt::ToolTipRole,
                                    Qt::AccessibleTextRole,
                                    hullfinder::HullListModel::kHullRole,
                                    hullfinder::HullListModel::kSortRole};
    QStringList names;
    for (int row = 0; row < proxy.rowCount(); ++row) {
        for (int section = 0; section < proxy.columnCount(); ++section) {
            const QModelIndex cell = proxy.index(row, section);
            std::vector<QModelRoleData> together(roles.begin(), roles.end());
            cell.multiData(together);
            for (std::size_t i = 0; i < roles.size(); ++i) {
                QCOMPARE(together[i].data(), cell.data(roles[i]));
            }
        }
        QModelRoleData name(Qt::DisplayRole);
        proxy.index(row, hullfinder::SectionOf(Column::Name)).multiData(name);
        names << name.data().toString();
    }
    // Of mass 30, 20 and 10.
    QCOMPARE(names, (QStringList{QStringLiteral("beta"), QString::fromUtf8("\u00c9lan"),
                                 QStringLiteral("ZETA")}));
}

void TableTest::aHullIsCurrentWhileRowsAreOnShow() {
    fixture::GameFolder game;
    game.writeStandardGame();
    const auto window = OpenWindow(game.folder());
    window->table()->setCurrentIndex(window->table()->model()->index(49, 0));
    QCOMPARE(window->currentHull(), 50);
    // Race 3 builds 21, 22 and 24 to 30: hull 50 goes, the first row on show
    // comes.
    window->races()->setRaces({3});
    QCOMPARE(window->currentHull(), 21);
    QCOMPARE(window->card().lblMass->text(), QStringLiteral("6021"));
    // No row at all, then all of race 3 again.
    window->search()->setText(QStringLiteral("no such hull"));
    QCOMPARE(window->currentHull(), 0);
    QCOMPARE(window->card().lblMass->text(), QString());
    window->search()->clear();
    QCOMPARE(window->currentHull(), 21);
    QCOMPARE(window->card().lblMass->text(), QStringLiteral("6021"));
}

QTEST_MAIN(TableTest)
#include "table_test.moc"

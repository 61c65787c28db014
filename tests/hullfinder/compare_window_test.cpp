// The compare window on a comparison given by hand: each mark shown by its
// sign, bold type, its own colour and a description a screen reader reads,
// and Escape closing the window.

#include "hullfinder/compare_window.h"

#include <QApplication>
#include <QTableWidget>
#include <QTest>

namespace {

using hullfinder::Mark;

// Mass 500 and 120, the same tech level.
hullfinder::Comparison TwoHulls() {
    std::vector<shipcard::CardContent> cards(2);
    cards[0].hull = 1;
    cards[0].name = QStringLiteral("HEAVY");
    cards[0].mass = 500;
    cards[1].hull = 2;
    cards[1].name = QStringLiteral("LIGHT");
    cards[1].mass = 120;
    for (shipcard::CardContent& card : cards) {
        card.tech = 5;
    }
    return hullfinder::Compare(cards);
}

// The table's row of a comparison row: the pictures stand in row 0.
int TableRowOf(const hullfinder::Comparison& comparison, const QString& heading) {
    for (std::size_t row = 0; row < comparison.rows.size(); ++row) {
        if (comparison.rows[row].heading == heading) {
            return static_cast<int>(row) + 1;
        }
    }
    return -1;
}

} // namespace

class CompareWindowTest : public QObject {
    Q_OBJECT

private slots:
    void marksShowAndSay_data();
    void marksShowAndSay();
    void escapeCloses();
};

void CompareWindowTest::marksShowAndSay_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("bold");
    QTest::newRow("highest") << "Mass" << 0 << QStringLiteral("\u25b2 500") << "highest" << true;
    QTest::newRow("lowest") << "Mass" << 1 << QStringLiteral("\u25bc 120") << "lowest" << true;
    QTest::newRow("all equal") << "Tech" << 0 << "5" << QString() << false;
}

void CompareWindowTest::marksShowAndSay() {
    QFETCH(QString, heading);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, description);
    QFETCH(bool, bold);
    hullfinder::CompareWindow window({});
    window.showComparison(TwoHulls());
    const QTableWidgetItem* cell =
        window.table()->item(TableRowOf(window.comparison(), heading), column);
    QVERIFY(cell != nullptr);
    QCOMPARE(cell->text(), text);
    QCOMPARE(cell->data(Qt::AccessibleDescriptionRole).toString(), description);
    QCOMPARE(cell->font().bold(), bold);
    // Green for the highest, red for the lowest, the table's own colour
    // where nothing is marked.
    const QColor colour = cell->foreground().color();
    if (description == QLatin1String("highest")) {
        QVERIFY2(colour.green() > colour.red(), qPrintable(colour.name()));
    } else if (description == QLatin1String("lowest")) {
        QVERIFY2(colour.red() > colour.green(), qPrintable(colour.name()));
    } else {
        QCOMPARE(cell->foreground().style(), Qt::NoBrush);
    }
}

void CompareWindowTest::escapeCloses() {
    hullfinder::CompareWindow window({});
    window.showComparison(TwoHulls());
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(window.table(), Qt::Key_Escape);
    QTRY_VERIFY(!window.isVisible());
}

QTEST_MAIN(CompareWindowTest)
#include "compare_window_test.moc"

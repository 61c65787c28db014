// The compare window's marks in the desktop's palette: on light and dark
// tables alike each marked figure reads at 4.5 : 1 or better against its
// cell, the highest still green and the lowest still red, in bold.

#include "hullfinder/compare_window.h"
#include "hullfinder/comparison.h"

#include "formkit/contrast.h"

#include <QApplication>
#include <QTableWidget>
#include <QTest>

namespace {

shipcard::CardContent Card(int hull, int mass) {
    shipcard::CardContent card;
    card.hull = static_cast<std::int16_t>(hull);
    card.name = QStringLiteral("HULL %1").arg(hull);
    card.mass = static_cast<std::int16_t>(mass);
    card.tech = 5;
    return card;
}

// A palette by its window, base (the cells) and text colours.
QPalette PaletteOf(QColor window, QColor base, QColor text) {
    QPalette palette(text, window, window.lighter(), window.darker(), window, text, text, base,
                     window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, base.lighter(110));
    return palette;
}

} // namespace

class DarkThemeTest : public QObject {
    Q_OBJECT

private slots:
    void marksRead_data();
    void marksRead();
};

void DarkThemeTest::marksRead_data() {
    QTest::addColumn<QPalette>("palette");
    // Fusion's light palette, a dark Fusion palette as dark desktops set it,
    // and the cells of Adwaita-dark and of qt6ct's "darker" scheme.
    QTest::newRow("light") << PaletteOf(QColor(0xef, 0xef, 0xef), QColor(Qt::white),
                                        QColor(Qt::black));
    QTest::newRow("Fusion dark") << PaletteOf(QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a),
                                              QColor(Qt::white));
    QTest::newRow("Adwaita-dark") << PaletteOf(QColor(0x35, 0x35, 0x35), QColor(0x2d, 0x2d, 0x2d),
                                               QColor(0xee, 0xee, 0xec));
    QTest::newRow("qt6ct darker") << PaletteOf(QColor(0x40, 0x40, 0x40), QColor(0x4a, 0x4a, 0x4a),
                                               QColor(0xf0, 0xf0, 0xf0));
}

void DarkThemeTest::marksRead() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);

    hullfinder::CompareWindow window(nullptr);
    window.showComparison(hullfinder::Compare({Card(1, 500), Card(2, 120), Card(3, 900)}));
    QTableWidget* table = window.table();
    const QColor cell = table->palette().color(QPalette::Base);
    int marked = 0;
    for (int row = 1; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem* item = table->item(row, column);
            const QString text = item->text();
            const bool highest = text.startsWith(QChar(0x25b2));
            const bool lowest = text.startsWith(QChar(0x25bc));
            if (!highest && !lowest) {
                continue;
            }
            ++marked;
            const QColor mark = item->foreground().color();
            const QString where = item->text() + ": " + mark.name() + " on " + cell.name();
            QVERIFY2(formkit::ContrastRatio(mark, cell) >= 4.5, qPrintable(where));
            QVERIFY2(item->font().bold(), qPrintable(where));
            if (highest) {
                QVERIFY2(mark.green() > mark.red() && mark.green() > mark.blue(),
                         qPrintable(where));
            } else {
                QVERIFY2(mark.red() > mark.green() && mark.red() > mark.blue(), qPrintable(where));
            }
        }
    }
    // Mass is the one figure that differs: its highest and its lowest.
    QCOMPARE(marked, 2);
}

QTEST_MAIN(DarkThemeTest)
#include "dark_theme_test.moc"

// The table's delegate: each text cut to its column with an ellipsis, laid
// out once and kept; and a table painted with it as the stock delegate and
// the table's own grid paint it: the same backgrounds, selection, pictures,
// text places and colours, and grid lines.

#include "hullfinder/kept_text_delegate.h"

#include "formkit/look.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <cstdlib>
#include <memory>

namespace {

// A table of two columns (a name with a picture, a figure on the right) and
// three rows, the second selected, the name column `nameWidth` wide: too
// narrow for its text.
std::unique_ptr<QTableView> SmallTable(QStandardItemModel& model, int nameWidth) {
    const char* names[] = {"KESTREL CLASS SCOUT", "HARRIER CLASS DESTROYER", "TALON"};
    const char* figures[] = {"23", "1173", "5"};
    QPixmap picture(40, 20);
    picture.fill(QColor(200, 40, 40));
    model.setColumnCount(2);
    for (int row = 0; row < 3; ++row) {
        auto* name = new QStandardItem(QString::fromLatin1(names[row]));
        name->setData(picture, Qt::DecorationRole);
        auto* figure = new QStandardItem(QString::fromLatin1(figures[row]));
        figure->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        model.appendRow({name, figure});
    }
    auto table = std::make_unique<QTableView>();
    table->setModel(&model);
    table->setIconSize(QSize(40, 20));
    table->verticalHeader()->hide();
    table->setWordWrap(false);
    table->verticalHeader()->setDefaultSectionSize(26);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->resizeSection(0, nameWidth);
    table->horizontalHeader()->resizeSection(1, 60);
    table->resize(220, 130);
    table->selectRow(1);
    return table;
}

QImage Painted(QTableView& table) {
    table.show();
    if (!QTest::qWaitForWindowExposed(&table)) {
        return {};
    }
    return table.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels whose colours differ by more than `tolerance` in some channel.
int PixelsApart(const QImage& a, const QImage& b, int tolerance) {
    int apart = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > tolerance ||
                std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                std::abs(qBlue(p) - qBlue(q)) > tolerance) {
                ++apart;
            }
        }
    }
    return apart;
}

} // namespace

class KeptTextDelegateTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { formkit::InstallFontSubstitutes(); }
    void textsAreCutToTheirWidth();
    void textsAreLaidOutOnce();
    void paintsAsTheStockDelegateAndGrid_data();
    void paintsAsTheStockDelegateAndGrid();
};

void KeptTextDelegateTest::textsAreCutToTheirWidth() {
    hullfinder::KeptTexts texts;
    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    const QString name = QStringLiteral("KESTREL CLASS SCOUT");
    const QString cut = QStringLiteral("KESTREL\u2026");

    QCOMPARE(texts.laidOut(name, font, 1000, Qt::ElideRight).text(), name);
    QCOMPARE(texts.laidOut(name, font, metrics.horizontalAdvance(cut), Qt::ElideRight).text(), cut);
    QCOMPARE(texts.laidOut(name, font, metrics.horizontalAdvance(name), Qt::ElideRight).text(),
             name);
}

void KeptTextDelegateTest::textsAreLaidOutOnce() {
    hullfinder::KeptTexts texts;
    QFont font = QApplication::font();
    const QString name = QStringLiteral("KESTREL CLASS SCOUT");
    const QStaticText* first = &texts.laidOut(name, font, 60, Qt::ElideRight);
    QCOMPARE(&texts.laidOut(name, font, 60, Qt::ElideRight), first);
    QCOMPARE(texts.size(), 1);

    // Another width, another mode: laid out apart.
    texts.laidOut(name, font, 80, Qt::ElideRight);
    QCOMPARE(texts.size(), 2);
    texts.laidOut(name, font, 60, Qt::ElideLeft);
    QCOMPARE(texts.size(), 3);

    // Another font forgets the texts laid out in the last one.
    font.setPointSize(font.pointSize() + 4);
    texts.laidOut(name, font, 60, Qt::ElideRight);
    QCOMPARE(texts.size(), 1);

    // Past the most kept, all are forgotten.
    for (int n = 1; n < hullfinder::KeptTexts::kMostKept; ++n) {
        texts.laidOut(QString::number(n), font, 60, Qt::ElideRight);
    }
    QCOMPARE(texts.size(), hullfinder::KeptTexts::kMostKept);
    texts.laidOut(QStringLiteral("one more"), font, 60, Qt::ElideRight);
    QCOMPARE(texts.size(), 1);
}

void KeptTextDelegateTest::paintsAsTheStockDelegateAndGrid_data() {
    QTest::addColumn<int>("nameWidth");
    QTest::newRow("names cut") << 130;
    // The picture, 40 pixels wide, is cut at the cell's edge too.
    QTest::newRow("narrower than the picture") << 24;
}

void KeptTextDelegateTest::paintsAsTheStockDelegateAndGrid() {
    QFETCH(int, nameWidth);
    QStandardItemModel stockModel;
    const auto stock = SmallTable(stockModel, nameWidth);
    QStandardItemModel oursModel;
    const auto ours = SmallTable(oursModel, nameWidth);
    hullfinder::KeptTextDelegate::PaintCellsOf(ours.get());
    QVERIFY(!ours->showGrid());
    QStandardItemModel emptyModel;
    emptyModel.setColumnCount(2);
    QTableView empty;
    empty.setModel(&emptyModel);
    empty.resize(220, 130);

    const QImage expected = Painted(*stock);
    const QImage painted = Painted(*ours);
    const QImage blank = Painted(empty);
    QVERIFY(!expected.isNull() && !painted.isNull() && !blank.isNull());
    QCOMPARE(painted.size(), expected.size());

    // The grid lines, after each column and under each row, pixel for pixel.
    for (const int x : {nameWidth - 1, nameWidth + 59}) {
        for (int y = 0; y < 3 * 26; ++y) {
            QCOMPARE(QColor(painted.pixel(x, y)), QColor(expected.pixel(x, y)));
        }
    }
    for (const int y : {25, 51, 77}) {
        for (int x = 0; x < nameWidth + 60; ++x) {
            QCOMPARE(QColor(painted.pixel(x, y)), QColor(expected.pixel(x, y)));
        }
    }
    // Backgrounds, selection, pictures and texts where the stock delegate
    // puts them: at most a few pixels of the letters' edges apart, where a
    // table without rows differs in thousands.
    const int area = expected.width() * expected.height();
    QVERIFY2(PixelsApart(painted, expected, 80) < area / 200,
             qPrintable(QString::number(PixelsApart(painted, expected, 80))));
    QVERIFY(PixelsApart(blank, expected, 80) > area / 10);
}

QTEST_MAIN(KeptTextDelegateTest)
#include "kept_text_delegate_test.moc"

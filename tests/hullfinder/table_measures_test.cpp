// What Hullfinder's table measures its columns by, against what its
// delegate draws: a column as wide as the measures give for a text holds the
// text whole, beside its picture or alone, in fonts whose letters have
// fractional widths and in styles with roomier or tighter cells.

#include "hullfinder/kept_text_delegate.h"
#include "hullfinder/table_measures.h"

#include "formkit/look.h"

#include "shown_text.h"

#include <QApplication>
#include <QHeaderView>
#include <QProxyStyle>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

// The common style with cells `margin` pixels from their texts and pictures.
class CellMargins : public QProxyStyle {
public:
    explicit CellMargins(int margin)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), margin_(margin) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        return metric == PM_FocusFrameHMargin ? margin_
                                              : QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    int margin_;
};

const QString kNames[] = {
    QStringLiteral("WWWWWWWWWWWWWWWWWWWW"),
    QStringLiteral("HARRIER CLASS PATROL"),
    QStringLiteral("mmmmmmmmmmmmmmmmmmmm"),
    QStringLiteral("Kestrel iii"),
};

// One row per name: the name beside a picture, and the name alone,
// right-aligned as the figures are.
std::unique_ptr<QTableView> NamesTable(QStandardItemModel& model) {
    QPixmap picture(40, 20);
    picture.fill(QColor(200, 40, 40));
    model.setColumnCount(2);
    for (const QString& name : kNames) {
        auto* named = new QStandardItem(name);
        named->setData(picture, Qt::DecorationRole);
        auto* alone = new QStandardItem(name);
        alone->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        model.appendRow({named, alone});
    }
    auto table = std::make_unique<QTableView>();
    table->setModel(&model);
    hullfinder::KeptTextDelegate::PaintCellsOf(table.get());
    table->setIconSize(QSize(40, 20));
    table->verticalHeader()->hide();
    table->setWordWrap(false);
    table->verticalHeader()->setDefaultSectionSize(30);
    // No cell current or selected: each is painted on the plain background.
    table->setFocusPolicy(Qt::NoFocus);
    return table;
}

// How far the ink of the cell reaches, painted within its grid lines.
int InkOf(QTableView& table, const QModelIndex& index) {
    const QRect cell = table.visualRect(index).adjusted(0, 0, -1, -1);
    return shown::InkRight(
        table.viewport()->grab(cell).toImage().convertToFormat(QImage::Format_RGB32));
}

} // namespace

class TableMeasuresTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { formkit::InstallFontSubstitutes(); }
    void textsWholeInTheirMeasure_data();
    void textsWholeInTheirMeasure();
};

void TableMeasuresTest::textsWholeInTheirMeasure_data() {
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("hinted");
    QTest::addColumn<int>("margin"); // the style's focus frame margin; -1 its own
    QTest::newRow("desktop font") << 9.0 << true << -1;
    QTest::newRow("fractional widths") << 10.3 << false << -1;
    QTest::newRow("large fractional") << 15.7 << false << -1;
    QTest::newRow("roomy cells") << 10.0 << true << 8;
    QTest::newRow("tight cells, fractional") << 11.1 << false << 0;
}

void TableMeasuresTest::textsWholeInTheirMeasure() {
    QFETCH(double, points);
    QFETCH(bool, hinted);
    QFETCH(int, margin);
    QStandardItemModel model;
    const auto table = NamesTable(model);
    std::unique_ptr<QStyle> style;
    if (margin >= 0) {
        style = std::make_unique<CellMargins>(margin);
        table->setStyle(style.get());
    }
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    font.setHintingPreference(hinted ? QFont::PreferDefaultHinting : QFont::PreferNoHinting);
    table->setFont(font);
    table->resize(900, 200);
    table->show();
    QVERIFY(QTest::qWaitForWindowExposed(table.get()));
    table->selectionModel()->clear();

    const hullfinder::ColumnMeasures measures = hullfinder::MeasuresOf(*table);
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString name = kNames[row];
        QHeaderView* header = table->horizontalHeader();
        const int named = measures.cellText(name) + measures.picture + measures.padding;
        const int alone = measures.cellText(name) + measures.padding;
        header->resizeSection(0, named);
        header->resizeSection(1, alone);
        const int namedInk = InkOf(*table, model.index(row, 0));
        const int aloneInk = InkOf(*table, model.index(row, 1));
        header->resizeSection(0, named + 200);
        header->resizeSection(1, alone + 200);
        const int namedWhole = InkOf(*table, model.index(row, 0));
        // Right-aligned: the whole text ends as far from the right as drawn.
        const int aloneWhole = InkOf(*table, model.index(row, 1)) - 200;
        QVERIFY2(namedInk >= namedWhole && aloneInk >= aloneWhole,
                 qPrintable(QStringLiteral("\"%1\" beside its picture in %2: ink to %3 of %4; "
                                           "alone in %5: to %6 of %7")
                                .arg(name)
                                .arg(named)
                                .arg(namedInk)
                                .arg(namedWhole)
                                .arg(alone)
                                .arg(aloneInk)
                                .arg(aloneWhole)));
    }
}

QTEST_MAIN(TableMeasuresTest)
#include "table_measures_test.moc"

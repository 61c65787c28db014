#include "hullfinder/table_measures.h"

#include "hullfinder/short_header.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

namespace hullfinder {

ColumnMeasures MeasuresOf(const QTableView& table) {
    const QHeaderView* header = table.horizontalHeader();
    ColumnMeasures measures;
    measures.cellText = [cells = QFontMetrics(table.font())](const QString& text) {
        return cells.horizontalAdvance(text);
    };
    measures.heading = [header](const QString& text) { return HeadingWidth(*header, text); };
    measures.padding =
        2 * table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 6;
    measures.picture = table.iconSize().width() + 4;
    measures.sortMark = SortMarkWidth(*header);
    return measures;
}

} // namespace hullfinder

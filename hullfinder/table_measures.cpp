#include "hullfinder/table_measures.h"

#include "hullfinder/kept_text_delegate.h"
#include "hullfinder/short_header.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <cmath>

namespace hullfinder {

ColumnMeasures MeasuresOf(const QTableView& table) {
    const QHeaderView* header = table.horizontalHeader();
    ColumnMeasures measures;
    // In the font the delegate draws with, rounded up: the delegate cuts a
    // text that passes its room by a fraction of a pixel.
    measures.cellText = [cells = QFontMetricsF(table.font())](const QString& text) {
        return static_cast<int>(std::ceil(cells.horizontalAdvance(text)));
    };
    measures.heading = [header](const QString& text) { return HeadingWidth(*header, text); };
    const CellRoom room = CellRoomOf(*table.style(), &table, table.iconSize().width());
    measures.padding = room.besideText;
    measures.picture = room.picture;
    measures.sortMark = SortMarkWidth(*header);
    return measures;
}

} // namespace hullfinder

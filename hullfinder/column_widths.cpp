#include "hullfinder/column_widths.h"

#include <algorithm>

namespace hullfinder {

bool IsLongText(ColumnId column) {
    return shipcard::Describe(column).isLongText;
}

ColumnWidths NaturalWidths(const std::vector<shipcard::CardContent>& cards,
                           const ColumnMeasures& measures) {
    const std::vector<ColumnId>& columns = TableColumns();
    ColumnWidths widths(columns.size());
    for (std::size_t section = 0; section < columns.size(); ++section) {
        const ColumnId column = columns[section];
        QString longest;
        for (const shipcard::CardContent& card : cards) {
            QString text = CellText(card, column);
            if (text.size() > longest.size()) {
                longest = std::move(text);
            }
        }
        int width = std::max(measures.heading(ShortHeading(column)), measures.cellText(longest));
        if (column == ColumnId::Name) {
            width += measures.picture;
        }
        if (column == ColumnId::Hull) {
            width += measures.sortMark;
        }
        widths[section] = width + measures.padding;
    }
    return widths;
}

ColumnWidths FitWidths(const ColumnWidths& natural, int available) {
    const std::vector<ColumnId>& columns = TableColumns();
    int figures = 0;
    for (std::size_t section = 0; section < columns.size() && section < natural.size(); ++section) {
        if (!IsLongText(columns[section])) {
            figures += natural[section];
        }
    }
    const int shared = available > 0 ? available - figures : kUnknownWidthShare;
    ColumnWidths widths = natural;
    for (std::size_t section = 0; section < columns.size() && section < widths.size(); ++section) {
        const ColumnId column = columns[section];
        if (IsLongText(column)) {
            const int share = column == ColumnId::Name ? shared / 2 : shared / 4;
            int& width = widths[section];
            width = std::clamp(share, kNarrowestText, std::max(width, kNarrowestText));
        }
    }
    return widths;
}

} // namespace hullfinder

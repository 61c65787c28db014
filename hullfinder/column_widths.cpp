#include "hullfinder/column_widths.h"

#include <algorithm>

namespace hullfinder {

bool IsLongText(Column column) {
    return column == Column::Name || column == Column::Special || column == Column::Builders;
}

ColumnWidths NaturalWidths(const std::vector<shipcard::CardContent>& cards,
                           const ColumnMeasures& measures) {
    ColumnWidths widths{};
    for (int section = 0; section < kColumnCount; ++section) {
        const auto column = static_cast<Column>(section);
        QString longest;
        for (const shipcard::CardContent& card : cards) {
            QString text = CellText(card, column);
            if (text.size() > longest.size()) {
                longest = std::move(text);
            }
        }
        int width = std::max(measures.heading(ShortHeading(column)), measures.cellText(longest));
        if (column == Column::Name) {
            width += measures.picture;
        }
        if (column == Column::Hull) {
            width += measures.sortMark;
        }
        widths[static_cast<std::size_t>(section)] = width + measures.padding;
    }
    return widths;
}

ColumnWidths FitWidths(const ColumnWidths& natural, int available) {
    int figures = 0;
    for (int section = 0; section < kColumnCount; ++section) {
        if (!IsLongText(static_cast<Column>(section))) {
            figures += natural[static_cast<std::size_t>(section)];
        }
    }
    const int shared = available > 0 ? available - figures : kUnknownWidthShare;
    ColumnWidths widths = natural;
    for (int section = 0; section < kColumnCount; ++section) {
        const auto column = static_cast<Column>(section);
        if (IsLongText(column)) {
            const int share = column == Column::Name ? shared / 2 : shared / 4;
            int& width = widths[static_cast<std::size_t>(section)];
            width = std::clamp(share, kNarrowestText, std::max(width, kNarrowestText));
        }
    }
    return widths;
}

} // namespace hullfinder

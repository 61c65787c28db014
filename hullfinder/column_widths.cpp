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

int WholeNamesWidth(const std::vector<shipcard::CardContent>& cards,
                    const ColumnMeasures& measures) {
    int widest = 0;
    for (const shipcard::CardContent& card : cards) {
        const QString name = CellText(card, Column::Name);
        if (name.size() <= kWholeNameLength) {
            widest = std::max(widest, measures.cellText(name));
        }
    }
    return widest + measures.picture + measures.padding;
}

ColumnWidths FitWidths(const ColumnWidths& natural, int available, const ColumnChoice& choice) {
    const auto shown = [&choice](int section) {
        return !choice.hidden[static_cast<std::size_t>(section)];
    };
    int figures = 0;
    int others = 0; // the long texts on show beside Name
    for (int section = 0; section < kColumnCount; ++section) {
        const auto column = static_cast<Column>(section);
        if (!shown(section)) {
            continue;
        }
        if (!IsLongText(column)) {
            figures += natural[static_cast<std::size_t>(section)];
        } else if (column != Column::Name) {
            ++others;
        }
    }
    const int shared = available > 0 ? available - figures : kUnknownWidthShare;
    const int parts = 2 + others;
    const int nameNatural = natural[static_cast<std::size_t>(Column::Name)];
    const int leastName =
        std::min({choice.leastName, nameNatural, shared - others * kNarrowestText});
    const int nameShare = std::max(shared * 2 / parts, leastName);
    const int otherShare = others > 0 ? (shared - nameShare) / others : 0;
    ColumnWidths widths = natural;
    for (int section = 0; section < kColumnCount; ++section) {
        const auto column = static_cast<Column>(section);
        if (IsLongText(column) && shown(section)) {
            const int share = column == Column::Name ? nameShare : otherShare;
            int& width = widths[static_cast<std::size_t>(section)];
            width = std::clamp(share, kNarrowestText, std::max(width, kNarrowestText));
        }
    }
    return widths;
}

} // namespace hullfinder

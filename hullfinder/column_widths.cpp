/*
 * Works out the pixel widths of the table's columns from text measures supplied by the caller.
 * NaturalWidths and LeastWidths measure what each column would like and what its heading needs;
 * FitWidths then does the arithmetic that shares out the room there is. The width lists are
 * matched to TableColumns by position, so their order must not change in between.
 */
#include "hullfinder/column_widths.h"

#include <algorithm>

namespace hullfinder {

bool IsLongText(ColumnId column) {
    return shipcard::Describe(column).isLongText;
}

ColumnWidths NaturalWidths(const std::vector<shipcard::CardContent>& cards,
                           const ColumnMeasures& measures, std::optional<int> wholeNames) {
    const std::vector<ColumnId>& columns = TableColumns();
    ColumnWidths widths(columns.size());
    for (std::size_t section = 0; section < columns.size(); ++section) {
        const ColumnId column = columns[section];
        // Without cards this stays empty, and the column is as wide as its heading or its padding
        // asks. Of texts equally long the first is kept.
        QString longest;
        for (const shipcard::CardContent& card : cards) {
            QString text = CellText(card, column);
            if (text.size() > longest.size()) {
                longest = std::move(text);
            }
        }
        int cells = measures.cellText(longest) + measures.padding;
        if (column == ColumnId::Name) {
            // A shorter name of wider letters may be the wider.
            cells = std::max(cells + measures.picture,
                             wholeNames ? *wholeNames : WholeNamesWidth(cards, measures));
        }
        widths[section] =
            std::max(measures.heading(ShortHeading(column)) + measures.sortMark, cells);
    }
    return widths;
}

int WholeNamesWidth(const std::vector<shipcard::CardContent>& cards,
                    const ColumnMeasures& measures) {
    // When no name is short enough, the result is the picture and the padding alone.
    int widest = 0;
    for (const shipcard::CardContent& card : cards) {
        const QString name = CellText(card, ColumnId::Name);
        if (name.size() <= kWholeNameLength) {
            widest = std::max(widest, measures.cellText(name));
        }
    }
    return widest + measures.picture + measures.padding;
}

ColumnWidths LeastWidths(const ColumnMeasures& measures) {
    ColumnWidths widths;
    for (const ColumnId column : TableColumns()) {
        widths.push_back(measures.heading(ShortHeading(column)) + measures.sortMark);
    }
    return widths;
}

ColumnWidths FitWidths(const ColumnWidths& natural, int available, const ColumnChoice& choice) {
    const std::vector<ColumnId>& columns = TableColumns();
    const std::size_t count = std::min(columns.size(), natural.size());
    const auto shown = [&choice](ColumnId column) {
        return std::find(choice.hidden.begin(), choice.hidden.end(), column) == choice.hidden.end();
    };
    int figures = 0;
    int others = 0; // the long texts on show beside Name
    int nameNatural = 0;
    for (std::size_t section = 0; section < count; ++section) {
        const ColumnId column = columns[section];
        if (column == ColumnId::Name) {
            // Name is kept out of `others` because it takes two parts of the shared room, where
            // each other long text takes one.
            nameNatural = natural[section];
        } else if (!shown(column)) {
            continue;
        } else if (!IsLongText(column)) {
            figures += natural[section];
        } else {
            ++others;
        }
    }
    // This turns negative when the figures alone are wider than the table; the clamp below then
    // brings each long text back to its least width.
    const int shared = available > 0 ? available - figures : kUnknownWidthShare;
    const auto leastOf = [&choice](std::size_t section) {
        return section < choice.least.size() ? choice.least[section] : kNarrowestText;
    };
    const int leastName = std::min(choice.leastName, nameNatural);
    // With 900 pixels, 500 of them figures, and two other long texts, 400 are shared: Name gets
    // 400 * 2 / 4 = 200 and the others 100 each. If Name needs at least 260, the others get 70
    // each.
    const int nameShare = std::max(shared * 2 / (2 + others), leastName);
    const int otherShare = others > 0 ? (shared - nameShare) / others : 0;
    ColumnWidths widths = natural;
    for (std::size_t section = 0; section < count; ++section) {
        const ColumnId column = columns[section];
        if (IsLongText(column) && shown(column)) {
            const int share = column == ColumnId::Name ? nameShare : otherShare;
            int& width = widths[section];
            int least = leastOf(section);
            if (column == ColumnId::Name) {
                least = std::max(least, leastName);
            }
            // std::clamp needs its lower bound not to exceed the upper one. A text of natural
            // width 40 with a least width of 48 would break that, so the upper bound is raised and
            // the column is drawn 48 wide.
            width = std::clamp(share, least, std::max(width, least));
        }
    }
    return widths;
}

} // namespace hullfinder

#pragma once

// How wide each column of Hullfinder's table is drawn: a rule of widths in
// pixels, measured by the caller, so it holds without a window.

#include "hullfinder/hull_columns.h"
#include "shipcard/card_content.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace hullfinder {

// One width per column of TableColumns, in their order.
using ColumnWidths = std::vector<int>;

// What the table's font and style make of a column.
struct ColumnMeasures {
    std::function<int(const QString&)> cellText; // a cell's text, in the table's font
    std::function<int(const QString&)> heading;  // a heading, the header's margins included
    int padding = 0;                             // beside every cell's text
    int picture = 0;  // the small picture beside each name, its gap included
    int sortMark = 0; // the sort mark beside a heading, as the sorted column's
};

// The long texts' columns (name, special note, builders): those that give
// way when the table is narrow.
bool IsLongText(ColumnId column);

// Each column as wide as its widest text and its heading, and no wider: the
// picture beside the names included, and beside every heading room for the
// sort mark, as any column may be the one sorted. The longest text stands
// for the widest (shaping every cell's text would cost the start some
// milliseconds), but the Name column is never narrower than WholeNamesWidth,
// which a shorter name of wide letters may set: `wholeNames` where the
// caller has measured it already (it measures every name), else measured
// here.
ColumnWidths NaturalWidths(const std::vector<shipcard::CardContent>& cards,
                           const ColumnMeasures& measures, std::optional<int> wholeNames = {});

// However narrow the table, the Name column shows names of up to this many
// characters whole, while another long text can give way.
inline constexpr qsizetype kWholeNameLength = 20;

// The width of the Name column that shows every name of up to
// kWholeNameLength characters whole (blanks trimmed), beside its picture,
// however wide its letters: a longer name may be cut.
int WholeNamesWidth(const std::vector<shipcard::CardContent>& cards,
                    const ColumnMeasures& measures);

// Each column's narrowest: its heading whole, with the sort mark beside it.
// Narrower, the heading is cut.
ColumnWidths LeastWidths(const ColumnMeasures& measures);

// What the player chose of the table: the columns hidden, and the Name
// column's least width (WholeNamesWidth; 0 for none), and each column's
// narrowest (LeastWidths; none known: kNarrowestText for the long texts).
struct ColumnChoice {
    std::vector<ColumnId> hidden;
    int leastName = 0;
    ColumnWidths least;
};

// The widths drawn in a table `available` pixels wide (0 while that is not
// known): every figure at its natural width; the long texts on show share
// what the figures on show leave, 2 : 1 : 1 for name, special note and
// builders, each at most its natural width and at least kNarrowestText
// (their whole text is in the cells' tool tips), each at least its least
// width. Name takes at least `leastName` (never more than its natural
// width): the other long texts give way for it down to their least widths,
// and when the figures still do not fit, Name does not shrink: the table
// scrolls sideways. While the width is not known they share
// kUnknownWidthShare. A hidden column keeps its natural width for when it is
// shown again.
inline constexpr int kNarrowestText = 48;
inline constexpr int kUnknownWidthShare = 240;
ColumnWidths FitWidths(const ColumnWidths& natural, int available, const ColumnChoice& choice = {});

} // namespace hullfinder

#pragma once

// Hulls side by side, as a value: one row per figure or text, one cell per
// hull, and in each figure's row the highest and the lowest values marked.

#include "shipcard/card_content.h"
#include "shipcard/cell_table.h"
#include "shipcard/hull_columns.h"

#include <QString>

#include <optional>
#include <vector>

namespace hullfinder {

inline constexpr int kFewestCompared = 2;
inline constexpr int kMostCompared = 8;

enum class Mark {
    None,
    Highest, // the row's highest value (every hull that has it)
    Lowest,  // the row's lowest value
};

// The colours of the marks on a light table, as "#rrggbb": dark green for
// the highest, dark red for the lowest.
QString MarkColourName(Mark mark);

struct ComparedCell {
    QString text;
    Mark mark = Mark::None;
    std::optional<double> number; // the cell's number, in a column of numbers

    bool operator==(const ComparedCell&) const = default;
};

struct ComparedRow {
    QString heading;
    std::vector<ComparedCell> cells;                      // one per hull, in the order given
    bool isFigure = false;                                // marked: highest and lowest
    shipcard::ColumnId column = shipcard::ColumnId::Name; // the column it shows

    bool operator==(const ComparedRow&) const = default;
};

struct Comparison {
    std::vector<std::int16_t> hulls;    // the hull numbers, one per column
    std::vector<std::int16_t> pictures; // their picture numbers
    std::vector<QString> names;         // their names, blanks trimmed
    std::vector<ComparedRow> rows; // Name, Hull, the figures, weapons, Cloak, Special, Builders
};

// The rows of a comparison, one per column: Name, Hull, the ten figures of
// the card, Total ore, Cost per cargo room, Beams, Tubes, Bays, the two
// weapons lines, Cloak, Special, Builders, Races.
const std::vector<shipcard::ColumnId>& ComparedColumns();

// The comparison of the cards in the order given. Figures, the number
// columns but the hull number, mark their highest and lowest values; a row
// whose values are all the same marks none.
Comparison Compare(const std::vector<shipcard::CardContent>& cards);

// A cell as the compare window shows it and a screen reader reads it: the
// value after "▲ " when highest, "▼ " when lowest.
QString MarkedText(const ComparedCell& cell);

// True when the row's hulls do not all show the same.
bool Differs(const ComparedRow& row);

// The marks of a row in words, for a text that has no type or colour:
// "▲ highest: A, C; ▼ lowest: B", by the hulls' names; empty for a row
// without marks.
QString MarksText(const ComparedRow& row, const std::vector<QString>& names);

// The comparison as a table for the clipboard: a heading row with the hull
// names and "Marks", then a row per line of the comparison (only those that
// differ when `onlyDiffering`), its heading first. A number is a number
// cell, bare; a marked one is bold and in its mark's colour (the HTML's
// cell style), and the row's last cell says the marks in words.
shipcard::CellTable ComparisonTable(const Comparison& comparison, bool onlyDiffering = false);

} // namespace hullfinder

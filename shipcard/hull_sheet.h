#pragma once

// The Hulls sheet: every hull's card as one row of a table, for spreadsheets
// and the clipboard.

#include "shipcard/cell_table.h"
#include "shipcard/hull_cards.h"
#include "shipcard/hull_columns.h"

#include <QString>

#include <vector>

namespace shipcard {

// The sheet's columns: Hull, Name, Picture, Mass, Cargo, Fuel, Engines, Tech,
// Crew, Cost, Duranium, Tritanium, Molybdenum, Beams, Tubes, Bays, Cloak,
// Special, one per race, then Total ore, Cost per cargo room and Races (how
// many build the hull).
std::vector<ColumnId> HullSheetColumns();

// The heading row, then one row per hull, in the columns of
// HullSheetColumns: a race's column headed by its short name.
CellTable HullSheet(const HullCards& hullCards);

enum class TextFormat {
    Csv, // CsvText: comma-separated, RFC 4180 quoting
    Tsv, // TsvText: tab-separated, quoted as spreadsheets quote it
};

// The Hulls sheet as text.
QString FormatHullSheet(const HullCards& hullCards, TextFormat format);

} // namespace shipcard

#pragma once

// The Hulls sheet: every hull's card as one row of a table, for spreadsheets
// and the clipboard.

#include "shipcard/cell_table.h"
#include "shipcard/hull_cards.h"

#include <QString>

namespace shipcard {

// The heading row, then one row per hull. Columns: Hull, Name (blanks
// trimmed), Picture, Mass, Cargo, Fuel, Engines, Tech, Crew, Cost, Duranium,
// Tritanium, Molybdenum, Beams, Tubes, Bays (the record's counts), Cloak
// ("yes" or empty), Special (the note, each line break one blank), then one
// column per race, headed by its short name: "yes" or empty. Figures are
// number cells, everything else text.
CellTable HullSheet(const HullCards& hullCards);

enum class TextFormat {
    Csv, // CsvText: comma-separated, RFC 4180 quoting
    Tsv, // TsvText: tab-separated, quoted as spreadsheets quote it
};

// The Hulls sheet as text.
QString FormatHullSheet(const HullCards& hullCards, TextFormat format);

} // namespace shipcard

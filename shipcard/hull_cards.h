#pragma once

// Every hull's card as one table, for spreadsheets: one row per hull, one
// column per figure, then one column per race.

#include "shipcard/card_content.h"

#include <QString>

#include <string>
#include <vector>

namespace shipcard {

struct HullTable {
    gamedata::RaceNameList raceNames; // the race columns' headings, by race
    std::vector<CardContent> cards;   // hulls 1 to 105, in order
};

// The cards of all hulls: each record read as the card reads it (one open of
// the hull file per hull), the short race names read once, and the race
// columns from `raceHulls`.
HullTable ReadHullTable(const std::string& dataDir, const gamedata::RaceHullTable& raceHulls);

enum class TableFormat {
    Csv, // comma-separated, fields quoted as RFC 4180 asks
    Tsv, // tab-separated; tabs and line breaks inside a field become blanks
};

// The table as text: a heading row, then one row per hull, each row ending
// in a line feed. Columns: Hull, Name (blanks trimmed), Picture, Mass, Cargo,
// Fuel, Engines, Tech, Crew, Cost, Duranium, Tritanium, Molybdenum, Beams,
// Tubes, Bays (the record's counts), Cloak ("yes" or empty), Special (the
// note, each line break one blank), then "yes" or empty under each race.
QString FormatHullTable(const HullTable& table, TableFormat format);

} // namespace shipcard

#pragma once

// Every column a table of hulls shows, described once: its heading, how it is
// shown, and the one function that gives a card's cell in it. The Hulls
// sheet, Hullfinder's table, its copies and the comparison are lists of
// these columns; a new column is one row here.

#include "shipcard/card_content.h"
#include "shipcard/cell_table.h"

#include <QString>

#include <optional>
#include <vector>

namespace shipcard {

enum class ColumnId {
    Hull,
    Name, // blanks trimmed
    Picture,
    Mass,
    Cargo,
    Fuel,
    Engines,
    Tech,
    Crew,
    Cost,
    Duranium,
    Tritanium,
    Molybdenum,
    TotalOre,     // Duranium + Tritanium + Molybdenum
    CostPerCargo, // Cost / Cargo, to two decimals; none without cargo room
    Beams,
    Tubes,
    Bays,
    BeamLine,     // the card's "Beam Weapons :" line
    TorpLine,     // the card's tubes or bays line
    Cloak,        // "yes" or empty
    Special,      // the note on one line
    Builders,     // the races that build the hull, by their short names
    BuilderCount, // how many races build the hull
    Race1,        // "yes" or empty: race 1 builds the hull; Race1 + 1 is race 2,
    Race11 = Race1 + gamedata::kRaceCount - 1, // ... and so on to race 11
};

// The column of race 1-11 that says whether the race builds the hull.
constexpr ColumnId RaceColumn(int race) {
    return static_cast<ColumnId>(static_cast<int>(ColumnId::Race1) + race - 1);
}

// The race of a race column, 1-11; 0 for every other column.
constexpr int RaceOf(ColumnId id) {
    const int race = static_cast<int>(id) - static_cast<int>(ColumnId::Race1) + 1;
    return race >= 1 ? race : 0;
}

struct HullColumn {
    ColumnId id;
    // As copies, sheets and screen readers give it. A race column's stands in
    // for the race's short name, which only the game's files know.
    const char* heading;
    // As a table's heading shows it where room is short ("Dur.").
    const char* shortHeading;
    bool isNumber;   // number cells, right-aligned, sorted as numbers
    bool isLongText; // may be cut in a table: its whole text is in the tool tip
    Cell (*cell)(const CardContent& card);
    // A text column that sorts, and is compared in conditions, by a number:
    // the Builders by how many they are. Null for the others.
    double (*count)(const CardContent& card) = nullptr;
};

// The description of a column.
const HullColumn& Describe(ColumnId id);

// The column's heading in a game whose short race names are `shortNames`:
// a race column's is the race's short name, the others' their own.
QString HeadingOf(ColumnId id, const gamedata::RaceNameList& shortNames);

// The card's cell in a column.
Cell HullCell(ColumnId id, const CardContent& card);

// The number a column sorts the card by and compares in conditions: a
// number cell's value, or a text column's count; none for an empty number
// cell or a text column without a count (those sort by their text).
std::optional<double> SortNumber(ColumnId id, const CardContent& card);

// True when the column has a number for conditions: a number column, or a
// text column with a count.
bool HasNumbers(ColumnId id);

// The names of the races that can build the hull (BuilderName), in race
// order, separated by commas.
QString BuilderNames(const CardContent& card);

} // namespace shipcard

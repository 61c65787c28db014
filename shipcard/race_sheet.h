#pragma once

// The Races sheet: each race's names and the hulls it can build, in the
// order of its slots in the race table.

#include "shipcard/cell_table.h"
#include "shipcard/hull_cards.h"

namespace shipcard {

// Columns: Race (1-11), Long name, Medium name, Short name (the kinds 1, 2
// and 3 of the race name file), Slot, Hull, Name (the hull's name, blanks
// trimmed). One row for each slot that holds one of the hulls, in slot
// order, races in order; a race that builds none has one row with the slot
// columns empty. A slot's number above the last hull names no hull and makes
// no row.
CellTable RaceSheet(const HullCards& hullCards);

} // namespace shipcard

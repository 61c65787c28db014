#pragma once

// The columns of Hullfinder's table, as a list of the hull columns described
// in shipcard/hull_columns.h, and what a card gives each: the text on show
// and the value it sorts by.

#include "shipcard/card_content.h"
#include "shipcard/hull_columns.h"

#include <QString>
#include <QVariant>

#include <vector>

namespace hullfinder {

using shipcard::ColumnId;

// The table's columns, in order: Hull, Name (with a small picture of the hull
// beside it), Mass, Cargo, Fuel, Engines, Tech, Crew, Cost, Duranium,
// Tritanium, Molybdenum, Total ore, Cost per cargo room, Beams, Tubes, Bays,
// Cloak, Special, Builders, Races (how many build the hull).
const std::vector<ColumnId>& TableColumns();

// False for the columns the table opens with hidden: the figures made of
// others (total ore, cost per cargo room, how many races build the hull),
// for which there is no room beside the card on a 1366-pixel screen. They
// sort, filter and copy like the others.
bool ShownAtFirst(ColumnId id);

// The column of a section of the table.
ColumnId ColumnAt(int section);

// The section of a column in the table, or -1 when the table does not show it.
int SectionOf(ColumnId id);

// The column's name, as copies of the table write it.
QString Heading(ColumnId id);

// The column's heading on screen: the name, or a short form of a long one
// ("Dur." for Duranium), so that every column fits beside the card.
QString ShortHeading(ColumnId id);

// The cell's text: figures as the card writes them, "yes" or nothing under
// Cloak, the special note on one line, and the builders' names as the card
// shows them, separated by commas.
QString CellText(const shipcard::CardContent& card, ColumnId id);

// What the cell sorts by: the number for a column with numbers (none, an
// invalid value, for a card without one), otherwise the text with letter
// case folded and accents dropped.
QVariant SortValue(const shipcard::CardContent& card, ColumnId id);

} // namespace hullfinder

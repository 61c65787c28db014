#pragma once

// The columns of Hullfinder's table, and what a hull's card gives each: the
// text on show and the value it sorts by.

#include "shipcard/card_content.h"

#include <QString>
#include <QVariant>

namespace hullfinder {

enum class Column {
    Hull,
    Name, // with a small picture of the hull beside it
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
    Beams,
    Tubes,
    Bays,
    Cloak,
    Special,
    Builders,
};
inline constexpr int kColumnCount = static_cast<int>(Column::Builders) + 1;

// The column's name, as copies of the table write it.
QString Heading(Column column);

// The column's heading on screen: the name, or a short form of a long one
// ("Dur." for Duranium), so that every column fits beside the card.
QString ShortHeading(Column column);

// True for the columns that hold a number, which sort as numbers.
bool IsNumberColumn(Column column);

// The cell's text: figures as the card writes them, "yes" or nothing under
// Cloak, the special note on one line, and the builders' names as the card
// shows them, separated by commas.
QString CellText(const shipcard::CardContent& card, Column column);

// What the cell sorts by: the number for a number column, otherwise the text
// with letter case folded and accents dropped.
QVariant SortValue(const shipcard::CardContent& card, Column column);

// The names of the races that can build the hull, in race order.
QString Builders(const shipcard::CardContent& card);

} // namespace hullfinder

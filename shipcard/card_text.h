#pragma once

#include "shipcard/card_content.h"
#include "shipcard/cell_table.h"

#include <QString>

namespace shipcard {

// The card as plain text, for the clipboard: the hull's name, its weapons,
// figures and ores with their captions, the cloaking notice when shown, the
// note, and the races that can build it. Empty for a card that shows no hull.
QString CardAsText(const CardContent& card);

// The same card as a table of two columns, for the clipboard's HTML: the
// name alone, then each weapon, figure and ore as its caption and its number,
// the cloaking notice and the note alone, and "Built by" with the races.
// No rows for a card that shows no hull.
CellTable CardAsTable(const CardContent& card);

// A note's lines joined by one blank each (a CR LF pair is one break), for
// a table's one cell.
QString NoteOnOneLine(const QString& note);

} // namespace shipcard

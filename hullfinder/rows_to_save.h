#pragma once

// The rows on show as a save takes them, whatever format it writes.

#include "shipcard/card_content.h"
#include "shipcard/cell_table.h"
#include "shipcard/hull_columns.h"

#include <QString>

#include <string>
#include <vector>

namespace hullfinder {

// What is saved: the rows on show, as sorted and filtered, in the columns
// on show, as cells; the cards of those rows, one per row in the same
// order; and those columns, in the order of the cells. The web page also
// takes the hulls' pictures, the game folder's name, the race names and the
// order of the rows.
struct RowsToSave {
    shipcard::CellTable table;
    std::vector<shipcard::CardContent> cards;
    std::vector<shipcard::ColumnId> columns;

    std::string pictureDir;
    QString gameFolderName;
    gamedata::RaceNameList raceNames{};
    int sortedBy = -1; // the index in `columns` of the column the rows are sorted by, or -1
    bool descending = false;
};

} // namespace hullfinder

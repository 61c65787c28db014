#pragma once

// The formats Ctrl+S saves the rows on show in, each one entry of a list:
// its name, its file name extension, and the bytes of a file of it.

#include "shipcard/card_content.h"
#include "shipcard/cell_table.h"
#include "shipcard/hull_columns.h"

#include <QString>

#include <functional>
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

struct SaveFormat {
    QString name;      // as the file dialog offers it: "Workbook"
    QString extension; // without the dot: "xlsx"
    // The whole file; may throw a std::runtime_error naming what failed.
    std::function<std::string(const RowsToSave&)> bytes;
};

// Every format offered, the first the one offered first: "Workbook" (one
// sheet, Hulls, as Hulltable's), "CSV" and "TSV" (UTF-8, as Hulltable
// writes them), and "Web page" (Hullfinder --html's page of those rows and
// their cards, dated today; needs a QApplication).
const std::vector<SaveFormat>& SaveFormats();

// The file dialog's filter for a format: "Workbook (*.xlsx)".
QString FilterOf(const SaveFormat& format);

struct SaveChoice {
    std::size_t format = 0; // in SaveFormats()
    QString path;
};

// What a name chosen in the file dialog, under the filter `filter`, saves:
// a name ending in a format's extension (whatever its letter case) in that
// format, as named; any other name in the filter's format (the first format
// when the filter is none of them), with the extension added.
SaveChoice ChooseSave(const QString& path, const QString& filter);

} // namespace hullfinder

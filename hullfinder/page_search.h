#pragma once

// What the web page's script needs to read its search as Hullfinder reads
// it (search_query.h), written into the page by the program rather than
// kept in the script: the names conditions know the columns with numbers
// by, and each hull's figures in those columns.

#include "shipcard/card_content.h"
#include "shipcard/hull_columns.h"

#include <QString>

#include <vector>

namespace hullfinder {

// Every column with numbers, in column order (Hull first): the places of a
// row's figures.
std::vector<shipcard::ColumnId> FigureColumns();

// Each name ConditionColumn knows, to the place of its column in
// FigureColumns, as a JSON object: {"hull":0,…,"dur":9,…}.
QString ConditionNamesJson();

// The card's SortNumber in each of FigureColumns, separated by blanks, each
// the shortest text that reads back as the same number; "-" for none.
QString FiguresText(const shipcard::CardContent& card);

} // namespace hullfinder

#pragma once

// The rows Hullfinder's table has on show, as filtered and sorted, taken out
// as cells: for the clipboard and for a save.

#include "hullfinder/hull_columns.h"
#include "shipcard/card_content.h"
#include "shipcard/cell_table.h"

#include <vector>

class QAbstractItemModel;
class QHeaderView;

namespace hullfinder {

class HullListModel;

// The rows of `shown` (a view of `hulls`, whose rows carry the hull number
// in HullListModel::kHullRole), in its order, as cells of `columns` under
// their headings; their cards go to `cards` too when it is given.
shipcard::CellTable CellsOfRows(const QAbstractItemModel& shown, const HullListModel& hulls,
                                const std::vector<ColumnId>& columns,
                                std::vector<shipcard::CardContent>* cards = nullptr);

// The columns of `header` on show, in the order they stand.
std::vector<ColumnId> ColumnsOnShow(const QHeaderView& header);

} // namespace hullfinder

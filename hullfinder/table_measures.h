#pragma once

// What Hullfinder's table measures its columns by: its fonts, its style's
// margins, the small pictures and the sort mark, as ColumnMeasures.

#include "hullfinder/column_widths.h"

class QTableView;

namespace hullfinder {

ColumnMeasures MeasuresOf(const QTableView& table);

} // namespace hullfinder

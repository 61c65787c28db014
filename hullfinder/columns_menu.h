#pragma once

// The Columns menu of Hullfinder's table, which a heading's context menu
// shows too: a check for each column, the Name column's fixed, then "Show
// every column".

#include "hullfinder/hull_columns.h"

#include <functional>

class QMenu;

namespace hullfinder {

// Fills `menu` afresh, each column checked while `isShown` says so; a
// change goes to `setShown`, through formkit::RunKeepingOn.
void FillColumnsMenu(QMenu* menu, const std::function<bool(ColumnId)>& isShown,
                     const std::function<void(ColumnId, bool)>& setShown);

// Puts "Hide “HEADING”" of `column` and a separator over the filled `menu`;
// the choice goes to `setShown`.
void AddHideColumn(QMenu* menu, ColumnId column,
                   const std::function<void(ColumnId, bool)>& setShown);

} // namespace hullfinder

#include "hullfinder/hull_table_view.h"

namespace hullfinder {

void HullTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (hasFocus()) {
        QTableView::currentChanged(current, previous);
    } else {
        // QTableView's own would send screen readers a focus event for the
        // cell, taking their focus from the control that has the keyboard's.
        QAbstractItemView::currentChanged(current,
                                          previous); // NOLINT(bugprone-parent-virtual-call)
    }
}

} // namespace hullfinder

#include "hullfinder/hull_table_view.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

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

void HullTableView::updateGeometries() {
    keepHorizontalBarOnTop();
    QTableView::updateGeometries();
    keepHorizontalBarOnTop();
}

// Each time the scroll area lays its scroll bars out (on every change of
// rows: a keystroke, a sort) it raises the horizontal bar's box and then the
// vertical one's, and raising a box that is not on top yet repaints it: so
// both were repainted every time, the horizontal bar taking as long as the
// table's rows (Fusion, 0.8 ms of a 3.7 ms keystroke at 1366 by 720). With
// the horizontal box on top already, raising it does nothing. They do not
// overlap unless the style's bars are transient (drawn over the rows), whose
// order is then left as the scroll area makes it.
void HullTableView::keepHorizontalBarOnTop() {
    QWidget* horizontal = horizontalScrollBar()->parentWidget();
    QWidget* vertical = verticalScrollBar()->parentWidget();
    // With one bar alone on show, raising it once puts it on top for good.
    if (horizontal == nullptr || vertical == nullptr || horizontal == vertical ||
        horizontal->parentWidget() != this || vertical->parentWidget() != this ||
        !horizontal->isVisible() || !vertical->isVisible()) {
        return;
    }
    QStyleOptionSlider bar;
    bar.initFrom(horizontalScrollBar());
    if (style()->styleHint(QStyle::SH_ScrollBar_Transient, &bar, horizontalScrollBar()) != 0) {
        return;
    }
    vertical->stackUnder(horizontal);
}

} // namespace hullfinder

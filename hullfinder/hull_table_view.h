#pragma once

#include <QTableView>

namespace hullfinder {

// The table of hulls. Its current row moves from code too (a filter, a
// reload): screen readers are told of the current cell only while the table
// has the keyboard focus, so a filter that has it keeps theirs as well. A
// filter keystroke repaints the scroll bar whose range it changes, not the
// other one.
class HullTableView : public QTableView {
    Q_OBJECT

public:
    using QTableView::QTableView;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;

private:
    void keepHorizontalBarOnTop();
};

} // namespace hullfinder

#pragma once

#include <QStyledItemDelegate>

namespace hullfinder {

// Paints a cell's picture (its Qt::DecorationRole pixmap) as it is, on the
// cell's background, where the stock delegate puts it: at the start of the
// cell in the reading direction, in the middle of its height. The stock
// delegate paints a pixmap through a QIcon, which keeps a copy of each one
// painted in Qt's cache of painted pieces: the compare window's pictures
// would stay in memory long after their comparison (docs/benchmarks.md).
class PictureCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace hullfinder

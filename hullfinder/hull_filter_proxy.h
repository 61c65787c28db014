#pragma once

#include "hullfinder/hull_filter.h"

#include <QSortFilterProxyModel>

namespace hullfinder {

class HullListModel;

// The hulls on show: those every filter keeps, sorted by a column's sort
// value (numbers as numbers), at first by hull number.
class HullFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit HullFilterProxy(HullListModel* hulls, QObject* parent = nullptr);

    void setFilter(const HullFilter& filter);
    const HullFilter& filter() const { return filter_; }

    // The headings as the hulls' model gives them; for screen readers the
    // sorted column's description says so ("sorted ascending").
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    // By the sort values; a card without a number in the column (no cost per
    // cargo room without cargo room) after every number, in either order.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    HullListModel* hulls_;
    HullFilter filter_;
};

} // namespace hullfinder

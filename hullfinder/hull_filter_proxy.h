#pragma once

#include "hullfinder/hull_filter.h"
#include "hullfinder/sort_keys.h"

#include <QSortFilterProxyModel>

namespace hullfinder {

class HullListModel;

// The hulls on show: those every filter keeps, sorted by a column's sort
// value (numbers as numbers), ties by a second column when one is chosen,
// and then in the file's order; at first by hull number.
class HullFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit HullFilterProxy(HullListModel* hulls, QObject* parent = nullptr);

    // Above this many cards a change of the filter is told as one change of
    // layout, not as the rows that go and come.
    static constexpr int kRowsForOneLayoutChange = 5000;

    void setFilter(const HullFilter& filter);
    const HullFilter& filter() const { return filter_; }
    // The search as read, once per change of the filter.
    const SearchQuery& query() const { return query_; }

    // The key that orders rows the first key leaves tied; none to have none.
    // A key on the first key's section is none.
    void setSecondKey(SortKey second);
    SortKey secondKey() const;
    // Both keys, as the rows stand.
    SortKeys sortKeys() const;

    // A heading's description tells screen readers how the table is sorted
    // by it: "sorted, highest first", "second sort key, A to Z".
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Every role the delegate asks a cell for, through one mapping of the
    // row: Qt's proxy maps it again for each role (seven a cell painted).
    void multiData(const QModelIndex& index, QModelRoleDataSpan roleDataSpan) const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    // By the sort values; a card without a number in the column (no cost per
    // cargo room without cargo room) after every number, in either order.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    HullListModel* hulls_;
    HullFilter filter_;
    SearchQuery query_;
    SortKey second_;
};

} // namespace hullfinder

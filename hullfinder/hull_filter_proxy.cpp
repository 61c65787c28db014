#include "hullfinder/hull_filter_proxy.h"

#include "hullfinder/hull_list_model.h"

#include <QPartialOrdering>

namespace hullfinder {

namespace {

// Where `left` stands against `right` in a column sorted in `order`: below
// zero before, above after, zero tied. A missing value stands after every
// value in either order.
int Placed(const QVariant& left, const QVariant& right, Qt::SortOrder order) {
    if (!left.isValid() || !right.isValid()) {
        return left.isValid() == right.isValid() ? 0 : left.isValid() ? -1 : 1;
    }
    const QPartialOrdering compared = QVariant::compare(left, right);
    const int ascending = compared == QPartialOrdering::Less      ? -1
                          : compared == QPartialOrdering::Greater ? 1
                                                                  : 0;
    return order == Qt::AscendingOrder ? ascending : -ascending;
}

} // namespace

HullFilterProxy::HullFilterProxy(HullListModel* hulls, QObject* parent)
    : QSortFilterProxyModel(parent), hulls_(hulls) {
    setSourceModel(hulls);
    setSortRole(HullListModel::kSortRole);
    sort(SectionOf(ColumnId::Hull), Qt::AscendingOrder);
}

void HullFilterProxy::setFilter(const HullFilter& filter) {
    if (filter == filter_) {
        return;
    }
    filter_ = filter;
    query_ = ReadSearch(filter.search);
    // Rows taken out and put back range by range cost the table's row
    // heading a walk of all its rows for each range: a letter typed at 10,000
    // rows made some 400 ranges (a keystroke's 90th percentile 20 ms, 9 ms as
    // one change of layout). With fewer rows the ranges are cheaper, since
    // the table then repaints only from the first row that changed (at 3,000
    // rows a median 3.9 ms, against 4.4 ms as one change of layout).
    if (sourceModel()->rowCount() > kRowsForOneLayoutChange) {
        invalidate();
    } else {
        invalidateRowsFilter();
    }
}

void HullFilterProxy::setSecondKey(SortKey second) {
    if (second == second_) {
        return;
    }
    second_ = second;
    invalidate();
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

SortKey HullFilterProxy::secondKey() const {
    return second_.section == sortColumn() ? SortKey{} : second_;
}

SortKeys HullFilterProxy::sortKeys() const {
    return {{sortColumn(), sortOrder()}, secondKey()};
}

QVariant HullFilterProxy::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::AccessibleDescriptionRole) {
        const SortKeys keys = sortKeys();
        if (section == keys.first.section) {
            return QStringLiteral("sorted, ") + OrderWords(section, keys.first.order);
        }
        if (section == keys.second.section) {
            return QStringLiteral("second sort key, ") + OrderWords(section, keys.second.order);
        }
        return {};
    }
    return QSortFilterProxyModel::headerData(section, orientation, role);
}

void HullFilterProxy::multiData(const QModelIndex& index, QModelRoleDataSpan roleDataSpan) const {
    const QModelIndex source = mapToSource(index);
    if (!source.isValid()) {
        for (QModelRoleData& roleData : roleDataSpan) {
            roleData.clearData();
        }
        return;
    }
    sourceModel()->multiData(source, roleDataSpan);
}

bool HullFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& /*sourceParent*/) const {
    return Keeps(filter_, query_, hulls_->cardAt(sourceRow), hulls_->searchTextsAt(sourceRow));
}

bool HullFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    // The model keeps each column's sort values: nothing is folded here.
    int placed = Placed(hulls_->sortValueAt(left.row(), left.column()),
                        hulls_->sortValueAt(right.row(), right.column()), sortOrder());
    const SortKey second = secondKey();
    if (placed == 0 && second.isSet()) {
        placed = Placed(hulls_->sortValueAt(left.row(), second.section),
                        hulls_->sortValueAt(right.row(), second.section), second.order);
    }
    // Rows sorted in descending order stand as lessThan's reverse: the
    // answer is turned so that they stand as `placed` says.
    return sortOrder() == Qt::AscendingOrder ? placed < 0 : placed > 0;
}

} // namespace hullfinder

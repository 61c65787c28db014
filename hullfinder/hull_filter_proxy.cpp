#include "hullfinder/hull_filter_proxy.h"

#include "hullfinder/hull_list_model.h"

namespace hullfinder {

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
    invalidateRowsFilter();
}

QVariant HullFilterProxy::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::AccessibleDescriptionRole &&
        section == sortColumn()) {
        return sortOrder() == Qt::AscendingOrder ? QStringLiteral("sorted ascending")
                                                 : QStringLiteral("sorted descending");
    }
    return QSortFilterProxyModel::headerData(section, orientation, role);
}

bool HullFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& /*sourceParent*/) const {
    return Keeps(filter_, hulls_->cardAt(sourceRow));
}

bool HullFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const QVariant leftValue = left.data(sortRole());
    const QVariant rightValue = right.data(sortRole());
    if (!leftValue.isValid() || !rightValue.isValid()) {
        // Descending order puts the greater first: there a missing number is
        // the smallest, so that it stays last.
        const bool missingLast = sortOrder() == Qt::AscendingOrder;
        return leftValue.isValid() ? missingLast : !rightValue.isValid() ? false : !missingLast;
    }
    return QSortFilterProxyModel::lessThan(left, right);
}

} // namespace hullfinder

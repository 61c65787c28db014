/*
 * Works out the sort keys that follow a click and puts keys into words. The two With functions
 * change a copy and return it, so the caller's keys stay as they are until it stores the result.
 * Both keep a second key off the first key's section.
 */
#include "hullfinder/sort_keys.h"

#include "hullfinder/hull_columns.h"

namespace hullfinder {

QString OrderWords(int section, Qt::SortOrder order) {
    const bool ascending = order == Qt::AscendingOrder;
    if (shipcard::HasNumbers(ColumnAt(section))) {
        return ascending ? QStringLiteral("lowest first") : QStringLiteral("highest first");
    }
    return ascending ? QStringLiteral("A to Z") : QStringLiteral("Z to A");
}

QString SortText(const SortKeys& keys) {
    if (!keys.first.isSet()) {
        return QStringLiteral("In the file's order");
    }
    QString text = QStringLiteral("Sorted by %1, %2")
                       .arg(Heading(ColumnAt(keys.first.section)),
                            OrderWords(keys.first.section, keys.first.order));
    if (keys.second.isSet()) {
        text += QStringLiteral(", then by %1, %2")
                    .arg(Heading(ColumnAt(keys.second.section)),
                         OrderWords(keys.second.section, keys.second.order));
    }
    return text;
}

SortKeys WithSecondKey(SortKeys keys, int section) {
    if (section < 0 || section == keys.first.section) {
        return keys;
    }
    // From no second key, calls with section 5 give 5 ascending, then 5 descending, then ascending
    // again.
    if (keys.second.section == section) {
        keys.second.order =
            keys.second.order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    } else {
        keys.second = {section, Qt::AscendingOrder};
    }
    return keys;
}

SortKeys WithFirstKey(SortKeys keys, SortKey first) {
    keys.first = first;
    // Rows that tie on the first key would tie on this one too, so it could not order them.
    if (keys.second.section == first.section) {
        keys.second = {};
    }
    return keys;
}

} // namespace hullfinder

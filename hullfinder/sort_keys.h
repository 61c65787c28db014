#pragma once

// How the table is sorted, as a value: a first key and perhaps a second,
// each a section of the table and an order, and the words that say so.

#include <QString>

#include <Qt>

namespace hullfinder {

struct SortKey {
    int section = -1; // -1: none
    Qt::SortOrder order = Qt::AscendingOrder;

    bool isSet() const { return section >= 0; }
    bool operator==(const SortKey&) const = default;
};

struct SortKeys {
    SortKey first;
    SortKey second; // breaks ties of the first; never the first's section

    bool operator==(const SortKeys&) const = default;
};

// An order in words for a column: "lowest first" and "highest first" for
// numbers, "A to Z" and "Z to A" for text.
QString OrderWords(int section, Qt::SortOrder order);

// The sort in words, for screen readers and the keys overview: "Sorted by
// Cargo, highest first, then by Cost, lowest first"; whole headings.
QString SortText(const SortKeys& keys);

// The keys after Shift+click on `section` (or its keyboard twin): it becomes
// the second key, ascending; the second key again turns its order round; the
// first key is left as it is.
SortKeys WithSecondKey(SortKeys keys, int section);

// The keys after the first key is set to `first`: a second key on the same
// section goes.
SortKeys WithFirstKey(SortKeys keys, SortKey first);

} // namespace hullfinder

/*
 * Fixes the order of the table's columns and turns a card into what a column shows and sorts by.
 * An id's place in the one static list is its section number, so ColumnAt and SectionOf undo each
 * other: Mass stands at section 2. The wording and figures come from shipcard.
 */
#include "hullfinder/hull_columns.h"

#include "hullfinder/search_folding.h"

#include <algorithm>

namespace hullfinder {

const std::vector<ColumnId>& TableColumns() {
    static const std::vector<ColumnId> kColumns = {
        ColumnId::Hull,         ColumnId::Name,         ColumnId::Mass,      ColumnId::Cargo,
        ColumnId::Fuel,         ColumnId::Engines,      ColumnId::Tech,      ColumnId::Crew,
        ColumnId::Cost,         ColumnId::Duranium,     ColumnId::Tritanium, ColumnId::Molybdenum,
        ColumnId::TotalOre,     ColumnId::CostPerCargo, ColumnId::Beams,     ColumnId::Tubes,
        ColumnId::Bays,         ColumnId::Cloak,        ColumnId::Special,   ColumnId::Builders,
        ColumnId::BuilderCount,
    };
    return kColumns;
}

bool ShownAtFirst(ColumnId id) {
    return id != ColumnId::TotalOre && id != ColumnId::CostPerCargo && id != ColumnId::BuilderCount;
}

ColumnId ColumnAt(int section) {
    // A negative section turns into a huge index in the cast, so at() throws for it just as for
    // one past the end.
    return TableColumns().at(static_cast<std::size_t>(section));
}

int SectionOf(ColumnId id) {
    const std::vector<ColumnId>& columns = TableColumns();
    const auto found = std::find(columns.begin(), columns.end(), id);
    return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
}

QString Heading(ColumnId id) {
    return QString::fromLatin1(shipcard::Describe(id).heading);
}

QString ShortHeading(ColumnId id) {
    return QString::fromLatin1(shipcard::Describe(id).shortHeading);
}

QString CellText(const shipcard::CardContent& card, ColumnId id) {
    return shipcard::HullCell(id, card).text;
}

QVariant SortValue(const shipcard::CardContent& card, ColumnId id) {
    if (shipcard::HasNumbers(id)) {
        // A card without a number gives an invalid QVariant, not 0, so it can be told from a real
        // zero when sorting.
        const std::optional<double> number = shipcard::SortNumber(id, card);
        return number ? QVariant(*number) : QVariant();
    }
    return SearchFolded(CellText(card, id));
}

} // namespace hullfinder

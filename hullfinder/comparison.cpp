#include "hullfinder/comparison.h"

#include <algorithm>
#include <optional>

namespace hullfinder {

namespace {

// Marks the highest and the lowest of a row of numbers; none when all are the
// same, and none on a cell without a number.
void MarkExtremes(ComparedRow& row, const std::vector<std::optional<double>>& values) {
    std::optional<double> lowest;
    std::optional<double> highest;
    for (const std::optional<double>& value : values) {
        if (value) {
            lowest = lowest ? std::min(*lowest, *value) : *value;
            highest = highest ? std::max(*highest, *value) : *value;
        }
    }
    if (!lowest || *lowest == *highest) {
        return;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == highest) {
            row.cells[i].mark = Mark::Highest;
        } else if (values[i] == lowest) {
            row.cells[i].mark = Mark::Lowest;
        }
    }
}

} // namespace

const std::vector<shipcard::ColumnId>& ComparedColumns() {
    using shipcard::ColumnId;
    static const std::vector<ColumnId> kColumns = {
        ColumnId::Name,     ColumnId::Hull,         ColumnId::Mass,         ColumnId::Cargo,
        ColumnId::Fuel,     ColumnId::Engines,      ColumnId::Tech,         ColumnId::Crew,
        ColumnId::Cost,     ColumnId::Duranium,     ColumnId::Tritanium,    ColumnId::Molybdenum,
        ColumnId::TotalOre, ColumnId::CostPerCargo, ColumnId::Beams,        ColumnId::Tubes,
        ColumnId::Bays,     ColumnId::BeamLine,     ColumnId::TorpLine,     ColumnId::Cloak,
        ColumnId::Special,  ColumnId::Builders,     ColumnId::BuilderCount,
    };
    return kColumns;
}

Comparison Compare(const std::vector<shipcard::CardContent>& cards) {
    Comparison comparison;
    if (cards.empty()) {
        return comparison;
    }
    for (const shipcard::CardContent& card : cards) {
        comparison.hulls.push_back(card.hull);
        comparison.pictures.push_back(card.picture);
        comparison.names.push_back(shipcard::TrimmedName(card));
    }
    for (const shipcard::ColumnId id : ComparedColumns()) {
        const shipcard::HullColumn& column = shipcard::Describe(id);
        // The hull number tells the hulls apart; it measures nothing.
        ComparedRow row{QString::fromLatin1(column.heading),
                        {},
                        column.isNumber && id != shipcard::ColumnId::Hull,
                        id};
        std::vector<std::optional<double>> values;
        for (const shipcard::CardContent& card : cards) {
            row.cells.push_back({shipcard::HullCell(id, card).text, Mark::None});
            values.push_back(shipcard::SortNumber(id, card));
        }
        if (row.isFigure) {
            MarkExtremes(row, values);
        }
        comparison.rows.push_back(std::move(row));
    }
    return comparison;
}

QString MarkedText(const ComparedCell& cell) {
    switch (cell.mark) {
    case Mark::Highest:
        return QStringLiteral("\u25b2 ") + cell.text;
    case Mark::Lowest:
        return QStringLiteral("\u25bc ") + cell.text;
    case Mark::None:
        break;
    }
    return cell.text;
}

shipcard::CellTable ComparisonTable(const Comparison& comparison) {
    shipcard::CellTable table;
    table.headings << QString();
    for (const QString& name : comparison.names) {
        table.headings << name;
    }
    for (const ComparedRow& row : comparison.rows) {
        shipcard::CellRow cells{shipcard::Cell::Text(row.heading)};
        for (const ComparedCell& cell : row.cells) {
            cells.push_back(shipcard::Cell::Text(MarkedText(cell)));
        }
        table.rows.push_back(std::move(cells));
    }
    return table;
}

} // namespace hullfinder

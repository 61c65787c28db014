/*
 * Turns a set of hull cards into a table that compares them, and renders that table as text.
 * Compare builds one row per entry of ComparedColumns, with the cells of each row in the order of
 * the cards, and marks the extremes while the row is being built. The remaining functions only
 * read those marks: they turn them into signs, colours or words. ComparisonTable joins the colours
 * and words with the cell values for export. Hulls, names and cells are matched by index alone, so
 * their order must stay the same throughout.
 */
#include "hullfinder/comparison.h"

#include <algorithm>
#include <optional>

namespace hullfinder {

namespace {

// Marks the highest and the lowest of a row of numbers; none when all are the
// same, and none on a cell without a number.
void MarkExtremes(ComparedRow& row, const std::vector<std::optional<double>>& values) {
    // Both stay empty until the first number is seen and are then set together, so testing one is
    // enough to know that the other holds a value.
    std::optional<double> lowest;
    std::optional<double> highest;
    for (const std::optional<double>& value : values) {
        if (value) {
            lowest = lowest ? std::min(*lowest, *value) : *value;
            highest = highest ? std::max(*highest, *value) : *value;
        }
    }
    // A row with a single number also stops here, since that number is both lowest and highest.
    if (!lowest || *lowest == *highest) {
        return;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Both bounds hold a value by now, so an empty entry equals neither and stays unmarked.
        // Ties are all marked: 3, none, 7, 7 gives lowest, no mark, highest, highest.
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
    // The order here is the order of the rows. The list is built once, on the first call, and
    // lives until the program ends, so callers may keep the reference.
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
    // Without cards the result has no rows at all, rather than a row of no cells for each column.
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
        // Runs parallel to row.cells: each card adds one entry to both, which lets MarkExtremes
        // use the same index for the two.
        std::vector<std::optional<double>> values;
        for (const shipcard::CardContent& card : cards) {
            const shipcard::Cell cell = shipcard::HullCell(id, card);
            row.cells.push_back(
                {cell.text, Mark::None,
                 cell.isNumber ? std::optional<double>(cell.number) : std::nullopt});
            // The marks are decided by SortNumber, while the number kept in the cell comes from
            // HullCell.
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

QString MarkColourName(Mark mark) {
    switch (mark) {
    case Mark::Highest:
        return QStringLiteral("#006e00");
    case Mark::Lowest:
        return QStringLiteral("#aa0000");
    case Mark::None:
        break;
    }
    return {};
}

// Compares the text on show, not the numbers or marks, so values written alike count as the same.
// A row without cells gives false, and front() is then never reached.
bool Differs(const ComparedRow& row) {
    return std::any_of(row.cells.begin(), row.cells.end(), [&row](const ComparedCell& cell) {
        return cell.text != row.cells.front().text;
    });
}

QString MarksText(const ComparedRow& row, const std::vector<QString>& names) {
    QStringList highest;
    QStringList lowest;
    // Stops at the shorter of the two lists, so a cell without a name is left out.
    for (std::size_t i = 0; i < row.cells.size() && i < names.size(); ++i) {
        if (row.cells[i].mark == Mark::Highest) {
            highest << names[i];
        } else if (row.cells[i].mark == Mark::Lowest) {
            lowest << names[i];
        }
    }
    QStringList parts;
    if (!highest.isEmpty()) {
        parts << QStringLiteral("\u25b2 highest: ") + highest.join(QStringLiteral(", "));
    }
    if (!lowest.isEmpty()) {
        parts << QStringLiteral("\u25bc lowest: ") + lowest.join(QStringLiteral(", "));
    }
    return parts.join(QStringLiteral("; "));
}

shipcard::CellTable ComparisonTable(const Comparison& comparison, bool onlyDiffering) {
    shipcard::CellTable table;
    // The empty heading stands over the column of row headings. With three hulls each row has five
    // cells: its heading, three values and the marks.
    table.headings << QString();
    for (const QString& name : comparison.names) {
        table.headings << name;
    }
    table.headings << QStringLiteral("Marks");
    for (const ComparedRow& row : comparison.rows) {
        if (onlyDiffering && !Differs(row)) {
            continue;
        }
        shipcard::CellRow cells{shipcard::Cell::Text(row.heading)};
        for (const ComparedCell& compared : row.cells) {
            // The number as the column writes it ("0.25" for two decimals).
            shipcard::Cell cell = shipcard::Cell::Text(compared.text);
            // The text stays as the column writes it; the cell carries the number beside it.
            if (compared.number) {
                cell.isNumber = true;
                cell.number = *compared.number;
            }
            if (compared.mark != Mark::None) {
                cell.style = {true, MarkColourName(compared.mark)};
            }
            cells.push_back(std::move(cell));
        }
        cells.push_back(shipcard::Cell::Text(MarksText(row, comparison.names)));
        table.rows.push_back(std::move(cells));
    }
    return table;
}

} // namespace hullfinder

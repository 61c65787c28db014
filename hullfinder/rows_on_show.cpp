/*
 * Turns what the table shows into plain cells: ColumnsOnShow reads the visible columns off the
 * header, and CellsOfRows takes such a list and builds one row of cells for each row of the view.
 */
#include "hullfinder/rows_on_show.h"

#include "hullfinder/hull_list_model.h"

#include <QHeaderView>

namespace hullfinder {

shipcard::CellTable CellsOfRows(const QAbstractItemModel& shown, const HullListModel& hulls,
                                const std::vector<ColumnId>& columns,
                                std::vector<shipcard::CardContent>* cards) {
    // Figures as number cells, names and notes as text cells.
    shipcard::CellTable table;
    for (const ColumnId column : columns) {
        table.headings << Heading(column);
    }
    for (int row = 0; row < shown.rowCount(); ++row) {
        // Sorting and filtering shift row numbers, so the hull number, not the row, leads to the
        // card in `hulls`.
        const int hull = shown.index(row, 0).data(HullListModel::kHullRole).toInt();
        const shipcard::CardContent& card = hulls.cardAt(hulls.rowOfHull(hull));
        shipcard::CellRow cells;
        for (const ColumnId column : columns) {
            cells.push_back(shipcard::HullCell(column, card));
        }
        table.rows.push_back(std::move(cells));
        if (cards != nullptr) {
            // Appended in step with the table's rows; what `cards` held before stays in front.
            cards->push_back(card);
        }
    }
    return table;
}

std::vector<ColumnId> ColumnsOnShow(const QHeaderView& header) {
    std::vector<ColumnId> columns;
    for (int visual = 0; visual < header.count(); ++visual) {
        // After a drag of section 2 to the front, visual place 0 gives section 2.
        const int section = header.logicalIndex(visual);
        if (!header.isSectionHidden(section)) {
            columns.push_back(ColumnAt(section));
        }
    }
    return columns;
}

} // namespace hullfinder

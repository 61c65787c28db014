/*
 * Writes the names and figures a page's search works on, matched by place. FigureColumns sets the
 * order for both ConditionNamesJson and FiguresText, so names and figures made from different
 * orders would not fit together.
 */
#include "hullfinder/page_search.h"

#include "hullfinder/search_query.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStringList>

namespace hullfinder {

using shipcard::ColumnId;

std::vector<ColumnId> FigureColumns() {
    std::vector<ColumnId> columns;
    // Relies on ids running without gaps from 0 to Race11; a column added after it would be left
    // out.
    for (int id = 0; id <= static_cast<int>(ColumnId::Race11); ++id) {
        const auto column = static_cast<ColumnId>(id);
        if (shipcard::HasNumbers(column)) {
            columns.push_back(column);
        }
    }
    return columns;
}

QString ConditionNamesJson() {
    QJsonObject names;
    const std::vector<ColumnId> columns = FigureColumns();
    for (std::size_t place = 0; place < columns.size(); ++place) {
        for (const QString& name : ConditionNames(columns[place])) {
            // The first column of a name is the one ConditionColumn gives.
            if (!names.contains(name)) {
                // Stores the place, not the id: were ids 0, 2 and 3 the ones with numbers, id 3
                // would be stored as 2.
                names.insert(name, static_cast<int>(place));
            }
        }
    }
    return QString::fromUtf8(QJsonDocument(names).toJson(QJsonDocument::Compact));
}

QString FiguresText(const shipcard::CardContent& card) {
    QStringList figures;
    for (const ColumnId column : FigureColumns()) {
        const std::optional<double> value = shipcard::SortNumber(column, card);
        // The dash holds the place, so later figures do not shift.
        figures << (value ? QString::number(*value, 'g', QLocale::FloatingPointShortest)
                          : QStringLiteral("-"));
    }
    return figures.join(u' ');
}

} // namespace hullfinder

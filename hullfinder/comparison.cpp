/*
 * Turns a list of hull cards into rows of text cells, and those rows into a clipboard table.
 * Compare() builds one row at a time by going through all the cards, so the cells of each row
 * stand in the order of the cards. FigureRow() marks a row's extremes, while TextRow() leaves its
 * cells unmarked. The marks travel beside the texts as values, and MarkedText() turns them into
 * signs when ComparisonTable() writes the cells.
 */
#include "hullfinder/comparison.h"

#include "hullfinder/hull_columns.h"
#include "shipcard/card_text.h"
#include "shipcard/hull_rules.h"

#include <algorithm>
#include <array>

namespace hullfinder {

namespace {

// Compare() pairs each heading with the figure at the same index of shipcard::Figures(), so the
// order here must match that array.
constexpr std::array<const char*, 10> kFigureHeadings = {
    "Mass", "Cargo", "Fuel",     "Engines",   "Tech",
    "Crew", "Cost",  "Duranium", "Tritanium", "Molybdenum",
};

// `values` must hold at least one value, because the lowest and the highest are read through
// iterators. The values 100, 250, 100 are marked Lowest, Highest, Lowest; 80, 80 get no mark,
// because `differ` is false.
ComparedRow FigureRow(const char* heading, const std::vector<std::int16_t>& values) {
    ComparedRow row{QString::fromLatin1(heading), {}, true};
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    const bool differ = *lowest != *highest;
    for (const std::int16_t value : values) {
        Mark mark = Mark::None;
        if (differ && value == *highest) {
            mark = Mark::Highest;
        } else if (differ && value == *lowest) {
            mark = Mark::Lowest;
        }
        row.cells.push_back({shipcard::FigureText(value), mark});
    }
    return row;
}

// `text` can be any callable that turns a card into a QString, so each text row brings its own
// small lambda.
template <typename Text>
ComparedRow TextRow(const char* heading, const std::vector<shipcard::CardContent>& cards,
                    Text text) {
    ComparedRow row{QString::fromLatin1(heading), {}, false};
    for (const shipcard::CardContent& card : cards) {
        row.cells.push_back({text(card), Mark::None});
    }
    return row;
}

} // namespace

Comparison Compare(const std::vector<shipcard::CardContent>& cards) {
    Comparison comparison;
    // Without a card the result has no rows at all. This return also keeps an empty list of values
    // from FigureRow().
    if (cards.empty()) {
        return comparison;
    }
    for (const shipcard::CardContent& card : cards) {
        comparison.hulls.push_back(card.hull);
        comparison.pictures.push_back(card.picture);
        comparison.names.push_back(shipcard::TrimmedName(card));
    }
    std::vector<ComparedRow>& rows = comparison.rows;
    rows.push_back(
        TextRow("Name", cards, [](const auto& card) { return shipcard::TrimmedName(card); }));
    rows.push_back(
        TextRow("Hull", cards, [](const auto& card) { return QString::number(card.hull); }));
    for (std::size_t figure = 0; figure < kFigureHeadings.size(); ++figure) {
        std::vector<std::int16_t> values;
        for (const shipcard::CardContent& card : cards) {
            values.push_back(shipcard::Figures(card)[figure]);
        }
        rows.push_back(FigureRow(kFigureHeadings[figure], values));
    }
    // The pointer to a member lets one lambda collect beams, tubes or bays, one value per card in
    // card order.
    const auto counts = [&cards](std::int16_t shipcard::CardContent::*count) {
        std::vector<std::int16_t> values;
        for (const shipcard::CardContent& card : cards) {
            values.push_back(card.*count);
        }
        return values;
    };
    rows.push_back(FigureRow("Beams", counts(&shipcard::CardContent::beams)));
    rows.push_back(FigureRow("Tubes", counts(&shipcard::CardContent::tubes)));
    rows.push_back(FigureRow("Bays", counts(&shipcard::CardContent::bays)));
    rows.push_back(TextRow("Beam weapons line", cards,
                           [](const auto& card) { return card.beamLine.trimmed(); }));
    rows.push_back(TextRow("Tubes or bays line", cards,
                           [](const auto& card) { return card.torpLine.trimmed(); }));
    rows.push_back(TextRow("Cloak", cards, [](const auto& card) {
        return card.cloak ? QStringLiteral("yes") : QString();
    }));
    rows.push_back(TextRow("Special", cards,
                           [](const auto& card) { return shipcard::NoteOnOneLine(card.note); }));
    rows.push_back(TextRow("Builders", cards, [](const auto& card) { return Builders(card); }));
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
    // Reached by unmarked cells. The switch has no default, so a compiler that checks enum
    // switches can point out a new Mark.
    return cell.text;
}

shipcard::CellTable ComparisonTable(const Comparison& comparison) {
    shipcard::CellTable table;
    // The empty heading stands above the row headings and keeps the hull names over their own
    // cells: three hulls give four headings, and four cells in each row.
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

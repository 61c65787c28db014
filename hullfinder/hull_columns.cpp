/*
 * Gives the heading, the cell text and the sort value of a card's column. CellText() and
 * SortValue() both take numbers from NumberOf(), so the number shown and the number sorted by come
 * from the same field. A column's position in the enum picks its heading and its figure, so the
 * order of Column is part of the logic.
 */
#include "hullfinder/hull_columns.h"

#include "hullfinder/hull_filter.h"
#include "shipcard/card_text.h"
#include "shipcard/hull_rules.h"

#include <QStringList>

#include <array>

namespace hullfinder {

namespace {

// Only for columns that IsNumberColumn() accepts. Name or Cloak would give an index outside the
// ten figures; CellText() and SortValue() deal with the text columns first.
std::int16_t NumberOf(const shipcard::CardContent& card, Column column) {
    const std::array<std::int16_t, 10> figures = shipcard::Figures(card);
    switch (column) {
    case Column::Hull:
        return card.hull;
    case Column::Beams:
        return card.beams;
    case Column::Tubes:
        return card.tubes;
    case Column::Bays:
        return card.bays;
    default:
        break;
    }
    // Mass is 2 in the enum, so Mass to Molybdenum, 2 to 11, become 0 to 9; Cost, 8, becomes 6.
    const int figure = static_cast<int>(column) - static_cast<int>(Column::Mass);
    return figures[static_cast<std::size_t>(figure)];
}

} // namespace

QString Heading(Column column) {
    // In the order of Column. A list one name short would still compile and leave a null pointer
    // at its end.
    static const std::array<const char*, kColumnCount> kHeadings = {
        "Hull",  "Name",  "Mass", "Cargo",    "Fuel",      "Engines",
        "Tech",  "Crew",  "Cost", "Duranium", "Tritanium", "Molybdenum",
        "Beams", "Tubes", "Bays", "Cloak",    "Special",   "Builders",
    };
    return QString::fromLatin1(kHeadings[static_cast<std::size_t>(column)]);
}

QString ShortHeading(Column column) {
    switch (column) {
    case Column::Engines:
        return QStringLiteral("Eng.");
    case Column::Duranium:
        return QStringLiteral("Dur.");
    case Column::Tritanium:
        return QStringLiteral("Trit.");
    case Column::Molybdenum:
        return QStringLiteral("Moly.");
    default:
        return Heading(column);
    }
}

// A new column counts as a number unless it is excluded here, and then needs a value from
// NumberOf().
bool IsNumberColumn(Column column) {
    return column != Column::Name && column != Column::Cloak && column != Column::Special &&
           column != Column::Builders;
}

QString Builders(const shipcard::CardContent& card) {
    QStringList names;
    // Races count from 1, so element 0 of the array is passed over.
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        const shipcard::RaceOnCard& onCard = card.races[static_cast<std::size_t>(race)];
        if (onCard.canBuild) {
            names << onCard.name;
        }
    }
    return names.join(QStringLiteral(", "));
}

QString CellText(const shipcard::CardContent& card, Column column) {
    switch (column) {
    case Column::Hull:
        return QString::number(card.hull);
    case Column::Name:
        return shipcard::TrimmedName(card);
    case Column::Cloak:
        return card.cloak ? QStringLiteral("yes") : QString();
    case Column::Special:
        return shipcard::NoteOnOneLine(card.note);
    case Column::Builders:
        return Builders(card);
    default:
        return shipcard::FigureText(NumberOf(card, column));
    }
}

QVariant SortValue(const shipcard::CardContent& card, Column column) {
    if (IsNumberColumn(column)) {
        return static_cast<int>(NumberOf(card, column));
    }
    if (column == Column::Cloak) {
        return card.cloak ? 1 : 0;
    }
    return SearchFolded(CellText(card, column));
}

} // namespace hullfinder

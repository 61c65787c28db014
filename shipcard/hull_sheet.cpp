/*
 * Turns the hull cards into one table, a row per hull, and from there into text. Headings and
 * cells are built apart and meet only by position, so the heading order and Row's cell order must
 * change together: 18 fixed columns, then the races from 1 up. FormatHullSheet builds the table
 * afresh on every call.
 */
#include "shipcard/hull_sheet.h"

#include "shipcard/card_text.h"

namespace shipcard {

namespace {

const QStringList kHeadings = {
    QStringLiteral("Hull"),       QStringLiteral("Name"),     QStringLiteral("Picture"),
    QStringLiteral("Mass"),       QStringLiteral("Cargo"),    QStringLiteral("Fuel"),
    QStringLiteral("Engines"),    QStringLiteral("Tech"),     QStringLiteral("Crew"),
    QStringLiteral("Cost"),       QStringLiteral("Duranium"), QStringLiteral("Tritanium"),
    QStringLiteral("Molybdenum"), QStringLiteral("Beams"),    QStringLiteral("Tubes"),
    QStringLiteral("Bays"),       QStringLiteral("Cloak"),    QStringLiteral("Special"),
};

// A no is still an empty cell, not a missing one, or the columns after it would shift left.
Cell Yes(bool yes) {
    return Cell::Text(yes ? QStringLiteral("yes") : QString());
}

CellRow Row(const CardContent& card) {
    CellRow row{Cell::Number(card.hull), Cell::Text(TrimmedName(card)), Cell::Number(card.picture)};
    // Figures has to yield its ten values in heading order, Mass to Molybdenum.
    for (const std::int16_t figure : Figures(card)) {
        row.push_back(Cell::Number(figure));
    }
    for (const std::int16_t count : {card.beams, card.tubes, card.bays}) {
        row.push_back(Cell::Number(count));
    }
    row.push_back(Yes(card.cloak));
    row.push_back(Cell::Text(NoteOnOneLine(card.note)));
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        row.push_back(Yes(card.races[static_cast<std::size_t>(race)].canBuild));
    }
    return row;
}

} // namespace

CellTable HullSheet(const HullCards& hullCards) {
    CellTable sheet;
    sheet.headings = kHeadings;
    const gamedata::RaceNameList& shortNames = hullCards.raceNames[gamedata::kShortRaceName];
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        // Appending detaches this copy of the list, so kHeadings itself stays at 18 entries.
        sheet.headings << QString::fromStdU16String(shortNames[static_cast<std::size_t>(race)]);
    }
    for (const CardContent& card : hullCards.cards) {
        sheet.rows.push_back(Row(card));
    }
    return sheet;
}

QString FormatHullSheet(const HullCards& hullCards, TextFormat format) {
    const CellTable sheet = HullSheet(hullCards);
    return format == TextFormat::Csv ? CsvText(sheet) : TsvText(sheet);
}

} // namespace shipcard

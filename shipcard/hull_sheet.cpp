/*
 * Lays the hull cards out as a table and turns that table into text. HullSheetColumns fixes the
 * order of the columns, HullSheet walks that list once for the headings and once more for each
 * card, and FormatHullSheet writes the result in the format asked for.
 */
#include "shipcard/hull_sheet.h"

#include "shipcard/hull_columns.h"

namespace shipcard {

std::vector<ColumnId> HullSheetColumns() {
    std::vector<ColumnId> columns = {
        ColumnId::Hull,       ColumnId::Name,    ColumnId::Picture,  ColumnId::Mass,
        ColumnId::Cargo,      ColumnId::Fuel,    ColumnId::Engines,  ColumnId::Tech,
        ColumnId::Crew,       ColumnId::Cost,    ColumnId::Duranium, ColumnId::Tritanium,
        ColumnId::Molybdenum, ColumnId::Beams,   ColumnId::Tubes,    ColumnId::Bays,
        ColumnId::Cloak,      ColumnId::Special,
    };
    // Eighteen columns stand before these, so race 1 lands at index 18 and race 11 at 28.
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        columns.push_back(RaceColumn(race));
    }
    // The figures made of others come last, so that every column before
    // them stands where it stood before they came.
    columns.insert(columns.end(),
                   {ColumnId::TotalOre, ColumnId::CostPerCargo, ColumnId::BuilderCount});
    return columns;
}

CellTable HullSheet(const HullCards& hullCards) {
    const std::vector<ColumnId> columns = HullSheetColumns();
    CellTable sheet;
    const gamedata::RaceNameList& shortNames = hullCards.raceNames[gamedata::kShortRaceName];
    for (const ColumnId id : columns) {
        sheet.headings << HeadingOf(id, shortNames);
    }
    for (const CardContent& card : hullCards.cards) {
        CellRow row;
        row.reserve(columns.size());
        // The same list as the headings', so each cell stands under its own heading; an empty
        // value still takes its place.
        for (const ColumnId id : columns) {
            row.push_back(HullCell(id, card));
        }
        sheet.rows.push_back(std::move(row));
    }
    return sheet;
}

QString FormatHullSheet(const HullCards& hullCards, TextFormat format) {
    const CellTable sheet = HullSheet(hullCards);
    return format == TextFormat::Csv ? CsvText(sheet) : TsvText(sheet);
}

} // namespace shipcard

/*
 * Lists the hulls each race can build, repeating the race's number and names on every row so that
 * each row stands on its own. RaceSheet walks the races, then their slots, and takes hull names
 * from the cards by hull number; RaceColumns makes the four leading cells once per race.
 */
#include "shipcard/race_sheet.h"

namespace shipcard {

namespace {

const QStringList kHeadings = {
    QStringLiteral("Race"),       QStringLiteral("Long name"), QStringLiteral("Medium name"),
    QStringLiteral("Short name"), QStringLiteral("Slot"),      QStringLiteral("Hull"),
    QStringLiteral("Name"),
};

CellRow RaceColumns(const HullCards& hullCards, int race) {
    CellRow row{Cell::Number(race)};
    for (int kind = gamedata::kLongRaceName; kind <= gamedata::kShortRaceName; ++kind) {
        row.push_back(Cell::Text(QString::fromStdU16String(
            hullCards.raceNames[static_cast<std::size_t>(kind)][static_cast<std::size_t>(race)])));
    }
    return row;
}

} // namespace

CellTable RaceSheet(const HullCards& hullCards) {
    CellTable sheet;
    sheet.headings = kHeadings;
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        const CellRow names = RaceColumns(hullCards, race);
        bool buildsAny = false;
        for (int slot = 1; slot <= gamedata::kSlotCount; ++slot) {
            const std::int16_t hull = hullCards.raceHulls.HullAt(race, slot);
            // The first test catches 0, which would pass the second and then ask for card -1; the
            // second stops 106 when there are 105 cards.
            if (hull < 1 || static_cast<std::size_t>(hull) > hullCards.cards.size()) {
                continue;
            }
            CellRow row = names;
            row.push_back(Cell::Number(slot));
            row.push_back(Cell::Number(hull));
            row.push_back(
                Cell::Text(TrimmedName(hullCards.cards[static_cast<std::size_t>(hull - 1)])));
            sheet.rows.push_back(std::move(row));
            buildsAny = true;
        }
        if (!buildsAny) {
            // Without this row a race with no hulls would vanish from the sheet.
            sheet.rows.push_back(names);
        }
    }
    return sheet;
}

} // namespace shipcard

/*
 * Reads the race hull table, hands it to ReadHullCards(), and keeps the resulting cards with one
 * of the race name lists.
 */
#include "hullfinder/hull_catalogue.h"

#include "gamedata/race_hull_table.h"
#include "shipcard/hull_cards.h"

namespace hullfinder {

Catalogue ReadCatalogue(const std::string& dataDir) {
    shipcard::HullCards hullCards =
        shipcard::ReadHullCards(dataDir, gamedata::ReadRaceHullTable(dataDir));
    return {std::move(hullCards.cards), hullCards.raceNames[gamedata::kShortRaceName]};
}

} // namespace hullfinder

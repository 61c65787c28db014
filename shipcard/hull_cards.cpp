/*
 * Builds a card for each hull record of a data directory and keeps the race names and race hull
 * table beside the cards. The one-argument form reads that table from the directory, then calls
 * the other.
 */
#include "shipcard/hull_cards.h"

#include "gamedata/hull_record.h"

namespace shipcard {

HullCards ReadHullCards(const std::string& dataDir, const gamedata::RaceHullTable& raceHulls) {
    HullCards hullCards;
    hullCards.raceNames = gamedata::AllRaceNames(dataDir);
    hullCards.raceHulls = raceHulls;
    const std::vector<gamedata::HullRecord> records = gamedata::LoadAllHulls(dataDir);
    const gamedata::RaceNameList& shortNames = hullCards.raceNames[gamedata::kShortRaceName];
    hullCards.cards.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Hull numbers count from 1, so records[0] becomes hull 1.
        hullCards.cards.push_back(
            ComputeCard(static_cast<std::int16_t>(i + 1), records[i], raceHulls, shortNames));
    }
    return hullCards;
}

HullCards ReadHullCards(const std::string& dataDir) {
    return ReadHullCards(dataDir, gamedata::ReadRaceHullTable(dataDir));
}

} // namespace shipcard

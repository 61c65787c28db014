#pragma once

// Every hull's card at once, with the race names and the race table they were
// made from: what the hull sheets of spreadsheets and the clipboard show.

#include "shipcard/card_content.h"

#include "gamedata/race_hull_table.h"
#include "gamedata/race_names.h"

#include <string>
#include <vector>

namespace shipcard {

struct HullCards {
    gamedata::RaceNamesByKind raceNames; // [kind 1-3][race 1-11]; the cards show the short ones
    gamedata::RaceHullTable raceHulls;   // the table the cards' races were taken from
    std::vector<CardContent> cards;      // hulls 1 to 105, in order
};

// The cards of all hulls: the hull file read once (all its records in one
// read), the race names read once, and the races able to build each hull
// from `raceHulls`.
HullCards ReadHullCards(const std::string& dataDir, const gamedata::RaceHullTable& raceHulls);

// The same with the race hull table of `dataDir`, read first. A file that
// cannot be used is a GameDataError naming it.
HullCards ReadHullCards(const std::string& dataDir);

// The race names the cards show: the short ones.
inline const gamedata::RaceNameList& ShortRaceNames(const HullCards& hullCards) {
    return hullCards.raceNames[gamedata::kShortRaceName];
}

} // namespace shipcard

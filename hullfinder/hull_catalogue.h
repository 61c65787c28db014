#pragma once

#include "shipcard/card_content.h"

#include <string>
#include <vector>

namespace hullfinder {

// What Hullfinder shows of a game folder: every hull's card (hulls 1 to
// 105, in order) and the eleven race names as the card shows them.
struct Catalogue {
    std::vector<shipcard::CardContent> cards;
    gamedata::RaceNameList raceNames;
};

// Reads the race hull table, the race names and every hull record of
// `dataDir`; a file that cannot be used is a GameDataError naming it.
Catalogue ReadCatalogue(const std::string& dataDir);

} // namespace hullfinder

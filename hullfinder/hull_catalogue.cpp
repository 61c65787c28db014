#include "hullfinder/hull_catalogue.h"

#include "gamedata/race_hull_table.h"
#include "shipcard/hull_table.h"

namespace hullfinder {

Catalogue ReadCatalogue(const std::string& dataDir) {
    shipcard::HullTable table =
        shipcard::ReadHullTable(dataDir, gamedata::ReadRaceHullTable(dataDir));
    return {std::move(table.cards), std::move(table.raceNames)};
}

} // namespace hullfinder

#pragma once

#include "gamedata/race_hull_table.h"

#include <cstdint>
#include <vector>

namespace bench {

// Every hull a race lists, race by race and slot by slot, as Ships lists
// them: a hull in several races' tables comes once for each.
std::vector<std::int16_t> ListedHulls(const gamedata::RaceHullTable& table);

} // namespace bench

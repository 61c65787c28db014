/*
 * Walks the table with races and slots both counted from 1, skipping entries of zero or less, so
 * gaps between hulls do no harm.
 */
#include "listed_hulls.h"

namespace bench {

std::vector<std::int16_t> ListedHulls(const gamedata::RaceHullTable& table) {
    std::vector<std::int16_t> hulls;
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        for (int slot = 1; slot <= gamedata::kSlotCount; ++slot) {
            const std::int16_t hull = table.HullAt(race, slot);
            if (hull > 0) {
                hulls.push_back(hull);
            }
        }
    }
    return hulls;
}

} // namespace bench

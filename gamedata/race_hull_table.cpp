#include "gamedata/race_hull_table.h"

#include "gamedata/file_bytes.h"
#include "gamedata/game_data_error.h"
#include "gamedata/little_endian.h"

#include <algorithm>

namespace gamedata {

std::int16_t RaceHullTable::HullAt(int race, int slot) const {
    if (race < 1 || race > kRaceCount || slot < 1 || slot > kSlotCount) {
        throw GameDataError({},
                            "race " + std::to_string(race) + ", slot " + std::to_string(slot) +
                                " lies outside the race hull table (races 1 to 11, slots 1 to 20)");
    }
    return Hulls[race][slot];
}

bool RaceHullTable::RaceBuilds(int race, std::int16_t hullNumber) const {
    HullAt(race, 1); // a race outside the table is a GameDataError, as for HullAt
    if (hullNumber < 1) {
        return false; // a value not above 0 marks an empty slot, never a hull
    }
    const auto& slots = Hulls[static_cast<std::size_t>(race)];
    return std::find(slots.begin() + 1, slots.end(), hullNumber) != slots.end();
}

RaceHullTable DecodeRaceHullTable(std::span<const std::byte, kRaceHullTableSize> bytes) {
    RaceHullTable table;
    for (int race = 1; race <= kRaceCount; ++race) {
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            const auto offset = static_cast<std::size_t>((race - 1) * 40 + (slot - 1) * 2);
            table.Hulls[race][slot] = Le16(bytes, offset);
        }
    }
    return table;
}

RaceHullTable ReadRaceHullTable(const std::string& dataDir) {
    const std::vector<std::byte> bytes =
        ReadFileBytes(dataDir + kRaceHullFileName, 0, kRaceHullTableSize, "the race hull table");
    return DecodeRaceHullTable(std::span<const std::byte, kRaceHullTableSize>(bytes));
}

} // namespace gamedata

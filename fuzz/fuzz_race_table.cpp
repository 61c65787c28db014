// The input is the whole TRUEHULL.DAT of a game folder: the table is read,
// then every slot and a spread of hull numbers are asked of every race, the
// races and slots just outside the table included.

#include "scratch_folder.h"

#include "gamedata/game_data_error.h"
#include "gamedata/race_hull_table.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The slot value as the file holds it: 40 bytes a race, two a slot.
std::int16_t FileValue(const std::uint8_t* data, int race, int slot) {
    const auto offset = static_cast<std::size_t>((race - 1) * 40 + (slot - 1) * 2);
    return static_cast<std::int16_t>(
        static_cast<std::uint16_t>(data[offset] | unsigned{data[offset + 1]} << 8));
}

void CheckSlots(const gamedata::RaceHullTable& table, const std::uint8_t* data) {
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        for (int slot = 1; slot <= gamedata::kSlotCount; ++slot) {
            Check(table.HullAt(race, slot) == FileValue(data, race, slot));
        }
    }
    // Just outside the table on every side is an error.
    constexpr int kOutside[][2] = {{0, 1}, {12, 1}, {1, 0}, {1, 21}, {0, 0}, {12, 21}, {-1, 5}};
    for (const auto& [race, slot] : kOutside) {
        try {
            table.HullAt(race, slot);
            Check(false);
        } catch (const gamedata::GameDataError&) {
        }
    }
}

// Asks each race for a few fixed hull numbers, the hulls of its own slots and
// those of the next race's slots.
void CheckRaceBuilds(const gamedata::RaceHullTable& table, const std::uint8_t* data) {
    const std::vector<std::int16_t> fixed = {-32768, -1, 0, 1, 65, 88, 105, 106, 32767};
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        std::vector<std::int16_t> hulls = fixed;
        for (int slot = 1; slot <= gamedata::kSlotCount; ++slot) {
            hulls.push_back(FileValue(data, race, slot));
            hulls.push_back(FileValue(data, race % gamedata::kRaceCount + 1, slot));
        }
        for (const std::int16_t hull : hulls) {
            bool expected = false;
            for (int slot = 1; slot <= gamedata::kSlotCount; ++slot) {
                expected = expected || (hull >= 1 && FileValue(data, race, slot) == hull);
            }
            Check(table.RaceBuilds(race, hull) == expected);
        }
    }
    // A race outside the table is an error, whatever the hull.
    for (const int race : {0, gamedata::kRaceCount + 1}) {
        for (const std::int16_t hull : {std::int16_t{0}, std::int16_t{1}}) {
            try {
                table.RaceBuilds(race, hull);
                Check(false);
            } catch (const gamedata::GameDataError&) {
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::ScratchDataDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteScratchFile(gamedata::kRaceHullFileName, data, size);
    gamedata::RaceHullTable table;
    try {
        table = gamedata::ReadRaceHullTable(fuzz::ScratchDataDir());
    } catch (const gamedata::GameDataError&) {
        Check(size < gamedata::kRaceHullTableSize); // a whole table must read
        return 0;
    }
    Check(size >= gamedata::kRaceHullTableSize);
    CheckSlots(table, data);
    CheckRaceBuilds(table, data);
    return 0;
}

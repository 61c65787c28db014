#pragma once

#include "gamedata/game_files.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace gamedata {

// TRUEHULL.DAT: for each race the hull number it builds in each of its
// twenty slots; a value not above 0 marks an empty slot.
struct RaceHullTable {
    // Indexed [race 1-11][slot 1-20]; row 0 and column 0 are never used.
    std::array<std::array<std::int16_t, kSlotCount + 1>, kRaceCount + 1> Hulls{};

    // The hull in a slot; a race or slot outside the table is a GameDataError.
    std::int16_t HullAt(int race, int slot) const;

    // True when any of the race's twenty slots holds `hullNumber`; a race
    // outside the table is a GameDataError.
    bool RaceBuilds(int race, std::int16_t hullNumber) const;

    bool operator==(const RaceHullTable&) const = default;
};

// Byte offset of race r's slot s (both from 1) in the file.
std::size_t SlotOffset(int race, int slot);

// Decodes the 440 bytes of the table: race-major, 40 bytes a race.
RaceHullTable DecodeRaceHullTable(std::span<const std::byte, kRaceHullTableSize> bytes);

// Reads DataDir + TRUEHULL.DAT.
RaceHullTable ReadRaceHullTable(const std::string& dataDir);

// A slot holding a number above the last hull names no hull the game has: the
// table is damaged. Checks the slots of one race, in slot order, and throws a
// GameDataError naming DataDir's TRUEHULL.DAT for the first such slot.
void CheckListedHulls(const RaceHullTable& table, int race, const std::string& dataDir);

} // namespace gamedata

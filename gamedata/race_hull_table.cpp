/*
 * Turns the bytes of the race hull file into a table indexed by race and slot, both from 1, and
 * answers questions about it. ReadRaceHullTable fetches the bytes and DecodeRaceHullTable places
 * each value by SlotOffset. Decoding accepts whatever values the file holds; CheckListedHulls is
 * the separate step that refuses hull numbers too high, one race at a time.
 */
#include "gamedata/race_hull_table.h"

#include "gamedata/file_bytes.h"
#include "gamedata/game_data_error.h"
#include "gamedata/hull_record.h"
#include "gamedata/little_endian.h"
#include "gamedata/name_case.h"

#include <algorithm>

namespace gamedata {

namespace {

bool IsRace(int race) {
    return race >= 1 && race <= kRaceCount;
}

bool IsSlot(int slot) {
    return slot >= 1 && slot <= kSlotCount;
}

// `place` ("race 12", "race 1, slot 21") is not in the table.
GameDataError OutsideTable(const std::string& place) {
    return GameDataError(ErrorKind::OutOfRange, {},
                         place + " lies outside the race hull table (races 1 to " +
                             std::to_string(kRaceCount) + ", slots 1 to " +
                             std::to_string(kSlotCount) + ")");
}

} // namespace

std::int16_t RaceHullTable::HullAt(int race, int slot) const {
    if (!IsRace(race) || !IsSlot(slot)) {
        throw OutsideTable("race " + std::to_string(race) + ", slot " + std::to_string(slot));
    }
    // The array has an unused row 0 and column 0, so the numbers index it directly without
    // subtracting 1.
    return Hulls[race][slot];
}

bool RaceHullTable::RaceBuilds(int race, std::int16_t hullNumber) const {
    if (!IsRace(race)) {
        throw OutsideTable("race " + std::to_string(race));
    }
    // Without this test, asking for hull 0 would match an empty slot that holds 0.
    if (hullNumber < 1) {
        return false; // a value not above 0 marks an empty slot, never a hull
    }
    const auto& slots = Hulls[static_cast<std::size_t>(race)];
    // The search starts past column 0, which holds no slot.
    return std::find(slots.begin() + 1, slots.end(), hullNumber) != slots.end();
}

// Race 11, slot 20 gives 10 * 40 + 19 * 2 = 438, the last two of the table's 440 bytes. The
// arguments are not checked here: a race or slot below 1 would wrap round to a huge offset.
std::size_t SlotOffset(int race, int slot) {
    return static_cast<std::size_t>(race - 1) * kRaceRowSize +
           static_cast<std::size_t>(slot - 1) * kSlotSize;
}

RaceHullTable DecodeRaceHullTable(std::span<const std::byte, kRaceHullTableSize> bytes) {
    RaceHullTable table;
    for (int race = 1; race <= kRaceCount; ++race) {
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            table.Hulls[race][slot] = Le16(bytes, SlotOffset(race, slot));
        }
    }
    return table;
}

RaceHullTable ReadRaceHullTable(const std::string& dataDir) {
    const std::vector<std::byte> bytes =
        ReadFileBytes(dataDir + kRaceHullFileName, 0, kRaceHullTableSize, "the race hull table");
    // Making a fixed-size span from a vector requires the vector to hold exactly
    // kRaceHullTableSize bytes.
    return DecodeRaceHullTable(std::span<const std::byte, kRaceHullTableSize>(bytes));
}

void CheckListedHulls(const RaceHullTable& table, int race, const std::string& dataDir) {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const std::int16_t hull = table.HullAt(race, slot);
        // Only the upper end is tested, because zero and negative values are empty slots and
        // therefore valid.
        if (hull > kHullCount) {
            throw GameDataError(ErrorKind::Damaged, ResolveNameCase(dataDir + kRaceHullFileName),
                                "race " + std::to_string(race) + ", slot " + std::to_string(slot) +
                                    " holds hull " + std::to_string(hull) +
                                    ", but hulls run from 1 to " + std::to_string(kHullCount));
        }
    }
}

} // namespace gamedata

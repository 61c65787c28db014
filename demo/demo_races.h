#pragma once

#include <array>
#include <cstdint>

namespace demo {

inline constexpr int kRaceCount = 11;
inline constexpr int kSlotCount = 20;

// One invented race: its names in the three widths of RACE.NM, its two
// pictures, and the hull number in each of its twenty build slots (0 = empty).
struct DemoRace {
    const char* LongName;   // at most 30 characters
    const char* MediumName; // at most 20
    const char* ShortName;  // at most 12
    std::array<std::int16_t, 2> Pictures;
    std::array<std::int16_t, kSlotCount> Hulls;
};

// All races, race 1 first.
const std::array<DemoRace, kRaceCount>& DemoRaces();

} // namespace demo

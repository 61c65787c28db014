#pragma once

#include <array>
#include <cstdint>

namespace demo {

inline constexpr int kHullCount = 105;

// One invented hull of the demo game, fields in the order of its record in
// HULLSPEC.DAT. The name is Windows-1252 text of at most 30 characters.
struct DemoHull {
    const char* Name;
    std::int16_t Picture;
    std::int16_t Tritanium;
    std::int16_t Duranium;
    std::int16_t Molybdenum;
    std::int16_t FuelTank;
    std::int16_t CrewSize;
    std::int16_t Engines;
    std::int16_t Mass;
    std::int16_t TechLevel;
    std::int16_t CargoRoom;
    std::int16_t FighterBays;
    std::int16_t TorpTubes;
    std::int16_t BeamWeapons;
    std::int16_t HullCost;
};

// All hulls, hull 1 first.
const std::array<DemoHull, kHullCount>& DemoHulls();

} // namespace demo

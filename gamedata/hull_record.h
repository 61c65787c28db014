#pragma once

#include "gamedata/game_files.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace gamedata {

// Byte offsets of the record's fields, each a signed 16-bit value after the
// name; bytes 32-33 hold a value no program shows.
namespace hull_field {
inline constexpr std::size_t kPicture = 30;
inline constexpr std::size_t kUnused = 32;
inline constexpr std::size_t kTritanium = 34;
inline constexpr std::size_t kDuranium = 36;
inline constexpr std::size_t kMolybdenum = 38;
inline constexpr std::size_t kFuelTank = 40;
inline constexpr std::size_t kCrewSize = 42;
inline constexpr std::size_t kEngines = 44;
inline constexpr std::size_t kMass = 46;
inline constexpr std::size_t kTechLevel = 48;
inline constexpr std::size_t kCargoRoom = 50;
inline constexpr std::size_t kFighterBays = 52;
inline constexpr std::size_t kTorpTubes = 54;
inline constexpr std::size_t kBeamWeapons = 56;
inline constexpr std::size_t kHullCost = 58;
} // namespace hull_field
static_assert(hull_field::kPicture == kHullNameWidth);
static_assert(hull_field::kHullCost + 2 == kHullRecordSize);

// One 60-byte record of HULLSPEC.DAT, fields in file order. The file keeps
// Tritanium before Duranium although the card lists Duranium first.
struct HullRecord {
    std::u16string Name; // 30 characters, trailing blanks kept
    std::int16_t Picture = 0;
    std::int16_t Unused = 0; // bytes 32-33: read with the record, never shown
    std::int16_t Tritanium = 0;
    std::int16_t Duranium = 0;
    std::int16_t Molybdenum = 0;
    std::int16_t FuelTank = 0;
    std::int16_t CrewSize = 0;
    std::int16_t Engines = 0;
    std::int16_t Mass = 0;
    std::int16_t TechLevel = 0;
    std::int16_t CargoRoom = 0;
    std::int16_t FighterBays = 0;
    std::int16_t TorpTubes = 0;
    std::int16_t BeamWeapons = 0;
    std::int16_t HullCost = 0;

    bool operator==(const HullRecord&) const = default;
};

// Decodes one record as it stands in the file; no name correction.
HullRecord DecodeHullRecord(std::span<const std::byte, kHullRecordSize> bytes);

// The two hulls whose names the game file has wrong are named anew on every read.
void ApplyNameCorrections(std::int16_t hullNumber, HullRecord& record);

// Reads record `hullNumber` (1-105, the record's position in the file) of
// DataDir + HULLSPEC.DAT and applies the name corrections.
HullRecord LoadHull(const std::string& dataDir, std::int16_t hullNumber);

// Reads all 105 records of DataDir + HULLSPEC.DAT in one read of the file's
// first 6300 bytes, name corrections applied; element 0 is hull 1. A file
// that holds fewer fails as LoadHull does, saying how many hulls it holds.
std::vector<HullRecord> LoadAllHulls(const std::string& dataDir);

} // namespace gamedata

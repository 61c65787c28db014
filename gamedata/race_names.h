#pragma once

#include "gamedata/game_files.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace gamedata {

// RACE.NM holds three blocks of eleven space-padded names, one block after
// the other and no header: long (30 characters), medium (20) and short (12).
// The cards, tables and lists of every program show the short ones. A kind
// is its block's number; a number outside 1-3 is no kind, and the readers
// say so without opening the file.
enum RaceNameKind : int {
    kLongRaceName = 1,
    kMediumRaceName = 2,
    kShortRaceName = 3,
};

// Where the names of one kind lie in the file.
struct RaceNameBlock {
    std::size_t width;  // bytes of one name
    std::int64_t start; // byte offset of race 1's name
};

// The block of names of `kind` (1-3).
RaceNameBlock RaceNameBlockOf(RaceNameKind kind);

// The name of `race` (1-11) of the given kind (1-3), blanks removed at both
// ends. A race or kind out of range gives the empty text and opens no file.
std::u16string RaceName(const std::string& dataDir, int race, RaceNameKind kind);

// All eleven names of one kind (1-3), indexed by race (index 0 stays empty),
// blanks removed at both ends: one open and one read of the file's block of
// that kind. A kind out of range gives eleven empty names and opens no file.
using RaceNameList = std::array<std::u16string, kRaceCount + 1>;
RaceNameList RaceNames(const std::string& dataDir, RaceNameKind kind);

// The names of all three kinds, indexed by kind (1-3; index 0 stays empty),
// each list as RaceNames gives it: one open and one read of the three blocks,
// the file's first 682 bytes.
using RaceNamesByKind = std::array<RaceNameList, kShortRaceName + 1>;
RaceNamesByKind AllRaceNames(const std::string& dataDir);

} // namespace gamedata

#pragma once

#include <string>

namespace gamedata {

inline constexpr const char* kRaceNamesFileName = "RACE.NM";

// RACE.NM holds three blocks of eleven space-padded names: long (30
// characters), medium (20) and short (12). Both programs show the short ones.
inline constexpr int kLongRaceName = 1;
inline constexpr int kMediumRaceName = 2;
inline constexpr int kShortRaceName = 3;

// The name of `race` (1-11) of the given kind (1-3), blanks removed at both
// ends. A race or kind out of range gives the empty text and opens no file.
std::u16string RaceName(const std::string& dataDir, int race, int kind);

} // namespace gamedata

#pragma once

// The game's three data files: their names and the sizes of what they hold,
// as every reader and program counts them.

#include <array>
#include <cstddef>

namespace gamedata {

inline constexpr const char* kHullFileName = "HULLSPEC.DAT";     // the hull records
inline constexpr const char* kRaceHullFileName = "TRUEHULL.DAT"; // the race hull table
inline constexpr const char* kRaceNamesFileName = "RACE.NM";     // the race names
// Every data file the programs read, for whatever has to name them all (the
// files Hullfinder watches): a new data file is added here.
inline constexpr std::array<const char*, 3> kGameDataFiles{kHullFileName, kRaceHullFileName,
                                                           kRaceNamesFileName};
// The folder of the hull pictures, in the game's own spelling: a copied game
// may hold it in any letter case.
inline constexpr const char* kPictureFolderName = "bmp";

inline constexpr int kHullCount = 105;
inline constexpr std::size_t kHullRecordSize = 60;
inline constexpr std::size_t kHullNameWidth = 30;

inline constexpr int kRaceCount = 11;
inline constexpr int kSlotCount = 20;
inline constexpr std::size_t kSlotSize = 2; // one signed 16-bit hull number
inline constexpr std::size_t kRaceRowSize = kSlotCount * kSlotSize;
inline constexpr std::size_t kRaceHullTableSize = kRaceCount * kRaceRowSize;

// RACE.NM: three blocks of eleven space-padded names, long, medium and short.
inline constexpr std::size_t kLongRaceNameWidth = 30;
inline constexpr std::size_t kMediumRaceNameWidth = 20;
inline constexpr std::size_t kShortRaceNameWidth = 12;

} // namespace gamedata

#pragma once

// The file reads our code makes, done bare: a POSIX open, pread and close of
// the same bytes, with nothing around them. Added to a floor they give the
// least any code could take that reads the files as ours must (afresh: one
// open per record, per race name listed at load, per card's block of race
// names and per picture), so what is left above it is our own overhead.

#include "gamedata/game_files.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

namespace bench {

// The short race names, as both programs read them: the third block of
// RACE.NM, after the long and the medium names.
inline constexpr std::size_t kShortNameWidth = gamedata::kShortRaceNameWidth;
inline constexpr off_t kShortNamesStart =
    (gamedata::kLongRaceNameWidth + gamedata::kMediumRaceNameWidth) * gamedata::kRaceCount;

struct FileRead {
    std::string path;
    off_t offset = 0;
    std::size_t size = 0;
};

using FileReads = std::vector<FileRead>;

// Reads the bytes into `buffer` (grown as needed); a failure throws.
void BareRead(const FileRead& read, std::vector<std::byte>& buffer);
void BareReadAll(const FileReads& reads, std::vector<std::byte>& buffer);

// What shipcard::ShowShip reads for one hull: its record, the eleven short
// race names in one read, and its picture (read, not decoded).
FileReads CardReads(const std::string& dataDir, const std::string& bitmapDir, std::int16_t hull);

// What Ships's Form_Load reads, its selection handlers included, when race
// `race` and then hull `hull` are chosen first.
FileReads ShipsLoadReads(const std::string& dataDir, const std::string& bitmapDir, int race,
                         std::int16_t hull);

// What Hullcard's Form_Load reads for hull `hull`.
FileReads HullcardLoadReads(const std::string& dataDir, const std::string& bitmapDir,
                            std::int16_t hull);

} // namespace bench

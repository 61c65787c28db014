#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace demo {

using FileBytes = std::vector<std::uint8_t>;

// The three data files of the demo game, byte for byte as the game stores them.
FileBytes EncodeHullFile();      // HULLSPEC.DAT: 105 records of 60 bytes
FileBytes EncodeRaceHullFile();  // TRUEHULL.DAT: 11 races x 20 slots
FileBytes EncodeRaceNamesFile(); // RACE.NM: long, medium and short names

// Writes HULLSPEC.DAT, TRUEHULL.DAT and RACE.NM into `folder`, replacing any
// that are there. Throws std::runtime_error naming the file that failed.
void WriteGameFiles(const std::filesystem::path& folder);

} // namespace demo

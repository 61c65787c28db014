#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gamedata {

// What the failure of a game file says after its cause, where the remedy is
// clear; an empty part adds nothing.
struct FileAdvice {
    // After "file not found".
    std::string whenMissing;
    // After a read past the end, given how many bytes the file really gives.
    std::function<std::string(std::uint64_t bytesHeld)> whenShort;
};

// The remedy for a missing data file (HULLSPEC.DAT, TRUEHULL.DAT, RACE.NM).
inline constexpr const char* kDataFileMissingAdvice =
    "the programs read the game's files from their own folder, so they belong in the game folder";

// Reads `count` bytes at `offset` of the file at `path` (found without regard
// to letter case). The file is opened, read and closed within the call. A file
// that is missing, unreadable, not an ordinary file, or too short to hold the
// bytes is a GameDataError naming the file; `what` says what the bytes are
// for ("hull 106", "the race hull table") in that message, and `advice`
// what to do about it.
std::vector<std::byte> ReadFileBytes(const std::string& path, std::int64_t offset,
                                     std::size_t count, const std::string& what,
                                     const FileAdvice& advice = {});

// Reads a whole file of at most `maxSize` bytes, with the same checks.
std::vector<std::byte> ReadWholeFile(const std::string& path, std::int64_t maxSize,
                                     const std::string& what);

// True when `path` (any letter case) is an ordinary file, or a symlink to one.
bool IsOrdinaryFile(const std::string& path);

} // namespace gamedata

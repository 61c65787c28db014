#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gamedata {

// What to do about a file too short for a read, given how many bytes it
// really gives; empty where the remedy is not clear.
using ShortFileAdvice = std::function<std::string(std::uint64_t bytesHeld)>;

// Reads `count` bytes at `offset` of the file at `path` (found without regard
// to letter case). The file is opened, read and closed within the call. A file
// that is missing, unreadable, not an ordinary file, or too short to hold the
// bytes is a GameDataError naming the file; `what` says what the bytes are
// for ("hull 106", "the race hull table") in that message, and `whenShort`
// what to do about a file too short.
std::vector<std::byte> ReadFileBytes(const std::string& path, std::int64_t offset,
                                     std::size_t count, const std::string& what,
                                     const ShortFileAdvice& whenShort = {});

// Reads a whole file of at most `maxSize` bytes, with the same checks.
std::vector<std::byte> ReadWholeFile(const std::string& path, std::int64_t maxSize,
                                     const std::string& what);

// True when `path` (any letter case) is an ordinary file, or a symlink to one.
bool IsOrdinaryFile(const std::string& path);

} // namespace gamedata

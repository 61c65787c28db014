#pragma once

// Everything a program could change in a game folder: every path in it, its
// type, mode, size, time of last change and, for files, their bytes (as a
// 64-bit FNV-1a digest of every byte, so a large file costs no memory); for
// symlinks, where they point. Taken before and after a run and compared.

#include <QString>

#include <cstdint>
#include <map>
#include <string>

namespace badinput {

struct Entry {
    char type = '?'; // f file, d folder, l symlink, p FIFO, o other
    unsigned mode = 0;
    std::uintmax_t size = 0;
    std::int64_t changedNs = 0;
    std::string target;       // symlinks
    std::uint64_t digest = 0; // files

    bool operator==(const Entry&) const = default;
};

// Relative path (empty for the folder itself) to its entry.
using Snapshot = std::map<std::string, Entry>;

// Walks the folder without following symlinks. Root reads every file whatever
// its mode; another account gets no bytes of files it cannot read.
Snapshot TakeSnapshot(const std::string& folder);

// Empty when the two are the same; otherwise each path that differs.
QString SnapshotDifference(const Snapshot& before, const Snapshot& after);

} // namespace badinput

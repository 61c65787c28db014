#pragma once

// A file the player asked for, written whole or not at all.

#include <stdexcept>
#include <string>
#include <string_view>

namespace hullfinder {

// The file could not be saved: its path and the cause, for one line.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Makes `bytes` the whole content of the file at `path`, replacing a file
// there (its permissions are kept), or throws a SaveError and leaves the
// folder as it was. The bytes go into a file without a name in the same
// folder, are flushed to the disk, and only then take the name, in one
// rename: a full disk, a failed write or the program's end midway never
// leave a part of the file under that name. No other name is left in the
// folder: the file has a name of its own only for the moment between being
// linked in and renamed, while the signals that end a program wait. Where
// the file system has no unnamed files, the file is written under a
// passing name beside it (".NAME.XXXXXX"), removed again on any failure,
// with those signals waiting throughout.
enum class SaveWay {
    UnnamedFirst, // an unnamed file where the file system has them
    PassingName,  // the passing name only, as where it has not
};
void SaveWholeFile(const std::string& path, std::string_view bytes,
                   SaveWay way = SaveWay::UnnamedFirst);

} // namespace hullfinder

#pragma once

#include <stdexcept>
#include <string>

namespace gamedata {

// What is wrong, for whoever must act on it; the message says it in words.
enum class ErrorKind {
    Missing,    // no such file or folder
    TooShort,   // a file that ends before the bytes asked for (an empty one too)
    Unreadable, // there, but it cannot be opened or read (a folder, a FIFO, no permission)
    Damaged,    // read, but its contents make no sense (no BMP, a hull number past the last)
    OutOfRange, // a number outside its table or type (race 12, hull 0, an overflow)
};

// The one error type of the programs: a game file or picture that cannot be
// used, or an index outside its table. The message names the file by the
// path that was really tried, says what is wrong with it and then, where the
// remedy is clear, what to do: "<path>: <reason>; <advice>".
class GameDataError : public std::runtime_error {
public:
    GameDataError(ErrorKind kind, std::string path, std::string reason, std::string advice = {});

    ErrorKind kind() const { return kind_; }
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }
    // Empty when the remedy is not clear.
    const std::string& advice() const { return advice_; }

    // The same failure with `advice` in place of its own.
    GameDataError WithAdvice(std::string advice) const;

private:
    ErrorKind kind_;
    std::string path_;
    std::string reason_;
    std::string advice_;
};

} // namespace gamedata

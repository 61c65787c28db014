#pragma once

#include <stdexcept>
#include <string>

namespace gamedata {

// The one error type of the programs: a game file or picture that cannot be
// used, or an index outside its table. The message names the file by the
// path that was really tried, says what is wrong with it and then, where the
// remedy is clear, what to do: "<path>: <reason>; <advice>".
class GameDataError : public std::runtime_error {
public:
    GameDataError(std::string path, std::string reason, std::string advice = {});

    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }
    // Empty when the remedy is not clear.
    const std::string& advice() const { return advice_; }

private:
    std::string path_;
    std::string reason_;
    std::string advice_;
};

} // namespace gamedata

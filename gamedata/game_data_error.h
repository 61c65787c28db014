#pragma once

#include <stdexcept>
#include <string>

namespace gamedata {

// The one error type of the programs: a game file or picture that cannot be
// used, or an index outside its table. The message names the file by the
// path that was really tried and says what is wrong with it.
class GameDataError : public std::runtime_error {
public:
    GameDataError(std::string path, std::string reason);

    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }

private:
    std::string path_;
    std::string reason_;
};

} // namespace gamedata

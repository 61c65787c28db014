#include "gamedata/game_data_error.h"

namespace gamedata {

namespace {
std::string Message(const std::string& path, const std::string& reason, const std::string& advice) {
    const std::string cause = path.empty() ? reason : path + ": " + reason;
    return advice.empty() ? cause : cause + "; " + advice;
}
} // namespace

GameDataError::GameDataError(std::string path, std::string reason, std::string advice)
    : std::runtime_error(Message(path, reason, advice)), path_(std::move(path)),
      reason_(std::move(reason)), advice_(std::move(advice)) {}

} // namespace gamedata

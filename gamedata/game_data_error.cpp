#include "gamedata/game_data_error.h"

namespace gamedata {

namespace {
std::string Message(const std::string& path, const std::string& reason) {
    return path.empty() ? reason : path + ": " + reason;
}
} // namespace

GameDataError::GameDataError(std::string path, std::string reason)
    : std::runtime_error(Message(path, reason)), path_(std::move(path)),
      reason_(std::move(reason)) {}

} // namespace gamedata

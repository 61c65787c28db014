/*
 * Composes the message once, at construction, from the parts the error also keeps; different
 * advice therefore means building a new error.
 */
#include "gamedata/game_data_error.h"

namespace gamedata {

namespace {
std::string Message(const std::string& path, const std::string& reason, const std::string& advice) {
    const std::string cause = path.empty() ? reason : path + ": " + reason;
    return advice.empty() ? cause : cause + "; " + advice;
}
} // namespace

// The base class is initialised first, so Message reads the strings before the members below move
// them away.
GameDataError::GameDataError(ErrorKind kind, std::string path, std::string reason,
                             std::string advice)
    : std::runtime_error(Message(path, reason, advice)), kind_(kind), path_(std::move(path)),
      reason_(std::move(reason)), advice_(std::move(advice)) {}

GameDataError GameDataError::WithAdvice(std::string advice) const {
    return GameDataError(kind_, path_, reason_, std::move(advice));
}

} // namespace gamedata

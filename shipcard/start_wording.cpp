/*
 * Picks the wording of a start failure by the exception's dynamic type, which a sliced copy would
 * lose.
 */
#include "shipcard/start_wording.h"

#include "gamedata/start_advice.h"

namespace shipcard {

std::string WordAtStart(const std::exception& error) {
    if (const auto* gameError = dynamic_cast<const gamedata::GameDataError*>(&error)) {
        return gamedata::AtStart(*gameError).what();
    }
    return error.what();
}

} // namespace shipcard

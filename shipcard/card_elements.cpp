/*
 * Looks up a race label's object name by race number; at() throws std::out_of_range for a number
 * outside the table, negatives included.
 */
#include "shipcard/card_elements.h"

#include <cstddef>

namespace shipcard {

const char* RaceLabelName(int race) {
    static constexpr std::array<const char*, gamedata::kRaceCount + 1> kNames = {
        "",           "lblRace(1)", "lblRace(2)", "lblRace(3)", "lblRace(4)",  "lblRace(5)",
        "lblRace(6)", "lblRace(7)", "lblRace(8)", "lblRace(9)", "lblRace(10)", "lblRace(11)"};
    return kNames.at(static_cast<std::size_t>(race));
}

} // namespace shipcard

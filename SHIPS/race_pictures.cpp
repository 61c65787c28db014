#include "SHIPS/race_pictures.h"

#include "gamedata/game_data_error.h"
#include "gamedata/race_hull_table.h"

#include <array>
#include <cstddef>
#include <string>

namespace ships {

namespace {

// The game's picture numbers of each race; the data files do not hold them.
// clang-format off
constexpr std::array<RacePictures, gamedata::kRaceCount + 1> kRacePictures = {{
    {0, 0},
    {21, 22}, {48, 44}, {52, 53}, {71, 70}, {83, 75}, {93, 91},
    {94, 95}, {115, 116}, {126, 127}, {138, 139}, {151, 150},
}};
// clang-format on

} // namespace

RacePictures RacePicturesOf(int race) {
    if (race < 1 || race > gamedata::kRaceCount) {
        throw gamedata::GameDataError(gamedata::ErrorKind::OutOfRange, {},
                                      "race " + std::to_string(race) +
                                          " has no pictures (races are 1 to " +
                                          std::to_string(gamedata::kRaceCount) + ")");
    }
    return kRacePictures[static_cast<std::size_t>(race)];
}

} // namespace ships

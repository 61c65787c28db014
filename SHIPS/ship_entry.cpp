#include "SHIPS/ship_entry.h"

#include "gamedata/game_data_error.h"
#include "gamedata/leading_number.h"
#include "gamedata/race_hull_table.h"

namespace ships {

namespace {

// clang-format off
constexpr std::array<RacePictures, gamedata::kRaceCount + 1> kRacePictures = {{
    {0, 0},
    {21, 22}, {48, 44}, {52, 53}, {71, 70}, {83, 75}, {93, 91},
    {94, 95}, {115, 116}, {126, 127}, {138, 139}, {151, 150},
}};
// clang-format on

} // namespace

QString ShipEntry(int slot, const QString& hullName) {
    return QStringLiteral("(%1) ").arg(slot, 2, 10, QLatin1Char('0')) + hullName;
}

std::int16_t SlotOfEntry(const QString& entry) {
    const std::string digits = entry.mid(1, 2).toStdString();
    return gamedata::RoundToInt16(gamedata::ReadLeadingNumber(digits), "the slot number");
}

RacePictures RacePicturesOf(int race) {
    if (race < 1 || race > gamedata::kRaceCount) {
        throw gamedata::GameDataError({}, "race " + std::to_string(race) +
                                              " has no pictures (races are 1 to 11)");
    }
    return kRacePictures[static_cast<std::size_t>(race)];
}

} // namespace ships

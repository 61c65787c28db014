#pragma once

#include "gamedata/hull_record.h"

#include <QString>

#include <cstdint>

namespace shipcard {

// What the card knows of hulls beyond the hull file.
bool HasCloak(int hullNumber);

// The special-ability note of a hull, or the empty text.
QString SpecialText(int hullNumber);

// The picture shown for a hull: 152 for hull 104, 153 for hull 105, otherwise
// the record's own picture number.
std::int16_t HullPictureNumber(int hullNumber, const gamedata::HullRecord& record);

// A figure as the card shows it: plain decimal, "-" for negatives, no grouping.
QString FigureText(std::int16_t value);

// "Beam Weapons :" and the count, or empty when the hull has none.
QString BeamLine(const gamedata::HullRecord& record);

// "Fighter Bays :" and the count when the hull has bays, otherwise "Torp Tubes   :"
// and the count when it has tubes, otherwise empty.
QString TorpLine(const gamedata::HullRecord& record);

} // namespace shipcard

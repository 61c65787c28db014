/*
 * Writes a slot into a list line and reads it back.
 */
#include "SHIPS/ship_entry.h"

#include "gamedata/leading_number.h"

#include <string>

namespace ships {

QString ShipEntry(int slot, const QString& hullName) {
    return QStringLiteral("(%1) ").arg(slot, 2, 10, QLatin1Char('0')) + hullName;
}

std::int16_t SlotOfEntry(const QString& entry) {
    // Skips the "(": "(07) " yields "07", hence 7.
    const std::string digits = entry.mid(1, 2).toStdString();
    return gamedata::RoundToInt16(gamedata::ReadLeadingNumber(digits), "the slot number");
}

} // namespace ships

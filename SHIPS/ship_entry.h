#pragma once

#include <QString>

#include <cstdint>

namespace ships {

// A line of the ship list: "(" + the slot as two digits + ") " + the hull's
// 30-character name. The line carries no hidden data.
QString ShipEntry(int slot, const QString& hullName);

// The slot a line of the ship list stands for, read back from its text: the
// number in its second and third characters.
std::int16_t SlotOfEntry(const QString& entry);

} // namespace ships

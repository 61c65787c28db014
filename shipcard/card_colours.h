#pragma once

#include <QColor>

namespace shipcard {

// Race labels: light green when the race can build the hull, grey otherwise
// (entries 10 and 8 of the classic 16-colour text-mode palette).
inline constexpr QRgb kAvailable = qRgb(0, 255, 0);
inline constexpr QRgb kNotAvailable = qRgb(128, 128, 128);

} // namespace shipcard

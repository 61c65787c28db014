#pragma once

// What the filters keep out, in words, for a table that shows no hull.

#include "gamedata/race_names.h"
#include "hullfinder/hull_filter.h"

#include <QString>
#include <QStringList>

namespace hullfinder {

// The key that clears every filter, as the keyboard names it.
inline constexpr const char* kClearFiltersKey = "Ctrl+Shift+Backspace";

// Each filter of `filter` that keeps hulls out, in the order the controls
// stand: "search “kes”", "race Humans" (the name as the card shows it,
// blanks trimmed) or "races Humans, Lizards (any of them)" ("(all of
// them)"), "cloaking device only", "tech level up to 4" (only when
// below `highestTech`, the file's highest).
QStringList FiltersInForce(const HullFilter& filter, const gamedata::RaceNameList& raceNames,
                           int highestTech);

// "No hull matches" with the filters in force, and the key that clears
// them: "No hull matches: search “kes”; race Humans. Ctrl+Shift+Backspace
// clears every filter."
QString NoMatchText(const QStringList& inForce);

} // namespace hullfinder

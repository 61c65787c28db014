#pragma once

// Which hulls the table keeps on show: the filters above it, as a value, and
// the rule each of them applies to a hull's card.

#include "shipcard/card_content.h"

#include <QString>

#include <vector>

namespace hullfinder {

// Text as a search compares it: letter case folded and accents dropped
// (every combining mark of the text's canonical decomposition), so that
// "velkar" and "VéLKAR" are the same.
QString SearchFolded(const QString& text);

struct HullFilter {
    QString search;         // kept: name or special note holds it (folded); empty keeps all
    int race = 0;           // kept: race 1-11 can build the hull; 0 keeps every hull
    bool cloakOnly = false; // kept: only hulls with a cloaking device
    int techUpTo = 32767;   // kept: tech level at most this

    bool operator==(const HullFilter&) const = default;
};

// True when every filter keeps the hull.
bool Keeps(const HullFilter& filter, const shipcard::CardContent& card);

// The lowest and the highest tech level among the cards (both 0 without a card).
struct TechRange {
    int lowest = 0;
    int highest = 0;

    bool operator==(const TechRange&) const = default;
};
TechRange TechLevelsOf(const std::vector<shipcard::CardContent>& cards);

} // namespace hullfinder

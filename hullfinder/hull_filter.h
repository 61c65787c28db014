#pragma once

// Which hulls the table keeps on show: the filters above it, as a value, and
// the rule each of them applies to a hull's card.

#include "hullfinder/search_folding.h"
#include "hullfinder/search_query.h"
#include "shipcard/card_content.h"

#include <QString>

#include <vector>

namespace hullfinder {

struct HullFilter {
    QString search;         // kept: what ReadSearch reads in it holds; empty keeps all
    std::vector<int> races; // kept: built by these races (1-11); none keeps every hull
    bool allRaces = false;  // by every one of `races`, rather than by any of them
    bool cloakOnly = false; // kept: only hulls with a cloaking device
    int techUpTo = 32767;   // kept: tech level at most this

    bool operator==(const HullFilter&) const = default;
};

// A card's texts as the search compares them, folded once when the cards
// are read rather than on every keystroke for every row.
struct SearchTexts {
    QString name; // SearchFolded
    QString note;
};
SearchTexts SearchTextsOf(const shipcard::CardContent& card);

// True when every filter keeps the hull, the search read as `query` (what
// ReadSearch makes of filter.search) and the card's texts folded as
// `texts`. Words are looked for in the name and in the note.
bool Keeps(const HullFilter& filter, const SearchQuery& query, const shipcard::CardContent& card,
           const SearchTexts& texts);

// The same, reading the search and folding the card's texts for this one card.
bool Keeps(const HullFilter& filter, const shipcard::CardContent& card);

// The lowest and the highest tech level among the cards (both 0 without a card).
struct TechRange {
    int lowest = 0;
    int highest = 0;

    bool operator==(const TechRange&) const = default;
};
TechRange TechLevelsOf(const std::vector<shipcard::CardContent>& cards);

} // namespace hullfinder

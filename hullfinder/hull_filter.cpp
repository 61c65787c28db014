/*
 * Decides from one card whether its row stays on show. The filters are joined by "and": the first
 * that fails ends the test, with the plain comparisons ahead of the text search. The longer Keeps
 * does the work on a query and texts prepared beforehand; the shorter one prepares both and hands
 * over.
 */
#include "hullfinder/hull_filter.h"

#include <algorithm>

namespace hullfinder {

SearchTexts SearchTextsOf(const shipcard::CardContent& card) {
    return {SearchFolded(card.name), SearchFolded(card.note)};
}

namespace {

bool BuiltBy(const HullFilter& filter, const shipcard::CardContent& card) {
    if (filter.races.empty()) {
        return true;
    }
    const auto builds = [&card](int race) {
        // The range test comes first because the race number is the index into card.races. A
        // number outside it counts as not building: races {0, 3} keep race 3's hulls under "any"
        // and nothing under "all".
        return race >= 1 && race <= gamedata::kRaceCount &&
               card.races[static_cast<std::size_t>(race)].canBuild;
    };
    return filter.allRaces ? std::all_of(filter.races.begin(), filter.races.end(), builds)
                           : std::any_of(filter.races.begin(), filter.races.end(), builds);
}

} // namespace

bool Keeps(const HullFilter& filter, const SearchQuery& query, const shipcard::CardContent& card,
           const SearchTexts& texts) {
    if (!BuiltBy(filter, card)) {
        return false;
    }
    if (filter.cloakOnly && !card.cloak) {
        return false;
    }
    if (card.tech > filter.techUpTo) {
        return false;
    }
    // Each word must be found, though one may be in the name and another in the note. The
    // comparison is exact, so words must be folded as the texts are.
    for (const QString& word : query.words) {
        if (!texts.name.contains(word) && !texts.note.contains(word)) {
            return false;
        }
    }
    return std::all_of(query.conditions.begin(), query.conditions.end(),
                       [&card](const Condition& condition) { return Holds(condition, card); });
}

bool Keeps(const HullFilter& filter, const shipcard::CardContent& card) {
    return Keeps(filter, ReadSearch(filter.search), card, SearchTextsOf(card));
}

TechRange TechLevelsOf(const std::vector<shipcard::CardContent>& cards) {
    // Without cards minmax_element returns the end iterator, which must not be dereferenced.
    if (cards.empty()) {
        return {};
    }
    const auto [lowest, highest] =
        std::minmax_element(cards.begin(), cards.end(),
                            [](const shipcard::CardContent& a, const shipcard::CardContent& b) {
                                return a.tech < b.tech;
                            });
    return {lowest->tech, highest->tech};
}

} // namespace hullfinder

/*
 * Decides whether a hull's card passes the filters, and folds text so that searching and sorting
 * compare it alike. Keeps() tests race, cloak and tech level first and folds texts only for the
 * cards that pass those.
 */
#include "hullfinder/hull_filter.h"

#include <algorithm>

namespace hullfinder {

QString SearchFolded(const QString& text) {
    // This form splits "é" into "e" and a combining accent, which the loop below can then drop.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining &&
            category != QChar::Mark_Enclosing) {
            folded.append(c);
        }
    }
    return folded.toCaseFolded();
}

bool Keeps(const HullFilter& filter, const shipcard::CardContent& card) {
    // A race outside 1 to kRaceCount filters nothing, and the same test keeps the array index in
    // range.
    if (filter.race >= 1 && filter.race <= gamedata::kRaceCount &&
        !card.races[static_cast<std::size_t>(filter.race)].canBuild) {
        return false;
    }
    if (filter.cloakOnly && !card.cloak) {
        return false;
    }
    if (card.tech > filter.techUpTo) {
        return false;
    }
    const QString wanted = SearchFolded(filter.search.trimmed());
    // A search of blanks alone is empty after trimming and keeps the hull.
    return wanted.isEmpty() || SearchFolded(card.name).contains(wanted) ||
           SearchFolded(card.note).contains(wanted);
}

TechRange TechLevelsOf(const std::vector<shipcard::CardContent>& cards) {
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

/*
 * Puts the filters that are narrowing the table into words, and joins them into the message for a
 * table without hulls. A filter left at its widest setting adds nothing, so an empty list means
 * that none is in force.
 */
#include "hullfinder/filters_in_force.h"

namespace hullfinder {

QStringList FiltersInForce(const HullFilter& filter, const gamedata::RaceNameList& raceNames,
                           int highestTech) {
    QStringList inForce;
    const QString search = filter.search.trimmed();
    if (!search.isEmpty()) {
        inForce << QStringLiteral("search \u201c%1\u201d").arg(search);
    }
    QStringList races;
    for (const int race : filter.races) {
        // Numbers outside 1 to kRaceCount are skipped, which keeps the index into raceNames within
        // the races.
        if (race >= 1 && race <= gamedata::kRaceCount) {
            races << QString::fromStdU16String(raceNames[static_cast<std::size_t>(race)]).trimmed();
        }
    }
    // Any or all makes no difference for a single race, so it is told only from two on.
    if (races.size() == 1) {
        inForce << QStringLiteral("race ") + races.front();
    } else if (races.size() > 1) {
        inForce << QStringLiteral("races ") + races.join(QStringLiteral(", ")) +
                       (filter.allRaces ? QStringLiteral(" (all of them)")
                                        : QStringLiteral(" (any of them)"));
    }
    if (filter.cloakOnly) {
        inForce << QStringLiteral("cloaking device only");
    }
    // With a highest level of 10, a limit of 10 hides nothing and is not told; 9 is.
    if (filter.techUpTo < highestTech) {
        inForce << QStringLiteral("tech level up to %1").arg(filter.techUpTo);
    }
    return inForce;
}

QString NoMatchText(const QStringList& inForce) {
    QString text = QStringLiteral("No hull matches");
    if (!inForce.isEmpty()) {
        text += QStringLiteral(": ") + inForce.join(QStringLiteral("; "));
    }
    return text + QStringLiteral(". ") + QLatin1String(kClearFiltersKey) +
           QStringLiteral(" clears every filter.");
}

} // namespace hullfinder

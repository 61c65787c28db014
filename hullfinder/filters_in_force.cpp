#include "hullfinder/filters_in_force.h"

namespace hullfinder {

QStringList FiltersInForce(const HullFilter& filter, const gamedata::RaceNameList& raceNames,
                           int highestTech) {
    QStringList inForce;
    const QString search = filter.search.trimmed();
    if (!search.isEmpty()) {
        inForce << QStringLiteral("search \u201c%1\u201d").arg(search);
    }
    if (filter.race >= 1 && filter.race <= gamedata::kRaceCount) {
        inForce << QStringLiteral("race ") +
                       QString::fromStdU16String(raceNames[static_cast<std::size_t>(filter.race)])
                           .trimmed();
    }
    if (filter.cloakOnly) {
        inForce << QStringLiteral("cloaking device only");
    }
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

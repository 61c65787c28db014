#include "shipcard/card_text.h"

#include "shipcard/card_captions.h"
#include "shipcard/hull_rules.h"

#include <QStringList>

namespace shipcard {

namespace {

QString Line(const char* caption, std::int16_t figure) {
    return QStringLiteral("%1: %2").arg(QLatin1String(caption), FigureText(figure));
}

} // namespace

QString CardAsText(const CardContent& card) {
    if (!card.showsHull()) {
        return {};
    }
    QStringList lines{TrimmedName(card)};
    // The same choice as the card's weapons lines: bays win over tubes.
    if (card.beams > 0) {
        lines << Line("Beam Weapons", card.beams);
    }
    if (card.bays > 0) {
        lines << Line("Fighter Bays", card.bays);
    } else if (card.tubes > 0) {
        lines << Line("Torp Tubes", card.tubes);
    }
    lines << Line("Mass", card.mass) << Line("Cargo Room", card.cargo)
          << Line("Fuel Tank", card.fuel) << Line("Engines", card.engines)
          << Line("Tech Level", card.tech) << Line("Crew Size", card.crew)
          << Line("Hull Cost", card.cost);
    lines << QStringLiteral("Ore needed to build: Duranium %1, Tritanium %2, Molybdenum %3")
                 .arg(FigureText(card.duranium), FigureText(card.tritanium),
                      FigureText(card.molybdenum));
    if (card.cloak) {
        lines << QString::fromUtf8(caption::kCloak);
    }
    if (!card.note.isEmpty()) {
        QString note = card.note;
        lines << note.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    QStringList builders;
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        const RaceOnCard& label = card.races[static_cast<std::size_t>(race)];
        if (label.canBuild) {
            builders << label.name;
        }
    }
    lines << (builders.isEmpty()
                  ? QStringLiteral("No race can build it.")
                  : QStringLiteral("Built by: ") + builders.join(QStringLiteral(", ")));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace shipcard

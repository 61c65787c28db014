#include "shipcard/card_text.h"

#include "shipcard/show_ship.h"

#include <QLabel>
#include <QRegularExpression>
#include <QStringList>

namespace shipcard {

QString CardAsText(const CardElements& card) {
    const QString name = card.lblHull->text().trimmed();
    if (name.isEmpty()) {
        return {};
    }
    QStringList lines{name};
    for (const QLabel* weapons : {card.lblBeam, card.lblTorp}) {
        if (!weapons->text().isEmpty()) {
            lines << weapons->text().replace(QRegularExpression(QStringLiteral(" +:")),
                                             QStringLiteral(": "));
        }
    }
    const std::pair<const char*, const QLabel*> figures[] = {
        {"Mass", card.lblMass},      {"Cargo Room", card.lblCargo}, {"Fuel Tank", card.lblFuel},
        {"Engines", card.lblEngine}, {"Tech Level", card.lblTech},  {"Crew Size", card.lblCrew},
        {"Hull Cost", card.lblCost},
    };
    for (const auto& [caption, label] : figures) {
        lines << QStringLiteral("%1: %2").arg(QLatin1String(caption), label->text());
    }
    lines << QStringLiteral("Ore needed to build: Duranium %1, Tritanium %2, Molybdenum %3")
                 .arg(card.lblEleD->text(), card.lblEleT->text(), card.lblEleM->text());
    if (!card.lblCloak->isHidden()) {
        lines << card.lblCloak->text();
    }
    if (!card.notes->text().isEmpty()) {
        lines << card.notes->text().replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    QStringList builders;
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        const QLabel* label = card.lblRace[static_cast<std::size_t>(race)];
        if (ShowsAvailable(label)) {
            builders << label->text();
        }
    }
    lines << (builders.isEmpty()
                  ? QStringLiteral("No race can build it.")
                  : QStringLiteral("Built by: ") + builders.join(QStringLiteral(", ")));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace shipcard

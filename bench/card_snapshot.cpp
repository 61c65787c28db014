/*
 * Reads the texts, picture and states off a ship card's widgets into plain values, and later sets
 * them on another card. The two directions mirror each other field by field, so a widget added to
 * TakeSnapshot must be added to ShowFromMemory too, or the floor does less widget work than the
 * update it is compared with.
 */
#include "card_snapshot.h"

#include "formkit/form_layout.h"
#include "shipcard/show_ship.h"

#include <QLabel>

namespace bench {

// Reading and setting both go through this one order: figures[0] belongs to lblMass and figures[9]
// to lblEleM on either side.
std::array<QLabel*, 10> FigureLabels(const shipcard::CardElements& card) {
    return {card.lblMass, card.lblCargo, card.lblFuel, card.lblEngine, card.lblTech,
            card.lblCrew, card.lblCost,  card.lblEleD, card.lblEleT,   card.lblEleM};
}

CardSnapshot TakeSnapshot(const shipcard::CardElements& card, const shipcard::CardContent& shown) {
    CardSnapshot values;
    if (card.lblNumber != nullptr) {
        values.number = card.lblNumber->text();
    }
    values.hullName = card.lblHull->text();
    values.pictureName = card.imgShip->accessibleName();
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        const QLabel* label = card.lblRace[static_cast<std::size_t>(race)];
        // The availability comes from the content, since the label shows it only as a colour and a
        // description. Index 0 keeps its defaults, as races count from 1.
        values.races[static_cast<std::size_t>(race)] = {
            label->text(), shown.races[static_cast<std::size_t>(race)].canBuild};
    }
    values.beam = card.lblBeam->text();
    values.torp = card.lblTorp->text();
    const std::array<QLabel*, 10> labels = FigureLabels(card);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        values.figures[i] = labels[i]->text();
    }
    // isHidden() gives the label's own state; isVisible() would be false here whenever the window
    // itself is not shown.
    values.cloak = !card.lblCloak->isHidden();
    values.notes = card.notes->text();
    values.picture = card.imgShip->pixmap();
    return values;
}

void ShowFromMemory(const shipcard::CardElements& card, const CardSnapshot& values) {
    if (card.lblNumber != nullptr) {
        card.lblNumber->setText(values.number);
    }
    card.imgShip->hide();
    card.lblHull->setText(values.hullName);
    card.imgShip->setAccessibleName(values.pictureName);
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        QLabel* label = card.lblRace[static_cast<std::size_t>(race)];
        const RaceLabelValues& raceValues = values.races[static_cast<std::size_t>(race)];
        label->setText(raceValues.text);
        // Widget work only: a colour through SetColours and a description.
        shipcard::ShowAvailability(label, raceValues.available);
    }
    card.lblBeam->setText(values.beam);
    card.lblTorp->setText(values.torp);
    const std::array<QLabel*, 10> labels = FigureLabels(card);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i]->setText(values.figures[i]);
    }
    card.lblCloak->setVisible(values.cloak);
    card.notes->setText(values.notes);
    formkit::ShowPicture(card.imgShip, values.picture);
    card.imgShip->show();
}

} // namespace bench

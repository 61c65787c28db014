#include "shipcard/show_ship.h"

#include "shipcard/card_colours.h"

#include "formkit/look.h"
#include "formkit/picture.h"
#include "gamedata/code_page.h"
#include "gamedata/paths.h"
#include "gamedata/race_names.h"
#include "shipcard/hull_rules.h"

#include <QLabel>

namespace shipcard {

namespace {

QString ToText(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

std::array<QLabel*, 10> FigureLabels(const CardElements& card) {
    return {card.lblMass, card.lblCargo, card.lblFuel, card.lblEngine, card.lblTech,
            card.lblCrew, card.lblCost,  card.lblEleD, card.lblEleT,   card.lblEleM};
}

} // namespace

gamedata::HullRecord ShowShip(const CardElements& card, const std::string& dataDir,
                              const std::string& bitmapDir, std::int16_t currentHull,
                              const gamedata::RaceHullTable& raceHulls) {
    const gamedata::HullRecord hull = gamedata::LoadHull(dataDir, currentHull);
    const std::int16_t pictureNumber = HullPictureNumber(currentHull, hull);
    const std::string picturePath = gamedata::PicturePath(bitmapDir, pictureNumber);
    if (card.lblNumber != nullptr) {
        card.lblNumber->setText(FigureText(pictureNumber));
    }
    card.imgShip->hide();
    card.lblHull->setText(ToText(hull.Name));
    card.imgShip->setAccessibleName(ToText(gamedata::TrimBlanks(hull.Name)));

    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        QLabel* label = card.lblRace[static_cast<std::size_t>(race)];
        label->setText(ToText(gamedata::RaceName(dataDir, race, gamedata::kShortRaceName)));
        ShowAvailability(label, raceHulls.RaceBuilds(race, currentHull));
    }

    card.lblBeam->setText(BeamLine(hull));
    card.lblTorp->setText(TorpLine(hull));

    const std::array<std::int16_t, 10> figures = {
        hull.Mass,     hull.CargoRoom, hull.FuelTank, hull.Engines,   hull.TechLevel,
        hull.CrewSize, hull.HullCost,  hull.Duranium, hull.Tritanium, hull.Molybdenum};
    const std::array<QLabel*, 10> labels = FigureLabels(card);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i]->setText(FigureText(figures[i]));
    }

    card.lblCloak->setVisible(HasCloak(currentHull));
    card.notes->setText(SpecialText(currentHull));

    formkit::ShowPicture(card.imgShip, formkit::LoadPicture(picturePath));
    card.imgShip->show();
    return hull;
}

void ShowAvailability(QLabel* raceLabel, bool available) {
    formkit::SetColours(raceLabel, available ? kAvailable : kNotAvailable);
    raceLabel->setAccessibleDescription(available ? QStringLiteral("can build this hull")
                                                  : QStringLiteral("cannot build this hull"));
}

bool ShowsAvailable(const QLabel* raceLabel) {
    return raceLabel->palette().color(QPalette::WindowText) == QColor(kAvailable);
}

void ClearCard(const CardElements& card, const std::string& dataDir) {
    card.imgShip->hide();
    card.imgShip->clear();
    card.imgShip->setAccessibleName({});
    for (QLabel* label : FigureLabels(card)) {
        label->clear();
    }
    for (QLabel* label : {card.lblHull, card.lblBeam, card.lblTorp, card.notes, card.lblNumber}) {
        if (label != nullptr) {
            label->clear();
        }
    }
    card.lblCloak->hide();
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        QLabel* label = card.lblRace[static_cast<std::size_t>(race)];
        label->setText(ToText(gamedata::RaceName(dataDir, race, gamedata::kShortRaceName)));
        ShowAvailability(label, false);
    }
}

} // namespace shipcard

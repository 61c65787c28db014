/*
 * Puts hull cards on a window's labels. ShowShip is the full path: read the record, paint the
 * heading, compute the card, paint it whole, then load and show the picture. PaintCard goes
 * through PaintHeading, which hides the picture box, so ShowCardPicture must come after it or the
 * picture vanishes again. No card is kept here: callers get it back as the return value.
 */
#include "shipcard/show_ship.h"

#include "shipcard/card_colours.h"
#include "shipcard/game_picture.h"
#include "shipcard/hull_rules.h"

#include "formkit/form_layout.h"
#include "formkit/look.h"
#include "gamedata/paths.h"
#include "gamedata/race_names.h"

#include <QLabel>

namespace shipcard {

namespace {

// Same order as Figures(card), since PaintCard pairs the two by index; swapping two entries here
// would show one figure in another's place with no error.
std::array<QLabel*, 10> FigureLabels(const CardElements& elements) {
    return {elements.lblMass, elements.lblCargo, elements.lblFuel, elements.lblEngine,
            elements.lblTech, elements.lblCrew,  elements.lblCost, elements.lblEleD,
            elements.lblEleT, elements.lblEleM};
}

} // namespace

ShownShip ShowShip(const CardElements& elements, const std::string& dataDir,
                   const std::string& bitmapDir, std::int16_t currentHull,
                   const gamedata::RaceHullTable& raceHulls) {
    ShownShip shown;
    // If this read throws, nothing has been painted yet and the previous card stays up whole.
    shown.hull = gamedata::LoadHull(dataDir, currentHull);
    // The new hull's heading goes up before the race names are read, so that
    // a failure to read them stands over this hull, not the one before.
    PaintHeading(elements, FigureText(HullPictureNumber(currentHull, shown.hull)),
                 QString::fromStdU16String(shown.hull.Name));
    // All eleven names in one read of the race names file, afresh for every card.
    shown.card = ComputeCard(currentHull, shown.hull, raceHulls,
                             gamedata::RaceNames(dataDir, gamedata::kShortRaceName));
    const std::string picturePath = gamedata::PicturePath(bitmapDir, shown.card.picture);
    // Painted before the picture is loaded, so a picture that cannot be read still leaves the new
    // hull's figures on show, with the picture box hidden.
    PaintCard(elements, shown.card);
    ShowCardPicture(elements, LoadPicture(picturePath));
    return shown;
}

void ShowCardPicture(const CardElements& elements, const QPixmap& picture) {
    formkit::ShowPicture(elements.imgShip, picture);
    elements.imgShip->show();
}

void PaintCard(const CardElements& elements, const CardContent& card) {
    const bool shows = card.showsHull();
    // A figure of 0 on a real hull reads "0"; a card that shows no hull gets blanks instead.
    const auto figure = [shows](std::int16_t value) {
        return shows ? FigureText(value) : QString();
    };
    PaintHeading(elements, figure(card.picture), card.name);
    elements.imgShip->setAccessibleName(TrimmedName(card));
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        QLabel* label = elements.lblRace[static_cast<std::size_t>(race)];
        const RaceOnCard& onCard = card.races[static_cast<std::size_t>(race)];
        label->setText(onCard.name);
        ShowAvailability(label, onCard.canBuild);
    }
    elements.lblBeam->setText(card.beamLine);
    elements.lblTorp->setText(card.torpLine);
    const std::array<std::int16_t, 10> figures = Figures(card);
    const std::array<QLabel*, 10> labels = FigureLabels(elements);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i]->setText(figure(figures[i]));
    }
    // Hullcard's layout gives this label a fixed caption, so only its visibility changes.
    elements.lblCloak->setVisible(card.cloak);
    elements.notes->setText(card.note);
}

void PaintHeading(const CardElements& elements, const QString& pictureNumber, const QString& name) {
    if (elements.lblNumber != nullptr) {
        elements.lblNumber->setText(pictureNumber);
    }
    // Hiding keeps the last hull's picture from standing beside the new name, but the box still
    // holds it.
    elements.imgShip->hide();
    elements.lblHull->setText(name);
}

void ShowAvailability(QLabel* raceLabel, bool available) {
    formkit::SetColours(raceLabel, available ? kAvailable : kNotAvailable);
    raceLabel->setAccessibleDescription(available ? QStringLiteral("can build this hull")
                                                  : QStringLiteral("cannot build this hull"));
}

CardContent ClearCard(const CardElements& elements, const std::string& dataDir) {
    // The names are read first, so a failure there leaves the card as it was.
    const CardContent empty = EmptyCard(gamedata::RaceNames(dataDir, gamedata::kShortRaceName));
    PaintCard(elements, empty);
    // PaintCard only hid the box; this drops the picture it held.
    elements.imgShip->clear();
    return empty;
}

} // namespace shipcard

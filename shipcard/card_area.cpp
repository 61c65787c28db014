/*
 * Shows one ship card in a widget of fixed size. The constructor creates the card's elements once;
 * showEmpty and show then repaint those same elements.
 */
#include "shipcard/card_area.h"

#include "formkit/form_layout.h"
#include "formkit/look.h"
#include "gamedata/game_data_error.h"
#include "gamedata/paths.h"
#include "shipcard/game_picture.h"
#include "shipcard/hullcard_card.h"
#include "shipcard/show_ship.h"

namespace shipcard {

CardArea::CardArea(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("card"));
    setAccessibleName(QStringLiteral("Card"));
    formkit::PaintForm(this);
    setAutoFillBackground(true);
    setFixedSize(formkit::ToPixels(kHullcardCardArea).size());
    elements_ = AddHullcardCard(this);
}

void CardArea::showEmpty(const gamedata::RaceNameList& raceNames) {
    PaintCard(elements_, EmptyCard(raceNames));
}

std::string CardArea::show(const CardContent& card, const std::string& pictureDir) {
    // Painted before the picture is loaded, so a picture that fails costs only itself: the figures
    // stand and the cause is returned as text, empty when all went well.
    PaintCard(elements_, card);
    try {
        ShowCardPicture(elements_, LoadPicture(gamedata::PicturePath(pictureDir, card.picture)));
    } catch (const gamedata::GameDataError& error) {
        return error.what();
    }
    return {};
}

} // namespace shipcard

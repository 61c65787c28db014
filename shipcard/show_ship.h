#pragma once

#include "gamedata/hull_record.h"
#include "gamedata/race_hull_table.h"
#include "shipcard/card_content.h"
#include "shipcard/card_elements.h"

#include <cstdint>
#include <string>

class QLabel;
class QPixmap;

namespace shipcard {

// What ShowShip read and put on the card.
struct ShownShip {
    gamedata::HullRecord hull; // the record read, which the window keeps as its current hull
    CardContent card;          // the card on show
};

// Fills the card for one hull: reads its record afresh from the hull file,
// shows its picture number and name with the picture hidden, reads the race
// names afresh from the race names file, computes the card, paints it and
// loads the hull's picture, in that order.
ShownShip ShowShip(const CardElements& elements, const std::string& dataDir,
                   const std::string& bitmapDir, std::int16_t currentHull,
                   const gamedata::RaceHullTable& raceHulls);

// Paints every element of the card but the picture, which it hides: the
// picture number, the name, the race labels, the weapons lines, the figures,
// the cloaking notice and the note. A card that shows no hull leaves them
// blank.
void PaintCard(const CardElements& elements, const CardContent& card);

// Shows the hull's picture, as the last step of a card: at its own size,
// the picture box keeping its top-left corner.
void ShowCardPicture(const CardElements& elements, const QPixmap& picture);

// The first steps of any card: the picture number (on a window that shows
// it), the picture hidden, the hull's name.
void PaintHeading(const CardElements& elements, const QString& pictureNumber, const QString& name);

// Colours a race label light green when the race can build the hull on the
// card, grey otherwise, and tells a screen reader the same.
void ShowAvailability(QLabel* raceLabel, bool available);

// Blanks the card's figures, texts and picture, and shows every race name
// (read afresh) in grey: what a race that builds no hull at all has to show.
// Returns the card now on show.
CardContent ClearCard(const CardElements& elements, const std::string& dataDir);

} // namespace shipcard

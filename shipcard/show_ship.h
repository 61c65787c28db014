#pragma once

#include "gamedata/hull_record.h"
#include "gamedata/race_hull_table.h"
#include "shipcard/card_elements.h"

#include <cstdint>
#include <string>

class QLabel;

namespace shipcard {

// Fills the card for one hull: reads its record afresh from the hull file
// and each race name afresh from the race names file, colours the race labels
// by the window's race hull table and loads the hull's picture. Returns the
// record read, which the window keeps as its current hull.
gamedata::HullRecord ShowShip(const CardElements& card, const std::string& dataDir,
                              const std::string& bitmapDir, std::int16_t currentHull,
                              const gamedata::RaceHullTable& raceHulls);

// Colours a race label light green when the race can build the hull on the
// card, grey otherwise, and tells a screen reader the same.
void ShowAvailability(QLabel* raceLabel, bool available);
bool ShowsAvailable(const QLabel* raceLabel);

// Blanks the card's figures, texts and picture, and shows every race name in
// grey: what a race that builds no hull at all has to show.
void ClearCard(const CardElements& card, const std::string& dataDir);

} // namespace shipcard

#pragma once

// The floor of a card update: everything shipcard::ShowShip does to the
// widgets, from values taken beforehand, with no file read and no decoding.

#include "shipcard/card_content.h"
#include "shipcard/card_elements.h"

#include <QPixmap>
#include <QString>

#include <array>

namespace bench {

struct RaceLabelValues {
    QString text;
    bool available = false;
};

// What a card shows, read back from the widgets after a real update.
struct CardSnapshot {
    QString number; // empty when the window has no number label
    QString hullName;
    QString pictureName;
    std::array<RaceLabelValues, gamedata::kRaceCount + 1> races; // by race, 1-11
    QString beam;
    QString torp;
    std::array<QString, 10> figures; // in the order of FigureLabels below
    bool cloak = false;
    QString notes;
    QPixmap picture; // decoded already: the floor only shows it
};

std::array<QLabel*, 10> FigureLabels(const shipcard::CardElements& card);

// `shown` tells which races the card shows as able to build the hull.
CardSnapshot TakeSnapshot(const shipcard::CardElements& card, const shipcard::CardContent& shown);

// The same widget calls as ShowShip, in the same order, from the snapshot.
void ShowFromMemory(const shipcard::CardElements& card, const CardSnapshot& values);

} // namespace bench

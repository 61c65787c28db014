#pragma once

// The floor of Ships's load: what frmShipsList::Form_Load leaves on the
// window, taken from a loaded window, and put on a freshly built one with the
// same widget calls, with no file read and no decoding.

#include "card_snapshot.h"

#include "SHIPS/frmShipsList.h"

#include <QPixmap>
#include <QString>

#include <vector>

namespace bench {

struct ShipsSnapshot {
    QString banner;
    std::string dataDir;
    std::string bitmapDir;
    std::vector<QString> raceEntries;
    decltype(ships::frmShipsList::HullNames) hullNames;
    gamedata::RaceHullTable raceHulls;
    std::int16_t currentRace = 0;
    QPixmap simPicture;
    QString simName;
    QPixmap racePicture;
    QString raceName;
    std::vector<QString> shipEntries;
    std::int16_t currentHull = 0;
    gamedata::HullRecord hull;
    CardSnapshot card;
};

ShipsSnapshot TakeSnapshot(const ships::frmShipsList& window);

// Fills a window that has just been built as Form_Load would, from memory.
// The lists' selection is set with their signals blocked: the window's
// handlers would read the files again.
void LoadFromMemory(ships::frmShipsList& window, const ShipsSnapshot& values);

} // namespace bench

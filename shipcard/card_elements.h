#pragma once

#include "gamedata/race_hull_table.h"

#include <array>

class QLabel;

namespace shipcard {

// The labels and the picture box that make up the ship card on a window.
// Each window fills them in from its own element table as it creates the
// elements; the card only paints them.
struct CardElements {
    QLabel* lblHull = nullptr;
    QLabel* lblMass = nullptr;
    QLabel* lblCargo = nullptr;
    QLabel* lblFuel = nullptr;
    QLabel* lblEngine = nullptr;
    QLabel* lblTech = nullptr;
    QLabel* lblCrew = nullptr;
    QLabel* lblCost = nullptr;
    QLabel* lblEleD = nullptr;
    QLabel* lblEleT = nullptr;
    QLabel* lblEleM = nullptr;
    QLabel* lblBeam = nullptr;
    QLabel* lblTorp = nullptr;
    QLabel* lblCloak = nullptr;
    std::array<QLabel*, gamedata::kRaceCount + 1> lblRace{}; // indexed by race, 1-11
    QLabel* imgShip = nullptr;
    QLabel* notes = nullptr;     // the window's notes label
    QLabel* lblNumber = nullptr; // picture number; not every window has one
};

// The object name of the label of race r: "lblRace(1)" to "lblRace(11)".
const char* RaceLabelName(int race);

} // namespace shipcard

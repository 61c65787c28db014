#pragma once

#include "gamedata/race_hull_table.h"

#include <array>

class QLabel;
class QWidget;

namespace shipcard {

// The labels and the picture box that make up the ship card on a window.
// Each window builds them from its own element table; the card only fills them.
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

// Collects the card's elements from a window by their names ("lblRace(1)" to
// "lblRace(11)" for the race labels). `numberLabel` may be null.
CardElements FindCardElements(const QWidget* form, const char* notesLabel, const char* numberLabel);

// The object name of the label of race r.
const char* RaceLabelName(int race);

} // namespace shipcard

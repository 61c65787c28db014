#pragma once

#include "gamedata/hull_record.h"
#include "gamedata/race_hull_table.h"
#include "gamedata/race_names.h"

#include <QString>

#include <array>
#include <cstdint>
#include <string>

namespace shipcard {

// One race label of the card.
struct RaceOnCard {
    QString name;          // the race's short name, blanks trimmed
    bool canBuild = false; // light green on the card, grey otherwise

    bool operator==(const RaceOnCard&) const = default;
};

// Everything the card shows for one hull, as a value: the window paints it,
// the clipboard text and the hull sheet (every hull as a row) format it.
struct CardContent {
    std::int16_t hull = 0; // the hull number; 0 when the card shows no hull
    QString name;          // the record's 30-character name, not trimmed
    std::int16_t picture = 0;

    std::int16_t mass = 0;
    std::int16_t cargo = 0;
    std::int16_t fuel = 0;
    std::int16_t engines = 0;
    std::int16_t tech = 0;
    std::int16_t crew = 0;
    std::int16_t cost = 0;
    std::int16_t duranium = 0;
    std::int16_t tritanium = 0;
    std::int16_t molybdenum = 0;

    // The record's weapon counts, and the two lines the card makes of them.
    std::int16_t beams = 0;
    std::int16_t tubes = 0;
    std::int16_t bays = 0;
    QString beamLine;
    QString torpLine;

    bool cloak = false;
    QString note; // lone carriage returns break its lines

    std::array<RaceOnCard, gamedata::kRaceCount + 1> races{}; // by race, 1-11

    bool showsHull() const { return hull != 0; }

    bool operator==(const CardContent&) const = default;
};

// The name race `race` (1-11) goes by among the hull's builders: its short
// name, or where that is blank "Race" and its number, so that a race whose
// name is blank in the game files is still named as a builder. The card's
// own race label shows the name as read, blank or not.
QString BuilderName(const CardContent& card, int race);

// The card of hull `hullNumber` from its record (name corrections applied),
// the window's race hull table and the eleven short race names.
CardContent ComputeCard(std::int16_t hullNumber, const gamedata::HullRecord& record,
                        const gamedata::RaceHullTable& raceHulls,
                        const gamedata::RaceNameList& raceNames);

// The card that shows no hull: blank figures and texts, no picture, and every
// race by name, none of them able to build.
CardContent EmptyCard(const gamedata::RaceNameList& raceNames);

// The ten figures in the card's order: mass, cargo room, fuel tank, engines,
// tech level, crew size, hull cost, duranium, tritanium, molybdenum.
std::array<std::int16_t, 10> Figures(const CardContent& card);

// A hull's name as lists and tables show it: blanks removed at both ends.
QString TrimmedName(const CardContent& card);

} // namespace shipcard

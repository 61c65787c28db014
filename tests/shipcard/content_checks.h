#pragma once

// Card values for the tests of the card and of the sheets made of cards: race
// names, a record whose every field differs, and race tables.

#include "gamedata/hull_record.h"
#include "gamedata/race_hull_table.h"
#include "gamedata/race_names.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace checks {

inline gamedata::RaceNameList Names(const QStringList& names) {
    gamedata::RaceNameList list;
    for (qsizetype i = 0; i < names.size() && i < 11; ++i) {
        list[static_cast<std::size_t>(i + 1)] = names[i].toStdU16String();
    }
    return list;
}

inline gamedata::RaceNameList StandardNames() {
    QStringList names;
    for (int race = 1; race <= 11; ++race) {
        names << QStringLiteral("Race %1").arg(race);
    }
    return Names(names);
}

// A record whose every field holds a value of its own.
inline gamedata::HullRecord DistinctRecord() {
    gamedata::HullRecord record;
    record.Name = u"STAR WEAVER                   ";
    record.Picture = 61;
    record.Unused = 555;
    record.Tritanium = 37;
    record.Duranium = 91;
    record.Molybdenum = 0;
    record.FuelTank = -1;
    record.CrewSize = 32767;
    record.Engines = 3;
    record.Mass = 412;
    record.TechLevel = 7;
    record.CargoRoom = 260;
    record.FighterBays = 4;
    record.TorpTubes = 2;
    record.BeamWeapons = 6;
    record.HullCost = -32768;
    return record;
}

inline gamedata::RaceHullTable TableWith(int hull, const QList<int>& races) {
    gamedata::RaceHullTable table;
    for (const int race : races) {
        table.Hulls[static_cast<std::size_t>(race)][static_cast<std::size_t>(race % 20 + 1)] =
            static_cast<std::int16_t>(hull);
    }
    return table;
}

} // namespace checks

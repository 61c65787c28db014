/*
 * Turns a hull's raw record into a CardContent value and reads small views off finished cards.
 * ComputeCard copies the record's figures, takes the derived parts from the hull rules, and fills
 * the race entries in two passes, names first and then who can build. EmptyCard does the naming
 * alone, so the hull number stays 0 and showsHull() is false.
 */
#include "shipcard/card_content.h"

#include "shipcard/hull_rules.h"

namespace shipcard {

namespace {

QString ToText(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

// Entry 0 keeps its default, since races count from 1 and index the array directly.
void NameRaces(CardContent& card, const gamedata::RaceNameList& raceNames) {
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        card.races[static_cast<std::size_t>(race)].name =
            ToText(raceNames[static_cast<std::size_t>(race)]);
    }
}

} // namespace

CardContent ComputeCard(std::int16_t hullNumber, const gamedata::HullRecord& record,
                        const gamedata::RaceHullTable& raceHulls,
                        const gamedata::RaceNameList& raceNames) {
    CardContent card;
    card.hull = hullNumber;
    card.name = ToText(record.Name);
    card.picture = HullPictureNumber(hullNumber, record);
    card.mass = record.Mass;
    card.cargo = record.CargoRoom;
    card.fuel = record.FuelTank;
    card.engines = record.Engines;
    card.tech = record.TechLevel;
    card.crew = record.CrewSize;
    card.cost = record.HullCost;
    card.duranium = record.Duranium;
    card.tritanium = record.Tritanium;
    card.molybdenum = record.Molybdenum;
    card.beams = record.BeamWeapons;
    card.tubes = record.TorpTubes;
    card.bays = record.FighterBays;
    card.beamLine = BeamLine(record);
    card.torpLine = TorpLine(record);
    card.cloak = HasCloak(hullNumber);
    card.note = SpecialText(hullNumber);
    NameRaces(card, raceNames);
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        card.races[static_cast<std::size_t>(race)].canBuild =
            raceHulls.RaceBuilds(race, hullNumber);
    }
    return card;
}

QString BuilderName(const CardContent& card, int race) {
    const QString& name = card.races[static_cast<std::size_t>(race)].name;
    return name.isEmpty() ? QStringLiteral("Race %1").arg(race) : name;
}

CardContent EmptyCard(const gamedata::RaceNameList& raceNames) {
    CardContent card;
    NameRaces(card, raceNames);
    return card;
}

// CardAsText and CardAsTable pair the first seven values with captions by position, so a change of
// order here would mislabel them.
std::array<std::int16_t, 10> Figures(const CardContent& card) {
    return {card.mass, card.cargo, card.fuel,     card.engines,   card.tech,
            card.crew, card.cost,  card.duranium, card.tritanium, card.molybdenum};
}

QString TrimmedName(const CardContent& card) {
    qsizetype first = 0;
    qsizetype last = card.name.size();
    // `last` is one past the final character kept: "  LOKI " ends with first 2 and last 6, so
    // mid(2, 4) gives "LOKI". A name of blanks alone ends with both equal and gives an empty text.
    while (first < last && card.name[first] == u' ') {
        ++first;
    }
    while (last > first && card.name[last - 1] == u' ') {
        --last;
    }
    return card.name.mid(first, last - first);
}

} // namespace shipcard

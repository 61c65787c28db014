/*
 * Turns a hull's card into table cells through one constant table, kColumns, whose rows pair a
 * column's headings with the function that makes its cell. A ColumnId is itself the index of its
 * row, so the table and the enum must keep the same order, which is checked at compile time.
 * HullCell, SortNumber and HasNumbers reach their row through Describe; HeadingOf does so only for
 * columns that are not a race's.
 */
#include "shipcard/hull_columns.h"

#include "shipcard/card_text.h"

#include <QStringList>

#include <array>
#include <cstddef>

namespace shipcard {

namespace {

Cell Yes(bool yes) {
    return Cell::Text(yes ? QStringLiteral("yes") : QString());
}

// The member is a template argument, so each use is a plain function whose address fits
// HullColumn::cell. Only 16-bit members of the card can be named this way.
template <std::int16_t CardContent::*figure> Cell FigureCell(const CardContent& card) {
    return Cell::Number(card.*figure);
}

// The race number is the index itself, so place 0 of `races` is not read here.
template <int race> Cell RaceCell(const CardContent& card) {
    return Yes(card.races[race].canBuild);
}

// Returns a double to fit HullColumn::count: the Builders column sorts by it, and the Races column
// shows it as its cell.
double BuilderCount(const CardContent& card) {
    int count = 0;
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        count += card.races[static_cast<std::size_t>(race)].canBuild ? 1 : 0;
    }
    return count;
}

Cell TotalOreCell(const CardContent& card) {
    // The 16-bit figures are widened to int before they are added, so 20000 + 10000 + 5000 gives
    // 35000 instead of wrapping.
    return Cell::Number(card.duranium + card.tritanium + card.molybdenum);
}

// A hull without cargo room has no cost per room: an empty cell, which
// sorts after every number.
Cell CostPerCargoCell(const CardContent& card) {
    // Keeps a zero cargo from reaching the division below.
    if (card.cargo <= 0) {
        return Cell::Text(QString());
    }
    // The cast keeps the fraction: cost 50 with cargo 40 gives 1.25, where whole numbers would
    // give 1.
    return Cell::Decimal(static_cast<double>(card.cost) / card.cargo, 2);
}

// clang-format off
constexpr HullColumn kColumns[] = {
    {ColumnId::Hull, "Hull", "Hull", true, false, &FigureCell<&CardContent::hull>},
    {ColumnId::Name, "Name", "Name", false, true,
     [](const CardContent& card) { return Cell::Text(TrimmedName(card)); }},
    {ColumnId::Picture, "Picture", "Picture", true, false, &FigureCell<&CardContent::picture>},
    {ColumnId::Mass, "Mass", "Mass", true, false, &FigureCell<&CardContent::mass>},
    {ColumnId::Cargo, "Cargo", "Cargo", true, false, &FigureCell<&CardContent::cargo>},
    {ColumnId::Fuel, "Fuel", "Fuel", true, false, &FigureCell<&CardContent::fuel>},
    {ColumnId::Engines, "Engines", "Eng.", true, false, &FigureCell<&CardContent::engines>},
    {ColumnId::Tech, "Tech", "Tech", true, false, &FigureCell<&CardContent::tech>},
    {ColumnId::Crew, "Crew", "Crew", true, false, &FigureCell<&CardContent::crew>},
    {ColumnId::Cost, "Cost", "Cost", true, false, &FigureCell<&CardContent::cost>},
    {ColumnId::Duranium, "Duranium", "Dur.", true, false, &FigureCell<&CardContent::duranium>},
    {ColumnId::Tritanium, "Tritanium", "Trit.", true, false,
     &FigureCell<&CardContent::tritanium>},
    {ColumnId::Molybdenum, "Molybdenum", "Moly.", true, false,
     &FigureCell<&CardContent::molybdenum>},
    {ColumnId::TotalOre, "Total ore (Duranium + Tritanium + Molybdenum)", "Ore", true, false,
     &TotalOreCell},
    {ColumnId::CostPerCargo, "Cost per cargo room (Cost / Cargo)", "Cost/cargo", true, false,
     &CostPerCargoCell},
    {ColumnId::Beams, "Beams", "Beams", true, false, &FigureCell<&CardContent::beams>},
    {ColumnId::Tubes, "Tubes", "Tubes", true, false, &FigureCell<&CardContent::tubes>},
    {ColumnId::Bays, "Bays", "Bays", true, false, &FigureCell<&CardContent::bays>},
    {ColumnId::BeamLine, "Beam weapons line", "Beam weapons line", false, false,
     [](const CardContent& card) { return Cell::Text(card.beamLine.trimmed()); }},
    {ColumnId::TorpLine, "Tubes or bays line", "Tubes or bays line", false, false,
     [](const CardContent& card) { return Cell::Text(card.torpLine.trimmed()); }},
    {ColumnId::Cloak, "Cloak", "Cloak", false, false,
     [](const CardContent& card) { return Yes(card.cloak); }},
    {ColumnId::Special, "Special", "Special", false, true,
     [](const CardContent& card) { return Cell::Text(NoteOnOneLine(card.note)); }},
    {ColumnId::Builders, "Builders", "Builders", false, true,
     [](const CardContent& card) { return Cell::Text(BuilderNames(card)); }, &BuilderCount},
    {ColumnId::BuilderCount, "Races (how many build it)", "Races", true, false,
     [](const CardContent& card) { return Cell::Number(BuilderCount(card)); }},
    {RaceColumn(1), "Race 1", "Race 1", false, false, &RaceCell<1>},
    {RaceColumn(2), "Race 2", "Race 2", false, false, &RaceCell<2>},
    {RaceColumn(3), "Race 3", "Race 3", false, false, &RaceCell<3>},
    {RaceColumn(4), "Race 4", "Race 4", false, false, &RaceCell<4>},
    {RaceColumn(5), "Race 5", "Race 5", false, false, &RaceCell<5>},
    {RaceColumn(6), "Race 6", "Race 6", false, false, &RaceCell<6>},
    {RaceColumn(7), "Race 7", "Race 7", false, false, &RaceCell<7>},
    {RaceColumn(8), "Race 8", "Race 8", false, false, &RaceCell<8>},
    {RaceColumn(9), "Race 9", "Race 9", false, false, &RaceCell<9>},
    {RaceColumn(10), "Race 10", "Race 10", false, false, &RaceCell<10>},
    {RaceColumn(11), "Race 11", "Race 11", false, false, &RaceCell<11>},
};
// clang-format on

constexpr bool EachRowAtItsIdsPlace() {
    // Compares each row's place with its id. The size check after the loop is needed too: a table
    // that lacked its last row would pass the loop, and Describe would then read past the end for
    // race 11.
    for (std::size_t place = 0; place < std::size(kColumns); ++place) {
        if (static_cast<std::size_t>(kColumns[place].id) != place) {
            return false;
        }
    }
    return std::size(kColumns) == static_cast<std::size_t>(ColumnId::Race11) + 1;
}
static_assert(EachRowAtItsIdsPlace(), "Describe finds a column's row by its id");

} // namespace

const HullColumn& Describe(ColumnId id) {
    // There is no range check, so `id` must be a column of the table; the values RaceColumn makes
    // for races 1 to 11 are.
    return kColumns[static_cast<std::size_t>(id)];
}

QString HeadingOf(ColumnId id, const gamedata::RaceNameList& shortNames) {
    // RaceOf gives 0 for the columns before Race1. Race 4's heading is shortNames[4], so the "Race
    // 4" of its row is not used here.
    const int race = RaceOf(id);
    return race >= 1 ? QString::fromStdU16String(shortNames[static_cast<std::size_t>(race)])
                     : QString::fromLatin1(Describe(id).heading);
}

Cell HullCell(ColumnId id, const CardContent& card) {
    return Describe(id).cell(card);
}

std::optional<double> SortNumber(ColumnId id, const CardContent& card) {
    const HullColumn& column = Describe(id);
    // Asked before isNumber, because Builders is a text column and would otherwise give no number.
    // A hull that three races build gives 3.
    if (column.count != nullptr) {
        return column.count(card);
    }
    if (!column.isNumber) {
        return std::nullopt;
    }
    const Cell cell = column.cell(card);
    // A number column can still give a text cell: the cost per cargo room of a hull with cargo 0
    // is one, and has no number to sort by.
    return cell.isNumber ? std::optional<double>(cell.number) : std::nullopt;
}

bool HasNumbers(ColumnId id) {
    // Answers for the column as a whole; SortNumber may still give none for a single card.
    const HullColumn& column = Describe(id);
    return column.isNumber || column.count != nullptr;
}

QString BuilderNames(const CardContent& card) {
    QStringList names;
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        if (card.races[static_cast<std::size_t>(race)].canBuild) {
            names << BuilderName(card, race);
        }
    }
    // The separator goes only between names, so one builder gives the bare name and no builders
    // give an empty text.
    return names.join(QStringLiteral(", "));
}

} // namespace shipcard

#pragma once

// What the Ships tests share: a failure reporter that only records, and the
// test game with its expected hull names.

#include "SHIPS/frmShipsList.h"
#include "formkit/failure.h"
#include "game_folder.h"

#include <QString>
#include <QStringList>

#include <utility>

namespace checks {

// Every failure report since the last Reset, instead of a dialog.
class Reports {
public:
    static void Install() {
        formkit::SetFailureReporter(
            [](const QString&, const QString& message) { Messages().append(message); });
    }
    static void Reset() {
        Messages().clear();
        formkit::ClearFailure();
    }
    static QStringList& Messages() {
        static QStringList messages;
        return messages;
    }
};

// The 30-character name the window shows for hull n of the standard hulls.
inline QString HullName(int n) {
    if (n == 88) {
        return QStringLiteral("GUARDIAN CLASS DESTROYER      ");
    }
    if (n == 65) {
        return QStringLiteral("TOPAZ CLASS GUNBOAT           ");
    }
    return QStringLiteral("HULL %1").arg(n).leftJustified(30, QLatin1Char(' '));
}

// The race table of the test game. Race 1 builds nine hulls whose numbers
// differ from their table, slot 3 empty; race 2 builds three, in table 1, 2
// and 4 (slot 3 negative, which is empty too); race 3 builds nothing; races 4
// to 10 are standard (race r builds 10(r-1)+slot in table 1-10, slot 3 empty);
// race 11 builds hulls 95 to 105 in table 10 to 20.
inline fixture::RaceSlots TestSlots() {
    fixture::RaceSlots table = fixture::StandardRaceSlots();
    table[1] = {};
    const std::pair<int, std::int16_t> race1[] = {{1, 57}, {2, 61}, {4, 12},  {5, 9},  {6, 33},
                                                  {7, 70}, {8, 5},  {9, 101}, {10, 44}};
    for (const auto& [slot, hull] : race1) {
        table[1][static_cast<std::size_t>(slot)] = hull;
    }
    table[2] = {};
    table[2][1] = 37;
    table[2][2] = 12;
    table[2][3] = -1;
    table[2][4] = 88;
    table[3] = {};
    return table;
}

// The standard game (pictures in "BMP") with the test race table.
inline void WriteTestGame(const fixture::GameFolder& folder) {
    folder.writeStandardGame();
    folder.writeRaceSlots(TestSlots());
}

// The test game in a fresh folder, and a Ships window loaded on it.
struct LoadedTestGame {
    fixture::GameFolder folder;
    ships::frmShipsList form;

    LoadedTestGame() : form((WriteTestGame(folder), folder.folder())) { form.Form_Load(); }
};

} // namespace checks

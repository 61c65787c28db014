#pragma once

// A game whose names spreadsheets are known to take for something else: a
// quote first, a formula, leading zeros, a fraction, a truth value, a number
// in exponent form, letters of the game's code page, a quote inside, the
// letters a workbook reads as a character code (_x000D_ is a carriage
// return), and NUL bytes inside a name and padding one, which read as blanks.

#include "game_folder.h"

#include <QString>

#include <map>
#include <string>
#include <vector>

namespace fixture {

struct TrickyName {
    int hull;
    std::string inFile; // the bytes of the hull file (Windows-1252)
    QString shown;      // the name as the card shows it
};

inline std::vector<TrickyName> TrickyHullNames() {
    return {
        {3, "\"Q\" START, X", QStringLiteral("\"Q\" START, X")},
        {4, "=1+2", QStringLiteral("=1+2")},
        {5, "007", QStringLiteral("007")},
        {6, "1/2", QStringLiteral("1/2")},
        {7, "TRUE", QStringLiteral("TRUE")},
        {8, "3E5", QStringLiteral("3E5")},
        {9, "CAF\xC9 \x80 \x9C", QString::fromUtf8("CAF\u00c9 \u20ac \u0153")},
        {10, "SAY \"HI\"", QStringLiteral("SAY \"HI\"")},
        {11, "A_x000D_B", QStringLiteral("A_x000D_B")},
        {12, "_x0041_x0042_", QStringLiteral("_x0041_x0042_")},
        {13, std::string("NUL\0IN", 6), QStringLiteral("NUL IN")},
        {14, "PAD" + std::string(27, '\0'), QStringLiteral("PAD")},
    };
}

// Short race names, each a heading of the hull sheet: race 3's, race 4's,
// race 5's (a character code's letters) and race 6's (padded with NULs, read
// as "Six").
inline const char* const kTrickyRace3 = "007";
inline const char* const kTrickyRace4 = "Caf\xE9";
inline const char* const kTrickyRace5 = "R_x0035_";
inline const std::string kTrickyRace6 = "Six" + std::string(9, '\0');

// Names that are markup, for the pages that must show them as text and run
// nothing of them: hulls 21 to 23, and race 7's short name.
inline std::vector<TrickyName> MarkupHullNames() {
    return {
        {21, "<img src=x onerror=alert(1)>", QStringLiteral("<img src=x onerror=alert(1)>")},
        {22, "</script>", QStringLiteral("</script>")},
        {23, "<!-- &amp; \x01", QStringLiteral("<!-- &amp; \u0001")},
    };
}
inline const char* const kMarkupRace7 = "<b>Vask</b>";

// The standard game with the tricky hull names and race names, and the
// markup names too, in any folder given with its trailing separator.
inline void WriteTrickyMarkupGame(const std::string& dataDir) {
    WriteStandardGame(dataDir);
    std::map<int, std::string> names;
    for (const std::vector<TrickyName>& list : {TrickyHullNames(), MarkupHullNames()}) {
        for (const TrickyName& name : list) {
            names[name.hull] = name.inFile;
        }
    }
    WriteFileBytes(dataDir + "HULLSPEC.DAT", HullFileBytes(HullsNamed(names)));
    RaceNames raceNames = StandardRaceNames();
    raceNames.shortNames[2] = kTrickyRace3;
    raceNames.shortNames[3] = kTrickyRace4;
    raceNames.shortNames[4] = kTrickyRace5;
    raceNames.shortNames[5] = kTrickyRace6;
    raceNames.shortNames[6] = kMarkupRace7;
    WriteFileBytes(dataDir + "RACE.NM", RaceNamesBytes(raceNames));
}

// The standard game with the tricky hull names and race names.
inline void WriteTrickyGame(const GameFolder& game) {
    game.writeStandardGame();
    std::map<int, std::string> names;
    for (const TrickyName& name : TrickyHullNames()) {
        names[name.hull] = name.inFile;
    }
    game.writeHulls(HullsNamed(names));
    RaceNames raceNames = StandardRaceNames();
    raceNames.shortNames[2] = kTrickyRace3;
    raceNames.shortNames[3] = kTrickyRace4;
    raceNames.shortNames[4] = kTrickyRace5;
    raceNames.shortNames[5] = kTrickyRace6;
    game.writeRaceNames(raceNames);
}

} // namespace fixture

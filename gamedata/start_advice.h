#pragma once

#include "gamedata/game_data_error.h"

namespace gamedata {

// The remedy for a data file of the game folder that is missing while a
// program starts: it was started outside its game folder. A file that
// vanished while the program ran was there a moment ago, so this remedy is
// added only where a program knows it is starting.
inline constexpr const char* kProgramFolderAdvice =
    "the programs read the game's files from their own folder, so they belong in the game folder";

// True when `error` says one of the game folder's own data files
// (HULLSPEC.DAT, TRUEHULL.DAT, RACE.NM, in any letter case) is missing; a
// missing picture or folder is not one.
bool IsMissingDataFile(const GameDataError& error);

// The failure as a program reports it while it starts: a missing data file
// with kProgramFolderAdvice, anything else as it is.
GameDataError AtStart(const GameDataError& error);

} // namespace gamedata

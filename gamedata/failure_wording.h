#pragma once

// How every program words a failure for the user: the one place that knows
// which remedy fits where the failure was met.

#include "gamedata/game_data_error.h"

#include <exception>
#include <string>

namespace gamedata {

// Where a failure was met.
enum class FailurePlace {
    Running,       // while a program runs (a reload, a card shown later)
    ProgramFolder, // while a program starts on its own folder
    GivenFolder,   // while a program starts on a folder named on its command line
};

// The remedy for a data file missing from a program's own folder at start:
// it was started outside its game folder.
inline constexpr const char* kProgramFolderAdvice =
    "the programs read the game's files from their own folder, so they belong in the game folder";
// The remedy for a data file missing from a folder given on the command
// line, where the program lies has nothing to do with it.
inline constexpr const char* kGivenFolderAdvice = "the folder given is not a game folder";

// True when `error` says one of the game folder's own data files
// (gamedata::kGameDataFiles, in any letter case) is missing; a missing
// picture or folder is not one.
bool IsMissingDataFile(const GameDataError& error);

// The failure's message as the user reads it where it was met. A data file
// missing at start gets the remedy of that place in place of its own; a file
// that vanished while the program ran was there a moment ago, so nothing is
// added then. Any other failure, and an error that is no GameDataError,
// comes as its own message.
std::string WordFailure(const std::exception& error, FailurePlace place);

} // namespace gamedata

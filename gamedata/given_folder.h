#pragma once

// A game folder named on a command line (Hulltable's and Hullfinder's
// GAMEFOLDER), found by the same rules as the game's own files.

#include "gamedata/game_data_error.h"

#include <string>

namespace gamedata {

// The folder named by `argument`, as an absolute path, so that every message
// names the files where they really are looked for; a relative one is taken
// from the working folder. Its name is matched without regard to letter case
// like every other name. One that does not exist or is not a folder is a
// GameDataError ("folder not found", "is not a folder").
std::string GivenGameFolder(const std::string& argument);

// The failure of a file read from a folder named on the command line: a data
// file missing from it says that the folder is not a game folder, since
// where the program lies has nothing to do with it. Any other failure comes
// back as it is.
GameDataError InGivenFolder(const GameDataError& error);

} // namespace gamedata

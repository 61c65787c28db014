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
// GameDataError ("folder not found", "is not a folder"). A data file missing
// from it is worded by WordFailure(..., FailurePlace::GivenFolder).
std::string GivenGameFolder(const std::string& argument);

} // namespace gamedata

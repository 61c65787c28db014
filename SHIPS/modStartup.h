#pragma once

#include "SHIPS/frmShipsList.h"
#include "formkit/program_start.h"

#include <functional>
#include <memory>
#include <string>

namespace ships {

// The program's start: without the game's first picture in the picture folder
// beside the program it ends at once, showing nothing; otherwise it opens the
// window and runs until the window is closed. The command line is not read.
// Returns the process's exit status.
int StartShips(int argc, char** argv);

// That start, on the program folder `programFolderOf` gives.
formkit::ProgramStart ShipsStart(std::function<std::string()> programFolderOf);

// True when picture 1 lies in the program folder's picture folder (any
// letter case) as an ordinary file.
bool HasFirstPicture(const std::string& programFolder);

// Creates the window, loads it and shows it without blocking. When loading
// fails the failure has been reported and the window is not shown.
std::unique_ptr<frmShipsList> ShowMainWindow(const std::string& programFolder);

} // namespace ships

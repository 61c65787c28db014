#pragma once

#include "formkit/program_start.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hullfinder {

class HullfinderWindow;

// Hullfinder [GAMEFOLDER]: the window on GAMEFOLDER, or on the program's own
// folder without one. Returns the process's exit status.
int StartHullfinder(int argc, char** argv);

// That start, for the command line's arguments after the program's name, on
// the program folder `programFolderOf` gives when none is named.
formkit::ProgramStart HullfinderStart(std::vector<std::string> arguments,
                                      std::function<std::string()> programFolderOf);

// Prepares the process for long use (PrepareForLongUse), creates the window,
// loads it and shows it without blocking. When loading fails the failure has
// been reported and the window is not shown.
std::unique_ptr<HullfinderWindow> ShowMainWindow(const std::string& gameFolder, bool folderGiven);

} // namespace hullfinder

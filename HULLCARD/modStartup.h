#pragma once

#include "HULLCARD/frmHullcard.h"
#include "formkit/program_start.h"

#include <functional>
#include <memory>
#include <string>

namespace hullcard {

// The program's start: without a positive hull number on the command line it
// ends at once, showing nothing; otherwise it opens the window and runs until
// the window is closed. Returns the process's exit status.
int StartHullcard(int argc, char** argv);

// That start, for the command line's text (the arguments after the program's
// name), on the program folder `programFolderOf` gives.
formkit::ProgramStart HullcardStart(const std::string& commandLine,
                                    std::function<std::string()> programFolderOf);

// Creates the window, loads it and shows it without blocking. When loading
// fails the failure has been reported and the window is not shown.
std::unique_ptr<frmHullcard> ShowMainWindow(const std::string& programFolder,
                                            const std::string& commandLine);

} // namespace hullcard

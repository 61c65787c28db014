#pragma once

#include "HULLCARD/frmHullcard.h"

#include <memory>
#include <string>

namespace hullcard {

// The program's start: without a positive hull number on the command line it
// ends at once, showing nothing; otherwise it opens the window and runs until
// the window is closed. Returns the process's exit status.
int StartHullcard(int argc, char** argv);

// Creates the window, loads it and shows it without blocking. When loading
// fails the failure has been reported and the window is not shown.
std::unique_ptr<frmHullcard> ShowMainWindow(const std::string& programFolder,
                                            const std::string& commandLine);

} // namespace hullcard

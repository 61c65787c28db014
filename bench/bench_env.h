#pragma once

// What every benchmark binary shares: the demo game folder the programs are
// pointed at, and a failure reporter that can never open a dialog.

#include <string>

namespace bench {

// The generated demo game (DEMO_GAME_DIR), as a program folder.
std::string DemoFolder();

// Replaces the failure reporter: a failure reported through the programs'
// handlers goes to standard error only. The benchmarks call the windows'
// loads directly, so a damaged demo file is an exception that ends the run
// with a non-zero status, which the smoke test sees.
void ReportFailuresToStderr();

} // namespace bench

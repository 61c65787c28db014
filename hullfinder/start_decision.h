#pragma once

// Hullfinder's command line, read before anything else starts: the game
// folder to open, or the text that --help and --version answer with.

#include <optional>
#include <string>
#include <vector>

namespace hullfinder {

// What the command line asks for: the game folder to open, or nothing when
// the program ends at once (after --help or --version, written to standard
// output). A wrong option or a folder that cannot be used is thrown.
struct StartDecision {
    std::optional<std::string> gameFolder;
    bool folderGiven = false;
    std::string output; // --help and --version
};
StartDecision DecideStart(const std::vector<std::string>& arguments,
                          const std::string& programFolder);

} // namespace hullfinder

#pragma once

// The command line of a program that takes one game folder at most, as
// Hullfinder's does (by Hulltable's rules): `[OPTIONS] [GAMEFOLDER]`, with
// --help, --version, and `--` ending the options so that a folder whose name
// starts with "-" can be given.

#include <optional>
#include <string>
#include <vector>

namespace gamedata {

struct FolderArguments {
    enum class Asked {
        Run,     // run on `folder`, or on the program's own folder without one
        Help,    // --help came first
        Version, // --version came first
        Usage,   // a wrong option or a second folder: `problem` says which
    };
    Asked asked = Asked::Run;
    std::optional<std::string> folder;
    std::string problem;
};

// Reads `arguments` (those after the program name) in order; the first of
// --help, --version or a mistake decides. A mistake: an unknown option, an
// empty folder name, a second folder.
FolderArguments ReadFolderArguments(const std::vector<std::string>& arguments);

} // namespace gamedata

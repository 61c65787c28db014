#pragma once

// The command line of a program that takes one game folder at most
// (Hullfinder's and Hulltable's): `[OPTIONS] [GAMEFOLDER]`, with --help,
// --version, the program's own options, and `--` ending the options so that
// a folder whose name starts with "-" can be given.

#include <optional>
#include <string>
#include <vector>

namespace command_line {

// A program's own options beside --help and --version: one choice among
// `options` (Hulltable's output formats), which may be given more than once
// but not two different ones. `what` names the choice in that mistake: "one
// format at most, but --tsv and --xlsx were given".
struct OptionChoice {
    std::string what;
    std::vector<std::string> options;
};

struct FolderArguments {
    enum class Asked {
        Run,     // run on `folder`, or on the program's own folder without one
        Help,    // --help came first
        Version, // --version came first
        Usage,   // a wrong option or a second folder: `problem` says which
    };
    Asked asked = Asked::Run;
    std::optional<std::string> folder;
    std::optional<std::string> chosen; // the one of OptionChoice::options given
    std::string problem;
};

// Reads `arguments` (those after the program name) in order; the first of
// --help, --version or a mistake decides. A mistake: an unknown option, two
// different options of `choice`, an empty folder name, a second folder.
FolderArguments ReadFolderArguments(const std::vector<std::string>& arguments,
                                    const OptionChoice& choice = {});

} // namespace command_line

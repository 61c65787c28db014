/*
 * Reads the arguments from left to right into one result, holding at most one folder and one of
 * the caller's options. The first --help, --version or mistake ends the reading, so later
 * arguments go unchecked.
 */
#include "command_line/folder_arguments.h"

#include <algorithm>

namespace command_line {

namespace {

// Starts from a fresh result, so a folder or option read before the mistake is dropped.
FolderArguments Mistake(std::string problem) {
    FolderArguments read;
    read.asked = FolderArguments::Asked::Usage;
    read.problem = std::move(problem);
    return read;
}

bool IsOneOf(const std::string& argument, const OptionChoice& choice) {
    return std::find(choice.options.begin(), choice.options.end(), argument) !=
           choice.options.end();
}

} // namespace

FolderArguments ReadFolderArguments(const std::vector<std::string>& arguments,
                                    const OptionChoice& choice) {
    FolderArguments read;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        // Only the first -- is a marker: after `--`, `--help` is a folder name.
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument == "--help") {
            read.asked = FolderArguments::Asked::Help;
            return read;
        } else if (!optionsEnded && argument == "--version") {
            read.asked = FolderArguments::Asked::Version;
            return read;
        } else if (!optionsEnded && IsOneOf(argument, choice)) {
            // The same option given twice is accepted; two different ones clash.
            if (read.chosen && *read.chosen != argument) {
                return Mistake("one " + choice.what + " at most, but " + *read.chosen + " and " +
                               argument + " were given");
            }
            read.chosen = argument;
        } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
            // A lone - has size 1 and so counts as a folder name.
            return Mistake("unknown option " + argument);
        } else if (read.folder) {
            // Comes before the empty test, so an empty second folder is reported as one too many.
            return Mistake("one game folder at most, but \"" + *read.folder + "\" and \"" +
                           argument + "\" were given");
        } else if (argument.empty()) {
            return Mistake("the game folder's name is empty");
        } else {
            read.folder = argument;
        }
    }
    return read;
}

} // namespace command_line

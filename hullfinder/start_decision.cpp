/*
 * Decides from the arguments whether the program prints a text and ends or runs on a folder. Help
 * and version return a text without a folder, a usage problem throws, and a run returns a folder
 * with an empty text. The flag in the middle is true only for a folder named in the arguments.
 */
#include "hullfinder/start_decision.h"

#include "command_line/folder_arguments.h"
#include "gamedata/given_folder.h"

#include <stdexcept>

namespace hullfinder {

namespace {

// Must stay above kHelp, which is built from it: strings in one file are initialized in the order
// they are defined.
const std::string kUsage = "Usage: Hullfinder [GAMEFOLDER]\n";

const std::string kHelp =
    kUsage + "       Hullfinder --html [--no-date] [GAMEFOLDER] > hulls.html\n" +
    "Finds, sorts, filters and compares every hull of the game, with its ship card beside.\n"
    "The game's files are read from GAMEFOLDER, or from the program's own folder when\n"
    "none is given; nothing is written anywhere but the file Ctrl+S saves.\n"
    "\n"
    "  --html     write every hull as one web page on standard output, without a\n"
    "             window: the cards, and the table to sort and search; never to\n"
    "             a terminal\n"
    "  --no-date  with --html: leave out the date, so that the same game files\n"
    "             give the same page\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

} // namespace

StartDecision DecideStart(const std::vector<std::string>& arguments,
                          const std::string& programFolder) {
    using Asked = command_line::FolderArguments::Asked;
    const command_line::FolderArguments read = command_line::ReadFolderArguments(arguments);
    switch (read.asked) {
    case Asked::Help:
        return {std::nullopt, false, kHelp};
    case Asked::Version:
        return {std::nullopt, false, std::string("Hullfinder ") + SHIPCARD_VERSION + "\n"};
    case Asked::Usage:
        // Cuts the closing line break off kUsage, so that the message stays on one line.
        throw std::runtime_error(read.problem + "; " + kUsage.substr(0, kUsage.size() - 1));
    case Asked::Run:
        break;
    }
    if (read.folder) {
        return {gamedata::GivenGameFolder(*read.folder), true, {}};
    }
    return {programFolder, false, {}};
}

} // namespace hullfinder

#pragma once

// Hullfinder --html [--no-date] [GAMEFOLDER]: the catalogue of every hull as
// one web page on standard output, written without any window.

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace hullfinder {

// What one run writes, and its exit status.
struct PageOutcome {
    int status = 0;
    std::string output; // standard output: the whole page
    std::string errors; // standard error: one line when something is wrong
};

// True when the options ask for the page: --html before any `--`.
bool AsksForPage(const std::vector<std::string>& arguments);

// The page of GAMEFOLDER, or of the program's own folder (`programFolder`
// is asked only then), dated `today` unless --no-date is given. The whole
// page is made before anything is written, so a failure writes nothing to
// standard output; a terminal (`outputIsTerminal`) is refused before the
// game is looked for. Needs a QApplication, whose platform may be offscreen.
PageOutcome RunPageCommand(const std::vector<std::string>& arguments,
                           const std::function<std::string()>& programFolder, bool outputIsTerminal,
                           const QString& today);

// The whole run as the program makes it: Qt's offscreen platform whatever
// the desktop, the page written to standard output, the exit status returned.
int StartPageCommand(int argc, char** argv);

} // namespace hullfinder

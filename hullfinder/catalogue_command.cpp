/*
 * Turns a command line into a finished web page or a one-line failure, and hands either back as
 * text with an exit status. RunPageCommand decides everything and writes nothing itself; it takes
 * the program folder, the terminal check and the date from its caller. StartPageCommand supplies
 * those from the real process, sets up Qt first because painting the cards needs it, and passes
 * the outcome on to be written.
 */
#include "hullfinder/catalogue_command.h"

#include "command_line/folder_arguments.h"
#include "command_line/standard_output.h"
#include "formkit/gui_start.h"
#include "formkit/look.h"
#include "gamedata/failure_wording.h"
#include "gamedata/given_folder.h"
#include "gamedata/paths.h"
#include "hullfinder/catalogue_export.h"
#include "hullfinder/catalogue_page.h"
#include "hullfinder/start_decision.h"

#include <QApplication>
#include <QDate>

#include <algorithm>
#include <csignal>
#include <unistd.h>

namespace hullfinder {

namespace {

constexpr int kFailureStatus = 1;
const std::string kPageOption = "--html";
const std::string kNoDateOption = "--no-date";

// Leaves the output empty, so a failed run has only its message to write.
PageOutcome Failure(const std::string& message) {
    return {kFailureStatus, {}, "Hullfinder: " + message + "\n"};
}

} // namespace

bool AsksForPage(const std::vector<std::string>& arguments) {
    // Without a "--" this is the end of the list, and the search below covers every argument.
    // After a "--", an argument spelled --html is left to be read as a folder.
    const auto optionsEnd = std::find(arguments.begin(), arguments.end(), "--");
    return std::find(arguments.begin(), optionsEnd, kPageOption) != optionsEnd;
}

PageOutcome RunPageCommand(const std::vector<std::string>& arguments,
                           const std::function<std::string()>& programFolder, bool outputIsTerminal,
                           const QString& today) {
    // The page's own options out, the rest read as every Hullfinder command
    // line is.
    bool dated = true;
    // Once "--" has been seen, nothing more is taken out. The "--" itself stays in `rest`, so the
    // folder reader sees it too: `--html -- --no-date` leaves `-- --no-date`, and the page keeps
    // its date.
    bool optionsEnded = false;
    std::vector<std::string> rest;
    for (const std::string& argument : arguments) {
        if (!optionsEnded && argument == kPageOption) {
            continue;
        }
        if (!optionsEnded && argument == kNoDateOption) {
            dated = false;
            continue;
        }
        optionsEnded = optionsEnded || argument == "--";
        rest.push_back(argument);
    }
    const command_line::FolderArguments read = command_line::ReadFolderArguments(rest);
    if (read.asked == command_line::FolderArguments::Asked::Usage) {
        return Failure(read.problem + "; Usage: Hullfinder --html [--no-date] [GAMEFOLDER]");
    }
    if (read.asked != command_line::FolderArguments::Asked::Run) {
        // --help and --version answer as they do without --html.
        return {0, DecideStart(rest, {}).output, {}};
    }
    // Tested after the usage, help and version answers, so those still come out on a terminal.
    if (outputIsTerminal) {
        return Failure("the web page is not written to a terminal; send it to a file: "
                       "Hullfinder --html > hulls.html");
    }
    try {
        const std::string gameFolder =
            read.folder ? gamedata::GivenGameFolder(*read.folder) : programFolder();
        const std::string dataDir = gamedata::DataDirOf(gameFolder);
        const CataloguePage page =
            WholeCataloguePage(shipcard::ReadHullCards(dataDir),
                               gamedata::BitmapDirOf(dataDir, gamedata::kPictureFolderName),
                               GameFolderName(gameFolder), dated ? today : QString());
        return {0, CataloguePageBytes(page), {}};
    } catch (const gamedata::GameDataError& error) {
        return Failure(gamedata::WordFailure(error, read.folder
                                                        ? gamedata::FailurePlace::GivenFolder
                                                        : gamedata::FailurePlace::ProgramFolder));
    }
}

int StartPageCommand(int argc, char** argv) {
    // A reader that goes away (a closed pipe) is a write error, reported.
    std::signal(SIGPIPE, SIG_IGN);
    formkit::OpenStandardDescriptors();
    // Skips the program's name; with argc 0 both ends are the same and the list is empty.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    // The cards are painted without a window, with or without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Held to the end of the function, so it outlives the painting done in RunPageCommand.
    const std::unique_ptr<QApplication> application =
        formkit::StartApplication(argc > 0 ? argv[0] : nullptr, QStringLiteral("Hullfinder"));
    formkit::InstallFontSubstitutes();
    const PageOutcome outcome =
        RunPageCommand(arguments, gamedata::ProgramFolder, ::isatty(STDOUT_FILENO) == 1,
                       QDate::currentDate().toString(Qt::ISODate));
    return command_line::WriteOutcome("Hullfinder", outcome.output, outcome.errors, outcome.status,
                                      kFailureStatus);
}

} // namespace hullfinder

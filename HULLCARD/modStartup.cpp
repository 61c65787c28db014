/*
 * Starts Hullcard through two callbacks given to the shared runner. The first turns the command
 * line into a program folder, or into nothing when no window is wanted; the second opens the
 * window on that folder. The same text is parsed again in Form_Load for the hull to show, so both
 * callbacks carry their own copy of it.
 */
#include "HULLCARD/modStartup.h"

#include "HULLCARD/hull_argument.h"
#include "HULLCARD/hullcard_identity.h"
#include "formkit/main_window.h"
#include "formkit/program_start.h"
#include "gamedata/paths.h"

namespace hullcard {

std::unique_ptr<frmHullcard> ShowMainWindow(const std::string& programFolder,
                                            const std::string& commandLine) {
    return formkit::ShowLoadedWindow<frmHullcard>(
        gamedata::FailurePlace::ProgramFolder, &frmHullcard::Form_Load, programFolder, commandLine);
}

formkit::ProgramStart HullcardStart(const std::string& commandLine,
                                    std::function<std::string()> programFolderOf) {
    return {QStringLiteral("Hullcard"),
            [commandLine, programFolderOf]() -> std::optional<std::string> {
                // An overflowing number is a failure to report, before the
                // program folder is looked for.
                if (ParseHullArgument(commandLine) <= 0) {
                    // Text without a leading number ends here as 0, and so does "0.5", since
                    // halves round to even; "1.5" gives 2 and goes on.
                    return std::nullopt;
                }
                return programFolderOf();
            },
            [commandLine](const std::string& programFolder) {
                return ShowMainWindow(programFolder, commandLine);
            },
            HullcardApplicationId()};
}

int StartHullcard(int argc, char** argv) {
    return formkit::RunProgram(argc, argv,
                               HullcardStart(CommandLineText(argc, argv), gamedata::ProgramFolder));
}

} // namespace hullcard

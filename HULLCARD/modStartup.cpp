#include "HULLCARD/modStartup.h"

#include "HULLCARD/hull_argument.h"
#include "formkit/main_window.h"
#include "formkit/program_start.h"
#include "gamedata/paths.h"
#include "shipcard/start_wording.h"

namespace hullcard {

std::unique_ptr<frmHullcard> ShowMainWindow(const std::string& programFolder,
                                            const std::string& commandLine) {
    return formkit::ShowLoadedWindow<frmHullcard>(shipcard::WordAtStart, &frmHullcard::Form_Load,
                                                  programFolder, commandLine);
}

int StartHullcard(int argc, char** argv) {
    const std::string commandLine = CommandLineText(argc, argv);
    return formkit::RunProgram(argc, argv,
                               {QStringLiteral("Hullcard"),
                                [&]() -> std::optional<std::string> {
                                    // An overflowing number is a failure to report, before the
                                    // program folder is looked for.
                                    if (ParseHullArgument(commandLine) <= 0) {
                                        return std::nullopt;
                                    }
                                    return gamedata::ProgramFolder();
                                },
                                [&](const std::string& programFolder) {
                                    return ShowMainWindow(programFolder, commandLine);
                                }});
}

} // namespace hullcard

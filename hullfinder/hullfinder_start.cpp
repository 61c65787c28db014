/*
 * Starts Hullfinder either as a page command or as a window. A page request goes straight to
 * StartPageCommand; otherwise RunProgram receives two callbacks, one that settles the game folder
 * and one that opens the window on it. The first must run before the second, which reads the flag
 * it leaves in folderGiven.
 */
#include "hullfinder/hullfinder_start.h"

#include "formkit/main_window.h"
#include "formkit/program_start.h"
#include "gamedata/paths.h"
#include "hullfinder/catalogue_command.h"
#include "hullfinder/freed_memory.h"
#include "hullfinder/hullfinder_identity.h"
#include "hullfinder/hullfinder_window.h"
#include "hullfinder/start_decision.h"

#include <cstdio>
#include <memory>

namespace hullfinder {

std::unique_ptr<HullfinderWindow> ShowMainWindow(const std::string& gameFolder, bool folderGiven) {
    PrepareForLongUse();
    return formkit::ShowLoadedWindow<HullfinderWindow>(
        folderGiven ? gamedata::FailurePlace::GivenFolder : gamedata::FailurePlace::ProgramFolder,
        &HullfinderWindow::load, gameFolder);
}

formkit::ProgramStart HullfinderStart(std::vector<std::string> arguments,
                                      std::function<std::string()> programFolderOf) {
    // Shared ownership, since both callbacks outlive this function and must see the same flag; a
    // reference to a local would dangle.
    auto folderGiven = std::make_shared<bool>(false);
    return {QStringLiteral("Hullfinder"),
            [arguments = std::move(arguments), programFolderOf,
             folderGiven]() -> std::optional<std::string> {
                StartDecision decision = DecideStart(arguments, programFolderOf());
                if (!decision.output.empty()) {
                    std::fputs(decision.output.c_str(), stdout);
                    // Text sent to a pipe or file would otherwise sit in the buffer while the
                    // program runs on.
                    std::fflush(stdout);
                }
                *folderGiven = decision.folderGiven;
                return decision.gameFolder;
            },
            [folderGiven](const std::string& gameFolder) {
                return ShowMainWindow(gameFolder, *folderGiven);
            },
            HullfinderApplicationId()};
}

int StartHullfinder(int argc, char** argv) {
    // Skips the program's name: with argc 3 the range holds argv[1] and argv[2]. With argc 0 it
    // stays empty instead of beginning past its end.
    if (AsksForPage({argv + (argc > 0 ? 1 : 0), argv + argc})) {
        return StartPageCommand(argc, argv);
    }
    return formkit::RunProgram(
        argc, argv,
        HullfinderStart({argv + (argc > 0 ? 1 : 0), argv + argc}, gamedata::ProgramFolder));
}

} // namespace hullfinder

/*
 * Starts Ships through two callbacks given to the shared runner. The first finds the program
 * folder and gives nothing when the game's first picture is not there, which ends the start; the
 * second opens the window on the folder found. The folder lookup comes in as a function, so the
 * start can be run on a folder other than the program's own.
 */
#include "SHIPS/modStartup.h"

#include "SHIPS/ships_identity.h"
#include "formkit/main_window.h"
#include "formkit/program_start.h"
#include "gamedata/file_bytes.h"
#include "gamedata/paths.h"

namespace ships {

bool HasFirstPicture(const std::string& programFolder) {
    const std::string bitmapDir = gamedata::BitmapDirOf(gamedata::DataDirOf(programFolder), "bmp");
    return gamedata::IsOrdinaryFile(gamedata::PicturePath(bitmapDir, 1));
}

std::unique_ptr<frmShipsList> ShowMainWindow(const std::string& programFolder) {
    return formkit::ShowLoadedWindow<frmShipsList>(gamedata::FailurePlace::ProgramFolder,
                                                   &frmShipsList::Form_Load, programFolder);
}

formkit::ProgramStart ShipsStart(std::function<std::string()> programFolderOf) {
    return {QStringLiteral("Ships"),
            [programFolderOf]() -> std::optional<std::string> {
                // Looked up once and handed on, so the window loads from the very folder that was
                // checked.
                std::string programFolder = programFolderOf();
                if (!HasFirstPicture(programFolder)) {
                    return std::nullopt;
                }
                return programFolder;
            },
            [](const std::string& programFolder) { return ShowMainWindow(programFolder); },
            ShipsApplicationId()};
}

int StartShips(int argc, char** argv) {
    return formkit::RunProgram(argc, argv, ShipsStart(gamedata::ProgramFolder));
}

} // namespace ships

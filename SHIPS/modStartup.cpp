#include "SHIPS/modStartup.h"

#include "formkit/main_window.h"
#include "formkit/program_start.h"
#include "gamedata/file_bytes.h"
#include "gamedata/paths.h"
#include "shipcard/start_wording.h"

namespace ships {

bool HasFirstPicture(const std::string& programFolder) {
    const std::string bitmapDir = gamedata::BitmapDirOf(gamedata::DataDirOf(programFolder), "bmp");
    return gamedata::IsOrdinaryFile(gamedata::PicturePath(bitmapDir, 1));
}

std::unique_ptr<frmShipsList> ShowMainWindow(const std::string& programFolder) {
    return formkit::ShowLoadedWindow<frmShipsList>(shipcard::WordAtStart, &frmShipsList::Form_Load,
                                                   programFolder);
}

int StartShips(int argc, char** argv) {
    return formkit::RunProgram(
        argc, argv,
        {QStringLiteral("Ships"),
         []() -> std::optional<std::string> {
             std::string programFolder = gamedata::ProgramFolder();
             if (!HasFirstPicture(programFolder)) {
                 return std::nullopt;
             }
             return programFolder;
         },
         [](const std::string& programFolder) { return ShowMainWindow(programFolder); }});
}

} // namespace ships

#include "SHIPS/modStartup.h"

#include "formkit/desktop_id.h"
#include "formkit/failure.h"
#include "formkit/gui_start.h"
#include "formkit/look.h"
#include "formkit/main_window.h"
#include "gamedata/file_bytes.h"
#include "gamedata/game_data_error.h"
#include "gamedata/paths.h"

#include <QApplication>

namespace ships {

bool HasFirstPicture(const std::string& programFolder) {
    const std::string bitmapDir = gamedata::BitmapDirOf(gamedata::DataDirOf(programFolder), "bmp");
    return gamedata::IsOrdinaryFile(gamedata::PicturePath(bitmapDir, 1));
}

std::unique_ptr<frmShipsList> ShowMainWindow(const std::string& programFolder) {
    return formkit::ShowLoadedWindow<frmShipsList>(programFolder);
}

int StartShips(int argc, char** argv) {
    formkit::OpenStandardDescriptors();
    std::string programFolder;
    std::string failure;
    try {
        programFolder = gamedata::ProgramFolder();
        if (!HasFirstPicture(programFolder)) {
            return 0;
        }
    } catch (const gamedata::GameDataError& error) {
        failure = error.what();
    }
    const QString failureText = formkit::ReportText(failure);
    const std::unique_ptr<QApplication> app = formkit::StartApplication(
        argc > 0 ? argv[0] : nullptr, QStringLiteral("Ships"), failureText);
    if (!failure.empty()) {
        formkit::Fail(failureText);
        return formkit::kFailureStatus;
    }
    formkit::SetDesktopFileNameOf(programFolder);
    formkit::InstallFontSubstitutes();
    const std::unique_ptr<frmShipsList> form = ShowMainWindow(programFolder);
    if (formkit::HasFailed()) {
        return formkit::kFailureStatus;
    }
    return QApplication::exec();
}

} // namespace ships

#include "SHIPS/modStartup.h"

#include "gamedata/file_bytes.h"
#include "gamedata/game_data_error.h"
#include "gamedata/paths.h"
#include "shipcard/failure.h"
#include "shipcard/look.h"

#include <QApplication>

namespace ships {

bool HasFirstPicture(const std::string& programFolder) {
    const std::string bitmapDir = gamedata::BitmapDirOf(gamedata::DataDirOf(programFolder), "bmp");
    return gamedata::IsOrdinaryFile(gamedata::PicturePath(bitmapDir, 1));
}

std::unique_ptr<frmShipsList> ShowMainWindow(const std::string& programFolder) {
    auto form = std::make_unique<frmShipsList>(programFolder);
    shipcard::RunHandler([&] { form->Form_Load(); });
    if (!shipcard::HasFailed()) {
        form->show();
    }
    return form;
}

int StartShips(int argc, char** argv) {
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
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ships"));
    if (!failure.empty()) {
        shipcard::Fail(QString::fromStdString(failure));
        return shipcard::kFailureStatus;
    }
    shipcard::InstallFontSubstitutes();
    const std::unique_ptr<frmShipsList> form = ShowMainWindow(programFolder);
    if (shipcard::HasFailed()) {
        return shipcard::kFailureStatus;
    }
    return QApplication::exec();
}

} // namespace ships

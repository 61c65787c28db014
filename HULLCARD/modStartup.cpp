#include "HULLCARD/modStartup.h"

#include "HULLCARD/hull_argument.h"
#include "gamedata/game_data_error.h"
#include "gamedata/paths.h"
#include "shipcard/failure.h"
#include "shipcard/look.h"

#include <QApplication>

namespace hullcard {

namespace {

// The hull number decides before anything of Qt starts; an overflow is a
// failure to report, which needs the application.
struct StartDecision {
    bool open = false;
    std::string failure;
};

StartDecision Decide(const std::string& commandLine) {
    try {
        return {ParseHullArgument(commandLine) > 0, {}};
    } catch (const gamedata::GameDataError& error) {
        return {false, error.what()};
    }
}

} // namespace

std::unique_ptr<frmHullcard> ShowMainWindow(const std::string& programFolder,
                                            const std::string& commandLine) {
    auto form = std::make_unique<frmHullcard>(programFolder, commandLine);
    shipcard::RunHandler([&] { form->Form_Load(); });
    if (!shipcard::HasFailed()) {
        form->show();
    }
    return form;
}

int StartHullcard(int argc, char** argv) {
    const std::string commandLine = CommandLineText(argc, argv);
    const StartDecision decision = Decide(commandLine);
    if (!decision.open && decision.failure.empty()) {
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hullcard"));
    if (!decision.failure.empty()) {
        shipcard::Fail(QString::fromStdString(decision.failure));
        return shipcard::kFailureStatus;
    }
    shipcard::InstallFontSubstitutes();
    std::unique_ptr<frmHullcard> form;
    shipcard::RunHandler([&] { form = ShowMainWindow(gamedata::ProgramFolder(), commandLine); });
    if (shipcard::HasFailed()) {
        return shipcard::kFailureStatus;
    }
    return QApplication::exec();
}

} // namespace hullcard

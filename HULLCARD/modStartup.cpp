#include "HULLCARD/modStartup.h"

#include "HULLCARD/hull_argument.h"
#include "formkit/desktop_id.h"
#include "formkit/failure.h"
#include "formkit/look.h"
#include "formkit/main_window.h"
#include "gamedata/game_data_error.h"
#include "gamedata/paths.h"

#include <QApplication>

namespace hullcard {

namespace {

// The hull number decides before anything of Qt starts; an overflow, or a
// program folder that cannot be found, is a failure to report, which needs
// the application.
struct StartDecision {
    bool open = false;
    std::string programFolder;
    std::string failure;
};

StartDecision Decide(const std::string& commandLine) {
    try {
        if (ParseHullArgument(commandLine) <= 0) {
            return {};
        }
        return {true, gamedata::ProgramFolder(), {}};
    } catch (const gamedata::GameDataError& error) {
        return {false, {}, error.what()};
    }
}

} // namespace

std::unique_ptr<frmHullcard> ShowMainWindow(const std::string& programFolder,
                                            const std::string& commandLine) {
    return formkit::ShowLoadedWindow<frmHullcard>(programFolder, commandLine);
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
        formkit::Fail(QString::fromStdString(decision.failure));
        return formkit::kFailureStatus;
    }
    formkit::InstallFontSubstitutes();
    formkit::SetDesktopFileNameOf(decision.programFolder);
    const std::unique_ptr<frmHullcard> form = ShowMainWindow(decision.programFolder, commandLine);
    if (formkit::HasFailed()) {
        return formkit::kFailureStatus;
    }
    return QApplication::exec();
}

} // namespace hullcard

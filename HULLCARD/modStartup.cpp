#include "HULLCARD/modStartup.h"

#include "HULLCARD/hull_argument.h"
#include "formkit/desktop_id.h"
#include "formkit/failure.h"
#include "formkit/gui_start.h"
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
    formkit::OpenStandardDescriptors();
    const std::string commandLine = CommandLineText(argc, argv);
    const StartDecision decision = Decide(commandLine);
    if (!decision.open && decision.failure.empty()) {
        return 0;
    }
    const QString failureText = formkit::ReportText(decision.failure);
    const std::unique_ptr<QApplication> app = formkit::StartApplication(
        argc > 0 ? argv[0] : nullptr, QStringLiteral("Hullcard"), failureText);
    if (!decision.failure.empty()) {
        formkit::Fail(failureText);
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

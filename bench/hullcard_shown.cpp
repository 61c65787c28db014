// hullcard_shown [PROGRAM_FOLDER [HULL]]: Hullcard's own start, ended once
// its window is shown. It does what HULLCARD/modStartup.cpp's StartHullcard
// does (the application, the font substitutes, hullcard::ShowMainWindow) on
// the demo game, or on the folder given, for hull 45 or the hull given, and
// then runs the event loop only until the window has been shown.

#include "bench_env.h"
#include "until_shown.h"

#include "HULLCARD/modStartup.h"
#include "formkit/failure.h"
#include "formkit/look.h"
#include "gamedata/name_case.h"

#include <QApplication>

#include <optional>

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : bench::DemoFolder();
    const std::string hull = argc > 2 ? argv[2] : "45";
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hullcard"));
    bench::ReportFailuresToStderr();
    formkit::InstallFontSubstitutes();
    std::optional<gamedata::ListingsKept> oneListingEach; // as formkit::RunProgram keeps them
    oneListingEach.emplace();
    const std::unique_ptr<hullcard::frmHullcard> form = hullcard::ShowMainWindow(folder, hull);
    oneListingEach.reset();
    if (formkit::HasFailed()) {
        return formkit::kFailureStatus;
    }
    return bench::ExecUntilShown(*form);
}

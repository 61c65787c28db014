// hullfinder_shown [GAME_FOLDER]: Hullfinder's own start, ended once its
// window is shown: the application, its style's visible indicators, the
// font substitutes and hullfinder::ShowMainWindow on the demo game (or the
// folder given), then the event loop only until the window has been shown. Timed against
// ships_shown, whole process against whole process (hullfinder_startup.sh).

#include "bench_env.h"
#include "until_shown.h"

#include "formkit/failure.h"
#include "formkit/look.h"
#include "formkit/visible_indicators.h"
#include "gamedata/name_case.h"
#include "hullfinder/hullfinder_start.h"
#include "hullfinder/hullfinder_window.h"

#include <QApplication>

#include <optional>

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : bench::DemoFolder();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hullfinder"));
    bench::ReportFailuresToStderr();
    formkit::ShowIndicatorsInEveryPalette(); // as formkit::RunProgram does
    formkit::InstallFontSubstitutes();
    std::optional<gamedata::ListingsKept> oneListingEach; // as formkit::RunProgram keeps them
    oneListingEach.emplace();
    const std::unique_ptr<hullfinder::HullfinderWindow> window =
        hullfinder::ShowMainWindow(folder, false);
    oneListingEach.reset();
    if (formkit::HasFailed()) {
        return formkit::kFailureStatus;
    }
    return bench::ExecUntilShown(*window);
}

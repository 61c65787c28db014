// ships_shown [PROGRAM_FOLDER [--card-changes]]: Ships's own start, ended
// once its window is shown. It does what SHIPS/modStartup.cpp's StartShips
// does (the first picture check, the application, its style's visible
// indicators, the font substitutes, ships::ShowMainWindow) on the demo game,
// or on the folder given, and then, instead of running until the window is
// closed, runs the event loop only until the window has been shown. Timed
// with bare_ships, whole process against whole process. With --card-changes
// it then picks every race and every hull of its list in turn, as a user
// would, before it ends: what the card changes read is then seen from
// outside (which folders they list).

#include "bench_env.h"
#include "until_shown.h"

#include "SHIPS/modStartup.h"
#include "formkit/failure.h"
#include "formkit/look.h"
#include "formkit/visible_indicators.h"
#include "gamedata/name_case.h"

#include <QApplication>
#include <QListWidget>

#include <cstdio>
#include <cstring>
#include <optional>

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : bench::DemoFolder();
    const bool cardChanges = argc > 2 && std::strcmp(argv[2], "--card-changes") == 0;
    // As formkit::RunProgram keeps them, from the check to the window shown.
    std::optional<gamedata::ListingsKept> oneListingEach;
    oneListingEach.emplace();
    if (!ships::HasFirstPicture(folder)) {
        std::fprintf(stderr, "ships_shown: no game in %s\n", folder.c_str());
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ships"));
    bench::ReportFailuresToStderr();
    formkit::ShowIndicatorsInEveryPalette(); // as formkit::RunProgram does
    formkit::InstallFontSubstitutes();
    const std::unique_ptr<ships::frmShipsList> form = ships::ShowMainWindow(folder);
    oneListingEach.reset();
    if (formkit::HasFailed()) {
        return formkit::kFailureStatus;
    }
    const int shown = bench::ExecUntilShown(*form);
    if (shown != 0 || !cardChanges) {
        return shown;
    }
    for (int race = 0; race < form->lstRace->count() && !formkit::HasFailed(); ++race) {
        form->lstRace->setCurrentRow(race);
        for (int hull = 0; hull < form->lstShips->count() && !formkit::HasFailed(); ++hull) {
            form->lstShips->setCurrentRow(hull);
        }
    }
    return formkit::HasFailed() ? formkit::kFailureStatus : 0;
}

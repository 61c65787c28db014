// ships_shown [PROGRAM_FOLDER]: Ships's own start, ended once its window is
// shown. It does what SHIPS/modStartup.cpp's StartShips does (the first
// picture check, the application, the font substitutes, ships::ShowMainWindow)
// on the demo game, or on the folder given, and then, instead of running
// until the window is closed, runs the event loop only until the window has
// been shown. Timed with bare_ships, whole process against whole process.

#include "bench_env.h"
#include "until_shown.h"

#include "SHIPS/modStartup.h"
#include "formkit/failure.h"
#include "formkit/look.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : bench::DemoFolder();
    if (!ships::HasFirstPicture(folder)) {
        std::fprintf(stderr, "ships_shown: no game in %s\n", folder.c_str());
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ships"));
    bench::ReportFailuresToStderr();
    formkit::InstallFontSubstitutes();
    const std::unique_ptr<ships::frmShipsList> form = ships::ShowMainWindow(folder);
    if (formkit::HasFailed()) {
        return formkit::kFailureStatus;
    }
    return bench::ExecUntilShown(*form);
}

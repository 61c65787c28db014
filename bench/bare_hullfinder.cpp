// bare_hullfinder [GAME_FOLDER | --empty]: a bare Qt program with the widgets
// Hullfinder shows at start (bare_hullfinder_window.h), shown and ended once
// shown, exactly as hullfinder_shown ends: the floor of Hullfinder's whole
// process. With --empty it shows an empty window instead.

#include "bare_hullfinder_window.h"
#include "until_shown.h"

#include <QApplication>

#include <cstring>

int main(int argc, char** argv) {
    const bool empty = argc > 1 && std::strcmp(argv[1], "--empty") == 0;
    const QString folder = QString::fromLocal8Bit(argc > 1 && !empty ? argv[1] : DEMO_GAME_DIR);
    QApplication app(argc, argv);
    const std::unique_ptr<QWidget> window =
        empty ? std::make_unique<QWidget>()
              : bench::BareHullfinderWindow(folder + QStringLiteral("/BMP/"));
    window->show();
    return bench::ExecUntilShown(*window);
}

// bare_ships [PROGRAM_FOLDER | --empty]: a bare Qt program with the widgets
// Ships shows at start (bare_ships_window.h), shown and ended once shown,
// exactly as ships_shown ends: the yardstick for Ships's whole process.
// With --empty it shows an empty window instead, which tells how much of
// either start is Qt's own.

#include "bare_ships_window.h"
#include "until_shown.h"

int main(int argc, char** argv) {
    return bench::RunBareWindow(argc, argv, DEMO_GAME_DIR, bench::BareShipsWindow);
}

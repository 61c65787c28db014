// bare_hullfinder [GAME_FOLDER | --empty]: a bare Qt program with the widgets
// Hullfinder shows at start (bare_hullfinder_window.h), shown and ended once
// shown, exactly as hullfinder_shown ends: the floor of Hullfinder's whole
// process. With --empty it shows an empty window instead.

#include "bare_hullfinder_window.h"
#include "until_shown.h"

int main(int argc, char** argv) {
    return bench::RunBareWindow(argc, argv, DEMO_GAME_DIR, bench::BareHullfinderWindow);
}

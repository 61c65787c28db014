#pragma once

// The start of every window program, in one order: its standard descriptors,
// the decision whether to open a window at all, the Qt application, a
// failure known before any window, the desktop file name and the fonts, the
// window, and the event loop.

#include "formkit/desktop_id.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace formkit {

struct ProgramStart {
    QString name; // the application's name, which titles its failure reports

    // Decides before anything of Qt starts: the game folder the window shows,
    // or nothing to end at once, silently. A failure it throws is reported
    // once the application runs, and the program ends with kFailureStatus.
    std::function<std::optional<std::string>()> decide;

    // Creates the window for that folder, loads it and shows it without
    // blocking; when loading fails the failure has been reported.
    std::function<std::unique_ptr<QWidget>(const std::string& gameFolder)> showMainWindow;

    // The application id of the menu entry the window belongs to, told to Qt
    // as its desktop file name for the game folder `decide` gave.
    QString applicationId;
};

// Runs the program to its end and returns its exit status. From the decision
// until the window is shown a folder of the game is listed at most once
// (gamedata::ListingsKept).
int RunProgram(int argc, char** argv, const ProgramStart& start);

} // namespace formkit

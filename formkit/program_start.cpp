/*
 * Carries a window program from bare process to exit status. The caller's callbacks make the
 * decision and the window; a failure thrown by the first is held as text until the Qt application
 * exists, and an empty text means none. The event loop is entered only when no failure was
 * recorded.
 */
#include "formkit/program_start.h"

#include "formkit/desktop_id.h"
#include "formkit/failure.h"
#include "formkit/gui_start.h"
#include "formkit/look.h"
#include "formkit/shortcuts_by_place.h"
#include "formkit/visible_indicators.h"
#include "gamedata/name_case.h"

#include <QApplication>
#include <QWidget>

#include <exception>
#include <optional>

namespace formkit {

int RunProgram(int argc, char** argv, const ProgramStart& start) {
    OpenStandardDescriptors();
    // The whole start lists each folder of the game at most once: the
    // decision's checks and the window's load share the listings.
    std::optional<gamedata::ListingsKept> oneListingEach;
    oneListingEach.emplace();
    std::optional<std::string> gameFolder;
    std::string failure;
    try {
        gameFolder = start.decide();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!gameFolder && failure.empty()) {
        return 0;
    }
    const QString failureText = ReportText(failure);
    const std::unique_ptr<QApplication> application =
        StartApplication(argc > 0 ? argv[0] : nullptr, start.name, failureText);
    if (!failure.empty()) {
        Fail(failureText);
        return kFailureStatus;
    }
    // A folder is certain here: without one, an earlier return was taken.
    SetDesktopFileNameOf(*gameFolder, start.applicationId);
    FollowShortcutsByPlace(*application);
    ShowIndicatorsInEveryPalette();
    InstallFontSubstitutes();
    // Declared after the application and so destroyed before it, as Qt widgets must be.
    const std::unique_ptr<QWidget> window = start.showMainWindow(*gameFolder);
    // Ended here by hand, since exec() returns only when the program closes.
    oneListingEach.reset();
    if (HasFailed()) {
        return kFailureStatus;
    }
    return QApplication::exec();
}

} // namespace formkit

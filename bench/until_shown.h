#pragma once

// The end of a start-up measure: a program runs its event loop only until
// its window has been shown, that is exposed and painted once, and then
// ends, so a whole process can be timed from outside from start to window.

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace bench {

// Runs the event loop for `window`, already shown, until its first expose
// has been handled (Qt paints the widgets while handling it); returns 0, or
// 3 when no expose comes within ten seconds.
int ExecUntilShown(QWidget& window);

// The whole run of a bare copy of a window, `PROGRAM [--empty | GAMEFOLDER]`:
// the window `makeWindow` builds on the picture folder of GAMEFOLDER (of
// `demoGame` without one), or an empty widget after --empty, shown and run
// until shown.
int RunBareWindow(
    int argc, char** argv, const char* demoGame,
    const std::function<std::unique_ptr<QWidget>(const QString& bitmapDir)>& makeWindow);

} // namespace bench

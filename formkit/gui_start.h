#pragma once

// The start of every program's graphical part: its standard descriptors,
// the Qt application it runs, and the failure to open any window at all.

#include <QString>

#include <memory>
#include <string>

class QApplication;

namespace formkit {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, so that
// no file, socket or display connection opened later takes its number and
// receives what the program writes to standard error.
void OpenStandardDescriptors();

// Creates the program's one QApplication, named `applicationName`. Qt is
// given the program's path alone (argument count 1), so no Qt option on the
// command line (-reverse, -qwindowtitle, -style, ...) reaches a window; the
// programs read their command lines themselves.
//
// When no window can be opened (no display, a display that refuses or times
// out the connection, a window platform that does not load), the program
// prints one line "<applicationName>: cannot open a window: ..." on standard
// error and ends with status 1, instead of Qt's abort. When the program
// already knows a failure to report (`pendingFailure`, as ReportText gives
// it), that line is printed in its place.
//
// Qt looks for a Flatpak marker in the runtime folder while it starts, and
// without a usable XDG_RUNTIME_DIR it would create /tmp/runtime-$USER for
// that look alone; the look is made to fail instead, so nothing is created.
std::unique_ptr<QApplication> StartApplication(const char* programPath,
                                               const QString& applicationName,
                                               const QString& pendingFailure = {});

// The line printed when no window can be opened, from the environment's
// QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY (each null when unset).
QString NoWindowMessage(const char* platform, const char* display, const char* waylandDisplay);

} // namespace formkit

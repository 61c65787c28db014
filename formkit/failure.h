#pragma once

// A game file or picture that cannot be used ends the program: the failure is
// reported once (a modal dialog titled with the program's name and the same
// line on standard error) and the program's event loop ends with status 1.
// Handlers run through RunHandler, so no exception ever crosses Qt's event
// loop or a signal emission.
//
// A window that stays useful after a failure (Hullfinder's: its table stays
// on show when a reload or a picture fails, and it reports those where they
// happen) runs its handlers through RunKeepingOn instead: a failure that
// reaches it is reported the same way, and the program goes on. No exception
// crosses Qt's event loop there either.

#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QMessageBox;

namespace formkit {

inline constexpr int kFailureStatus = 1;

// Shows a failure to the user. Replaceable, so tests can see the report
// without a dialog that would wait for a click.
using FailureReporter = std::function<void(const QString& program, const QString& message)>;

// The standard reporter: the line on standard error, then a modal dialog
// (skipped on the offscreen and minimal platforms, which have no screen to
// show it on).
void ReportToUser(const QString& program, const QString& message);

// The message box of a failure: the message as plain text, never read as
// markup, titled with the program's name.
std::unique_ptr<QMessageBox> FailureBox(const QString& program, const QString& message);

// Text of a failure as a user can read and search for it
// (gamedata::ReadableText): UTF-8 shows as it is; a byte that is not part of
// valid UTF-8, and a control character (a line break or an escape in a folder
// name), shows as \x and two hex digits, so the report stays one line and
// names the path byte for byte.
QString ReportText(std::string_view bytes);

// Sets the reporter and returns the previous one.
FailureReporter SetFailureReporter(FailureReporter reporter);

// Reports the failure (the first one only), marks the program failed and asks
// the event loop to end with kFailureStatus.
void Fail(const QString& message);

// How a failure caught while the program starts is worded, for a program
// whose errors have a remedy that fits a start only (a file missing at start
// means a program started in the wrong folder).
using StartWording = std::function<std::string(const std::exception& error)>;

// The same for an exception caught in a handler: its message, or while a
// StartPhase lives, its StartWording.
void Fail(const std::exception& error);

// While one lives, the program is starting: its window is loading, and
// failures are worded by `wording` (by their message when it is null). Not
// nested, and never on more than one thread.
class StartPhase {
public:
    explicit StartPhase(StartWording wording);
    ~StartPhase();
    StartPhase(const StartPhase&) = delete;
    StartPhase& operator=(const StartPhase&) = delete;
};

bool HasFailed();

// Forgets an earlier failure (for tests that run several windows).
void ClearFailure();

// Reports a failure that the program outlives, as Fail does, without ending
// the program or marking it failed.
void ReportAndGoOn(const QString& message);

// Runs an event handler of a window that outlives failures: a failure inside
// it is reported (ReportAndGoOn), and the program goes on.
template <typename Handler> void RunKeepingOn(Handler&& handler) noexcept {
    if (HasFailed()) {
        return;
    }
    try {
        handler();
    } catch (const std::exception& error) {
        ReportAndGoOn(ReportText(error.what()));
    }
}

// Runs an event handler; a failure inside it is reported and ends the
// program. After a failure no further handler runs.
template <typename Handler> void RunHandler(Handler&& handler) noexcept {
    if (HasFailed()) {
        return;
    }
    try {
        handler();
    } catch (const std::exception& error) {
        Fail(error);
    }
}

} // namespace formkit

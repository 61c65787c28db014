#pragma once

// Runs one of the built programs from inside a test game folder, as a player
// would: a copy of the program lies in the folder, which it reads as its own.
// The run is headless (the offscreen platform, so a failure prints its line
// and ends without a dialog), in C.UTF-8, with a home, a runtime folder and a
// working folder of its own outside the game folder.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>

namespace badinput {

// How long a program that should end may take before it counts as hung and
// is killed; and how long a program that should show its window must stay up.
inline constexpr int kHangGuardMs = 30000;
inline constexpr int kWindowLookMs = 1500;

// The account the program runs under.
enum class Account { Mine, Unprivileged };

// The ids of the unprivileged account (the usual "nobody").
inline constexpr unsigned kUnprivilegedId = 65534;

struct RunSettings {
    QStringList arguments;
    // A window is the expected outcome: the program must still be running
    // after kWindowLookMs; it is then killed.
    bool expectWindow = false;
    Account account = Account::Mine;
    // The most address space the program may take, in bytes; 0 for no limit.
    std::uint64_t addressSpaceLimit = 0;
};

struct RunResult {
    enum class Ending { Ended, Hung, KeptRunning, NotStarted };
    Ending ending = Ending::NotStarted;
    QProcess::ExitStatus exitStatus = QProcess::NormalExit;
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;
    QString startError;

    // The run in a few lines, for a failing check to show.
    QString describe() const;
};

RunResult RunProgram(const std::string& programPath, const RunSettings& settings);

// The checks of a run; each gives an empty text when the run is as expected,
// otherwise what is wrong with it.

// Ended normally with status 1, nothing on standard output, and standard
// error exactly one line: one of `allowedLines`.
QString CheckFailure(const RunResult& run, const QStringList& allowedLines);
// Ended normally with status 1, nothing on standard output, and standard
// error one line that starts with "<program>: " and holds `fragment`.
QString CheckFailureMentions(const RunResult& run, const QString& program, const QString& fragment);
// Still running with its window after kWindowLookMs, nothing on either stream.
QString CheckWindow(const RunResult& run);
// Ended normally with status 0 and printed nothing.
QString CheckSilentEnd(const RunResult& run);

// True when this process can start programs under the unprivileged account
// and that account can reach `programPath` (and so its folder). When not,
// `why` says why.
bool CanRunUnprivileged(const std::string& programPath, QString& why);

// Lets every account into `folder` (read and search), so an unprivileged run
// can reach the program and the game files in it.
void OpenToEveryone(const std::string& folder);

// True when the programs are built with AddressSanitizer, which reserves far
// more address space than any limit a test could set.
bool BuiltWithAddressSanitizer();

} // namespace badinput

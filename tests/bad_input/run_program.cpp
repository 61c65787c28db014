/*
 * Runs a program under test in a throwaway environment and judges how it ended. RunProgram sets up
 * a Scratch folder, a controlled environment and, if asked, a memory bound and another account,
 * then records ending, exit code and output in a RunResult. The Check functions read that result
 * and return an empty string when it is as expected, otherwise a problem text that closes with
 * describe(). For an unprivileged run, a caller opens the game folder with OpenToEveryone first,
 * then asks CanRunUnprivileged, and only then starts the program.
 */
#include "run_program.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <cerrno>
#include <filesystem>
#include <grp.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace badinput {

namespace fs = std::filesystem;

namespace {

// The status a child ends with when it cannot take its limit or its account
// before the program starts.
constexpr int kSetupFailed = 125;

QString EndingText(RunResult::Ending ending) {
    switch (ending) {
    case RunResult::Ending::Ended:
        return QStringLiteral("ended");
    case RunResult::Ending::Hung:
        return QStringLiteral("HUNG: still running after the guard time, killed");
    case RunResult::Ending::KeptRunning:
        return QStringLiteral("still running after the look time (a window), killed");
    case RunResult::Ending::NotStarted:
        return QStringLiteral("did not start");
    }
    return {};
}

// Home, runtime and working folder of one run, owned by the run's account.
class Scratch {
public:
    explicit Scratch(Account account) {
        const QString root = dir_.path();
        QDir().mkpath(root + QStringLiteral("/home"));
        QDir().mkpath(root + QStringLiteral("/runtime"));
        // Mode 0700 is what the XDG rules demand of a runtime folder; Qt warns on standard error
        // about any other, and the checks compare standard error strictly.
        QFile::setPermissions(root + QStringLiteral("/runtime"), QFileDevice::ReadOwner |
                                                                     QFileDevice::WriteOwner |
                                                                     QFileDevice::ExeOwner);
        // The folders are created by the test's own account and the temporary root is closed to
        // others, so the unprivileged program could not even enter its home unless it owned all
        // three.
        if (account == Account::Unprivileged) {
            for (const QString& path :
                 {root, root + QStringLiteral("/home"), root + QStringLiteral("/runtime")}) {
                if (::chown(QFile::encodeName(path).constData(), kUnprivilegedId,
                            kUnprivilegedId) != 0) {
                    ok_ = false;
                }
            }
        }
    }
    // False when the temporary folder could not be made or a chown failed; RunProgram then starts
    // nothing.
    bool ok() const { return ok_ && dir_.isValid(); }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    bool ok_ = true;
};

// Compares the whole of standard error, newline included: with "a" allowed, "a\n" passes, while
// "a", "a\n\n" and "a\nb\n" fail. A stray library warning therefore fails the row too.
bool OneLineAmong(const QByteArray& standardError, const QStringList& allowedLines) {
    const QString text = QString::fromUtf8(standardError);
    for (const QString& line : allowedLines) {
        if (text == line + u'\n') {
            return true;
        }
    }
    return false;
}

// Tests in this order because each step relies on the one before: exitStatus is recorded only for
// a run that ended by itself, and exitCode is a status only if it did not crash. Standard error is
// left to the callers, which expect different things of it.
QString CheckEndedWith(const RunResult& run, int status) {
    if (run.ending != RunResult::Ending::Ended) {
        return QStringLiteral("expected the program to end with status %1\n").arg(status) +
               run.describe();
    }
    if (run.exitStatus != QProcess::NormalExit) {
        return QStringLiteral("the program crashed\n") + run.describe();
    }
    if (run.exitCode != status) {
        return QStringLiteral("expected status %1\n").arg(status) + run.describe();
    }
    if (!run.standardOutput.isEmpty()) {
        return QStringLiteral("expected nothing on standard output\n") + run.describe();
    }
    return {};
}

} // namespace

QString RunResult::describe() const {
    QString text = QStringLiteral("  run: ") + EndingText(ending);
    if (ending == Ending::NotStarted) {
        text += QStringLiteral(" (") + startError + u')';
    }
    if (ending == Ending::Ended) {
        text += exitStatus == QProcess::NormalExit ? QStringLiteral(", status %1").arg(exitCode)
                                                   : QStringLiteral(", CRASHED (%1)").arg(exitCode);
        // A child that fails in its setup still counts as started and ended, so its status 125
        // would otherwise look like the program's own.
        if (exitStatus == QProcess::NormalExit && exitCode == kSetupFailed) {
            text += QStringLiteral(" (the test could not set the run's limit or account)");
        }
    }
    text += QStringLiteral("\n  standard output: [") + QString::fromUtf8(standardOutput) +
            QStringLiteral("]\n  standard error: [") + QString::fromUtf8(standardError) +
            QStringLiteral("]");
    return text;
}

RunResult RunProgram(const std::string& programPath, const RunSettings& settings) {
    RunResult result;
    // Declared before the QProcess so that it is destroyed after it: the folder is removed only
    // once the process object is gone.
    Scratch scratch(settings.account);
    if (!scratch.ok()) {
        result.startError = QStringLiteral("cannot prepare the run's own folders");
        return result;
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Fixes the language of system messages such as "Permission denied", which expected lines
    // quote, and keeps non-ASCII paths in UTF-8.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("HOME"), scratch.path() + QStringLiteral("/home"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                       scratch.path() + QStringLiteral("/runtime"));
    // The XDG folders would take precedence over the scratch home, and the Qt logging variables
    // could add lines to standard error.
    for (const char* name :
         {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "QT_LOGGING_RULES",
          "QT_DEBUG_PLUGINS", "DISPLAY", "WAYLAND_DISPLAY"}) {
        environment.remove(QString::fromLatin1(name));
    }

    QProcess process;
    process.setProgram(QString::fromStdString(programPath));
    process.setArguments(settings.arguments);
    process.setWorkingDirectory(scratch.path());
    process.setProcessEnvironment(environment);
    const std::uint64_t limit = settings.addressSpaceLimit;
    const bool unprivileged = settings.account == Account::Unprivileged;
    // A limit of 0 means no bound; a plain run needs no modifier at all.
    if (limit != 0 || unprivileged) {
        // Runs in the child between fork and exec: system calls only.
        process.setChildProcessModifier([limit, unprivileged] {
            if (limit != 0) {
                // Soft and hard limit are both set, and they stay in force across exec, so they
                // bind the program itself.
                const rlimit bound{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
                if (::setrlimit(RLIMIT_AS, &bound) != 0) {
                    ::_exit(kSetupFailed);
                }
            }
            // The order matters: once setuid has given up root, the process may no longer change
            // its groups.
            if (unprivileged && (::setgroups(0, nullptr) != 0 || ::setgid(kUnprivilegedId) != 0 ||
                                 ::setuid(kUnprivilegedId) != 0)) {
                ::_exit(kSetupFailed);
            }
        });
    }

    process.start();
    if (!process.waitForStarted(kHangGuardMs)) {
        result.startError = process.errorString();
        return result;
    }
    // The same timeout means opposite things: with expectWindow, outlasting the look time is the
    // success CheckWindow wants; without it, outlasting the guard time is a hang.
    if (process.waitForFinished(settings.expectWindow ? kWindowLookMs : kHangGuardMs)) {
        result.ending = RunResult::Ending::Ended;
        result.exitStatus = process.exitStatus();
        result.exitCode = process.exitCode();
    } else {
        result.ending =
            settings.expectWindow ? RunResult::Ending::KeptRunning : RunResult::Ending::Hung;
        // The second wait reaps the killed child and collects its last output before the reads
        // below. Its exit status is not recorded, since it would only reflect the kill.
        process.kill();
        process.waitForFinished(kHangGuardMs);
    }
    result.standardOutput = process.readAllStandardOutput();
    result.standardError = process.readAllStandardError();
    return result;
}

QString CheckFailure(const RunResult& run, const QStringList& allowedLines) {
    if (QString problem = CheckEndedWith(run, 1); !problem.isEmpty()) {
        return problem;
    }
    if (!OneLineAmong(run.standardError, allowedLines)) {
        return QStringLiteral("expected standard error to be exactly one line, one of:\n  [") +
               allowedLines.join(QStringLiteral("]\n  [")) + QStringLiteral("]\n") + run.describe();
    }
    return {};
}

QString CheckFailureMentions(const RunResult& run, const QString& program,
                             const QString& fragment) {
    if (QString problem = CheckEndedWith(run, 1); !problem.isEmpty()) {
        return problem;
    }
    const QString text = QString::fromUtf8(run.standardError);
    // A final newline and a count of one together mean exactly one line: "a\nb" also holds one
    // newline but does not end with it.
    if (!text.startsWith(program + QStringLiteral(": ")) || !text.endsWith(u'\n') ||
        text.count(u'\n') != 1 || !text.contains(fragment)) {
        // The two-argument arg() fills both places in one pass, so a "%2" inside the program name
        // is not replaced by the fragment.
        return QStringLiteral("expected one line \"%1: ...%2...\" on standard error\n")
                   .arg(program, fragment) +
               run.describe();
    }
    return {};
}

// Needs a run made with settings.expectWindow set; otherwise a program that keeps running is
// recorded as Hung and fails here.
QString CheckWindow(const RunResult& run) {
    if (run.ending != RunResult::Ending::KeptRunning) {
        return QStringLiteral("expected the program to keep running with its window\n") +
               run.describe();
    }
    if (!run.standardOutput.isEmpty() || !run.standardError.isEmpty()) {
        return QStringLiteral("expected a window and nothing printed\n") + run.describe();
    }
    return {};
}

// CheckEndedWith has already required status 0 and an empty standard output.
QString CheckSilentEnd(const RunResult& run) {
    if (QString problem = CheckEndedWith(run, 0); !problem.isEmpty()) {
        return problem;
    }
    if (!run.standardError.isEmpty()) {
        return QStringLiteral("expected nothing on standard error\n") + run.describe();
    }
    return {};
}

// Tries the switch in a forked child, because a process that drops root for good cannot take it
// back. The child answers by exit status: 0 reachable, 2 no switch, 3 program not executable from
// there. On false, why holds the reason, which the tests show when they skip.
bool CanRunUnprivileged(const std::string& programPath, QString& why) {
    if (::geteuid() != 0) {
        why = QStringLiteral("only root can start a program under another account");
        return false;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        why = QStringLiteral("cannot fork to try the unprivileged account");
        return false;
    }
    if (child == 0) {
        // _exit leaves without running the parent's exit handlers or flushing its copied output
        // buffers a second time. access() judges by the real user id, which setuid called as root
        // changes along with the effective one; it also fails if a folder on the way is closed.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kUnprivilegedId) != 0 ||
            ::setuid(kUnprivilegedId) != 0) {
            ::_exit(2);
        }
        ::_exit(::access(programPath.c_str(), X_OK) == 0 ? 0 : 3);
    }
    int status = 0;
    pid_t waited = 0;
    // A signal may interrupt the wait; giving up then would leave the child unreaped.
    do {
        waited = ::waitpid(child, &status, 0);
    } while (waited < 0 && errno == EINTR);
    if (waited != child || !WIFEXITED(status) || WEXITSTATUS(status) == 2) {
        why = QStringLiteral("cannot switch to the unprivileged account %1").arg(kUnprivilegedId);
        return false;
    }
    if (WEXITSTATUS(status) != 0) {
        why = QStringLiteral("the unprivileged account cannot reach the test game folder");
        return false;
    }
    return true;
}

// Adds to the mode of this one folder and takes nothing away: 0700 becomes 0755. Files and folders
// inside keep their modes, so a fault such as an unreadable picture survives.
void OpenToEveryone(const std::string& folder) {
    fs::permissions(folder,
                    fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                        fs::perms::others_exec,
                    fs::perm_options::add);
}

// Tells how the calling test was built, not the program it starts. The __has_feature test is
// nested since a preprocessor without that operator could not parse it in the same condition as
// defined().
bool BuiltWithAddressSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

} // namespace badinput

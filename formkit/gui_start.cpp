#include "formkit/gui_start.h"

#include "formkit/failure.h"
#include "formkit/session_bus.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace formkit {

namespace {

// What Qt says while the application starts, held back until it is known
// whether a window can be opened at all.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QMutex gHeldLock;
QList<HeldMessage> gHeld;
QString gNoWindowLine;
bool gDropRuntimeFolderNotes = false;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt found no window platform it could start, and would abort.
        const QByteArray line = gNoWindowLine.toUtf8() + '\n';
        [[maybe_unused]] const ssize_t written =
            ::write(STDERR_FILENO, line.constData(), static_cast<std::size_t>(line.size()));
        ::_exit(kFailureStatus);
    }
    if (gDropRuntimeFolderNotes && text.startsWith(QLatin1String("QStandardPaths: "))) {
        return;
    }
    const QMutexLocker lock(&gHeldLock);
    gHeld.append({type, QByteArray(context.category != nullptr ? context.category : ""), text});
}

// XDG_RUNTIME_DIR names a folder Qt takes as it is: ours alone, mode 0700.
bool UsableRuntimeFolder(const char* path) {
    struct stat info {};
    return path != nullptr && *path != '\0' && ::stat(path, &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & 07777) == 0700;
}

// One environment variable, set aside and put back.
class SavedVariable {
public:
    explicit SavedVariable(const char* name) : name_(name) {
        const char* value = std::getenv(name);
        wasSet_ = value != nullptr;
        if (wasSet_) {
            value_ = value;
        }
    }
    void Restore() const {
        if (wasSet_) {
            ::setenv(name_, value_.c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    const char* name_;
    bool wasSet_ = false;
    std::string value_;
};

} // namespace

void OpenStandardDescriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

QString NoWindowMessage(const char* platform, const char* display, const char* waylandDisplay) {
    const auto set = [](const char* value) { return value != nullptr && *value != '\0'; };
    QString why;
    if (set(platform)) {
        why = QStringLiteral("the window platform \"%1\" could not be started")
                  .arg(ReportText(platform));
    } else if (!set(display) && !set(waylandDisplay)) {
        why = QStringLiteral("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    } else {
        QStringList displays;
        if (set(display)) {
            displays.append(QStringLiteral("DISPLAY \"%1\"").arg(ReportText(display)));
        }
        if (set(waylandDisplay)) {
            displays.append(
                QStringLiteral("WAYLAND_DISPLAY \"%1\"").arg(ReportText(waylandDisplay)));
        }
        why = QStringLiteral("no connection to the display (%1)")
                  .arg(displays.join(QStringLiteral(", ")));
    }
    return QStringLiteral("cannot open a window: ") + why;
}

std::unique_ptr<QApplication> StartApplication(const char* programPath,
                                               const QString& applicationName,
                                               const QString& pendingFailure) {
    // Qt keeps both for the application's whole life.
    static int argumentCount = 1;
    static QByteArray path;
    static char* arguments[] = {nullptr, nullptr};
    path = QByteArray(programPath != nullptr ? programPath : "");
    arguments[0] = path.data();

    gNoWindowLine = applicationName + QStringLiteral(": ") +
                    (pendingFailure.isEmpty()
                         ? NoWindowMessage(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                                           std::getenv("WAYLAND_DISPLAY"))
                         : pendingFailure);

    // Without a usable runtime folder Qt falls back to one under the
    // temporary folder and creates it; a temporary folder that cannot hold
    // folders makes that fail (the Flatpak marker Qt looks for is then simply
    // not found, as it would not be outside Flatpak). A runtime folder that
    // does not exist is set aside too, or Qt would create it.
    const SavedVariable temporary("TMPDIR");
    const SavedVariable runtime("XDG_RUNTIME_DIR");
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    gDropRuntimeFolderNotes = !UsableRuntimeFolder(runtimeFolder);
    if (gDropRuntimeFolderNotes) {
        struct stat info {};
        if (runtimeFolder != nullptr && ::stat(runtimeFolder, &info) != 0) {
            ::unsetenv("XDG_RUNTIME_DIR");
        }
        ::setenv("TMPDIR", "/dev/null", 1);
    }

    KeepFromStartingSessionBus();
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    auto application = std::make_unique<QApplication>(argumentCount, arguments);
    qInstallMessageHandler(previous);
    if (gDropRuntimeFolderNotes) {
        temporary.Restore();
        runtime.Restore();
    }
    QApplication::setApplicationName(applicationName);

    QList<HeldMessage> held;
    {
        const QMutexLocker lock(&gHeldLock);
        held.swap(gHeld);
    }
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        previous(message.type, context, message.text);
    }
    return application;
}

} // namespace formkit

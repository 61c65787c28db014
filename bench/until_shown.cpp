/*
 * The event loop's exit code is the result: an expose queues exit 0, a timer brings exit 3, and
 * whichever comes first decides.
 */
#include "until_shown.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstring>

namespace bench {

namespace {

constexpr int kTimeoutMs = 10'000;
constexpr int kTimedOut = 3;

// Ends the event loop once the expose it sees has been handled: the quit is
// queued behind the expose, whose handling paints the window.
class FirstExpose : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // An Expose event also comes when a window stops being exposed, so the state is checked
        // too.
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        // False passes the event on to the window, which must still paint.
        return false;
    }
};

} // namespace

int ExecUntilShown(QWidget& window) {
    QWindow* handle = window.windowHandle();
    // A widget has no QWindow before it is created, as show() does.
    if (handle == nullptr) {
        return kTimedOut;
    }
    FirstExpose watcher;
    handle->installEventFilter(&watcher);
    // An expose handled before the filter was installed may not be repeated; without this check
    // the run could last until the timeout.
    if (handle->isExposed()) {
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
    QTimer::singleShot(kTimeoutMs, qApp, [] { QCoreApplication::exit(kTimedOut); });
    return QApplication::exec();
}

int RunBareWindow(
    int argc, char** argv, const char* demoGame,
    const std::function<std::unique_ptr<QWidget>(const QString& bitmapDir)>& makeWindow) {
    const bool empty = argc > 1 && std::strcmp(argv[1], "--empty") == 0;
    const QString folder = QString::fromLocal8Bit(argc > 1 && !empty ? argv[1] : demoGame);
    QApplication app(argc, argv);
    const std::unique_ptr<QWidget> window =
        empty ? std::make_unique<QWidget>() : makeWindow(folder + QStringLiteral("/BMP/"));
    window->show();
    return ExecUntilShown(*window);
}

} // namespace bench

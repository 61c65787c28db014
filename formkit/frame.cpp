#include "formkit/frame.h"

#include "formkit/x11_frame.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace formkit {

namespace {

x11::MotifHints MotifHintsOf(Frame frame) {
    using namespace x11;
    switch (frame) {
    case Frame::CaptionOnly:
        return {kFunctionMove | kFunctionResize,
                kDecorationBorder | kDecorationResizeHandle | kDecorationTitle};
    case Frame::FixedWithMinimiseAndClose:
        return {kFunctionMove | kFunctionMinimise | kFunctionClose,
                kDecorationBorder | kDecorationTitle | kDecorationMenu | kDecorationMinimise};
    }
    return {};
}

// Watches one window: writes its frame hints each time its native window is
// about to appear, and undoes every maximise, whoever asked for it.
class FrameKeeper : public QObject {
public:
    FrameKeeper(QWidget* window, Frame frame) : QObject(window), window_(window), frame_(frame) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) {
            return false;
        }
        if (event->type() == QEvent::Show) {
            // After the native window is made and before it is mapped, so
            // the window manager reads these hints, not Qt's.
            Watch(window_->windowHandle());
        } else if (event->type() == QEvent::Paint && OnWayland() && IsMaximised() && !undoQueued_) {
            // Undone once the compositor's maximise has been painted and so
            // committed: asked earlier, the compositor would drop the undo as
            // a change to nothing and keep the window maximised.
            undoQueued_ = true;
            QTimer::singleShot(0, this, [this] {
                undoQueued_ = false;
                Unmaximise();
            });
        } else if (event->type() == QEvent::Resize && window_->isVisible()) {
            if (!lifted_.isEmpty() && window_->size() == lifted_ && !IsMaximised()) {
                window_->setFixedSize(lifted_);
                lifted_ = QSize();
            }
        }
        return false;
    }

private:
    void Watch(QWindow* handle) {
        if (handle == nullptr) {
            return;
        }
        x11::SetMotifHints(handle, MotifHintsOf(frame_));
        if (handle != watched_) {
            watched_ = handle;
            // A maximise in one direction, which Qt does not report as one.
            x11::OnStateChange(handle, this, [this] {
                if (x11::IsMaximisedInAnyDirection(watched_) && MayUndo()) {
                    x11::AskToUnmaximise(watched_);
                }
            });
            // On X11 a maximise is undone as soon as Qt learns of it, and the
            // window manager gives the window its size back.
            connect(handle, &QWindow::windowStateChanged, this, [this](Qt::WindowState) {
                if (OnWayland()) {
                    LiftFixedSize();
                    window_->update();
                } else {
                    Unmaximise();
                }
            });
        }
        Unmaximise();
    }

    bool IsMaximised() const {
        return watched_ != nullptr && watched_->windowStates().testFlag(Qt::WindowMaximized);
    }

    static bool OnWayland() { return QGuiApplication::platformName() == QLatin1String("wayland"); }

    // On Wayland a maximise asked for by the program itself (the title bar
    // Qt draws there) is on its way before anything here can take it back,
    // and the compositor insists that a maximised window fills exactly the
    // size it gives. A fixed-size window lets go of its size for as long as
    // it is maximised, and takes it up again once the maximise is undone and
    // it is back at that size.
    void LiftFixedSize() {
        if (!IsMaximised() || !lifted_.isEmpty() ||
            window_->minimumSize() != window_->maximumSize()) {
            return;
        }
        lifted_ = window_->maximumSize();
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

    void Unmaximise() {
        if (watched_ == nullptr) {
            return;
        }
        const Qt::WindowStates states = watched_->windowStates();
        const Qt::WindowStates widgetStates = window_->windowState();
        if (!states.testFlag(Qt::WindowMaximized) && !widgetStates.testFlag(Qt::WindowMaximized)) {
            return;
        }
        if (!MayUndo()) {
            return;
        }
        if (states.testFlag(Qt::WindowMaximized)) {
            watched_->setWindowStates(states & ~Qt::WindowMaximized);
        }
        if (widgetStates.testFlag(Qt::WindowMaximized)) {
            window_->setWindowState(widgetStates & ~Qt::WindowMaximized);
        }
    }

    // A window manager that maximises again each time it is undone (a tiling
    // or kiosk one) gets its way once it has done so many times within a
    // second, instead of being fought for ever.
    bool MayUndo() {
        constexpr int kRoundsPerSecond = 30;
        if (givenUp_) {
            return false;
        }
        if (!round_.isValid() || round_.elapsed() > 1000) {
            round_.start();
            undone_ = 0;
        }
        givenUp_ = ++undone_ > kRoundsPerSecond;
        return !givenUp_;
    }

    QWidget* window_;
    Frame frame_;
    QPointer<QWindow> watched_;
    QSize lifted_; // the fixed size let go of while maximised
    bool undoQueued_ = false;
    QElapsedTimer round_;
    int undone_ = 0;
    bool givenUp_ = false;
};

} // namespace

void KeepFrame(QWidget* window, Frame frame) {
    new FrameKeeper(window, frame);
}

} // namespace formkit

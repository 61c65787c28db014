/*
 * Fits a window and its frame into the usable part of a screen, in two passes. OpenWithinScreen
 * sizes the window with an assumed frame and hangs a FitOnceFramed on it; that event filter waits
 * for an event at which the window is visible and its real frame can be measured, then fits size
 * and place once more. Both passes go through AreaOnScreen and FitWindow, which work on plain
 * rectangles.
 */
#include "hullfinder/window_fit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace hullfinder {

namespace {

// The frame about a shown window; none while the window manager has not
// framed it yet.
QMargins FrameOf(const QWidget& window) {
    const QRect inside = window.geometry();
    const QRect outside = window.frameGeometry();
    return {inside.left() - outside.left(), inside.top() - outside.top(),
            outside.right() - inside.right(), outside.bottom() - inside.bottom()};
}

// The area to fit a window in on `screen`: on Wayland the compositor
// places every window.
QRect AreaOnScreen(const QScreen& screen) {
    return AreaToFitIn(screen.availableGeometry(), screen.geometry(),
                       QGuiApplication::platformName().startsWith(QLatin1String("wayland")));
}

// Fits the window again once its real frame is known.
class FitOnceFramed : public QObject {
public:
    using QObject::QObject;

protected:
    // Returns false on every path, so the window still handles each event itself. While there is
    // no frame to measure the filter stays on and tries again at the next of these events.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Show &&
            type != QEvent::WindowActivate) {
            return false;
        }
        auto* window = static_cast<QWidget*>(watched);
        const QMargins frame = FrameOf(*window);
        if (!window->isVisible() || frame.isNull()) {
            return false;
        }
        // Taken off before the resize and move below, whose own events would otherwise come back
        // in here. deleteLater, because this object's method is still running.
        deleteLater();
        window->removeEventFilter(this);
        const QScreen* screen = window->screen();
        if (screen == nullptr) {
            return false;
        }
        const QRect fitted = FitWindow(AreaOnScreen(*screen), frame, window->geometry());
        if (fitted != window->geometry()) {
            window->resize(fitted.size());
            // move() places the frame's corner while the fitted rectangle is the inside, so the
            // left and top margins come off.
            window->move(fitted.topLeft() - QPoint(frame.left(), frame.top()));
        }
        return false;
    }
};

} // namespace

QRect AreaToFitIn(const QRect& available, const QRect& screen, bool compositorPlaces) {
    if (!compositorPlaces || available != screen) {
        return available;
    }
    return available.adjusted(0, kUntoldPanelHeight, 0, 0);
}

QRect FitWindow(const QRect& available, const QMargins& frame, const QRect& wanted) {
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    // Shrinks only, and never below 1 by 1, even when the frame alone fills the area.
    QRect fitted(wanted.topLeft(), wanted.size().boundedTo(room.expandedTo(QSize(1, 1))));
    // The frame's left and top edges within the area, then its right and
    // bottom as far as the size lets them.
    const int left = available.left() + frame.left();
    const int top = available.top() + frame.top();
    // Left plus width, since QRect::right() is one pixel short of the edge. With an area 1920 wide
    // from 0, borders of 6 and a window of 800, the furthest left is 1114.
    const int right = available.left() + available.width() - frame.right() - fitted.width();
    const int bottom = available.top() + available.height() - frame.bottom() - fitted.height();
    // The left and top limits are applied last, so they win where both cannot be kept.
    fitted.moveTo(std::max(left, std::min(fitted.left(), right)),
                  std::max(top, std::min(fitted.top(), bottom)));
    return fitted;
}

QSize LeastInside(const QMargins& frame) {
    // With kAssumedFrame this gives 671 by 344.
    return {kSmallestScreen.width() - frame.left() - frame.right(),
            kSmallestScreen.height() - frame.top() - frame.bottom()};
}

void OpenWithinScreen(QWidget& window, const QSize& wanted) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        window.resize(wanted);
        return;
    }
    const QRect available = AreaOnScreen(*screen);
    const QRect fitted = FitWindow(
        available, kAssumedFrame,
        QRect(available.topLeft() + QPoint(kAssumedFrame.left(), kAssumedFrame.top()), wanted));
    window.resize(fitted.size());
    // A child of the window, so it goes with the window if no frame ever comes.
    window.installEventFilter(new FitOnceFramed(&window));
}

} // namespace hullfinder

#pragma once

// A window within the screen's available area, its frame included: the
// size it opens at, where it stands, and the least size a small screen
// holds.

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace hullfinder {

// The frame a window manager is taken to draw until the real one is known:
// borders of 6 pixels and a title bar of 34, a little more than most draw.
inline constexpr QMargins kAssumedFrame(6, 34, 6, 6);

// The smallest screen the window holds on, frame included: 1366 by 768
// pixels at scale 2.
inline constexpr QSize kSmallestScreen(683, 384);

// Where the compositor places windows itself and tells them nothing of its
// panels (Wayland, where a screen's available area is the whole screen), a
// window keeps clear of a panel this high, at the top or the bottom: Weston's
// and GNOME's are 32 logical pixels high, Plasma's 44.
inline constexpr int kUntoldPanelHeight = 48;

// The area the window is fitted in: the screen's available area, less an
// untold panel's height where `compositorPlaces` and that area is the whole
// `screen`.
QRect AreaToFitIn(const QRect& available, const QRect& screen, bool compositorPlaces);

// The window's inside (frame left out) at `wanted`'s size and place, made
// smaller and moved where that takes it, so that with `frame` around it, it
// lies within `available`. It never grows.
QRect FitWindow(const QRect& available, const QMargins& frame, const QRect& wanted);

// The least inside size of a window that holds, with `frame`, on the
// smallest screen.
QSize LeastInside(const QMargins& frame);

// Opens `window` at `wanted` or less, within its screen's AreaToFitIn
// with kAssumedFrame around it, and once the window manager has drawn the
// real frame, fits it again within the area with that frame (once: later
// the player's moves are the player's).
void OpenWithinScreen(QWidget& window, const QSize& wanted);

} // namespace hullfinder

#pragma once

// What a window's frame offers, told to every window manager and compositor
// the same way: which caption buttons and functions there are, and that the
// window is never maximised. A window manager that maximises it anyway (some
// ignore both the hints and a fixed size) sees the request undone at once, and
// the window returns to its own size.

class QWidget;

namespace formkit {

enum class Frame {
    // Caption only: no system menu, no minimise, maximise or close, yet the
    // frame may be resized.
    CaptionOnly,
    // System menu, minimise and close, at a fixed size.
    FixedWithMinimiseAndClose,
};

// Call once on a top-level window before it is first shown.
void KeepFrame(QWidget* window, Frame frame);

} // namespace formkit

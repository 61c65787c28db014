#pragma once

// The one place that speaks X11 itself: the Motif window manager hints, which
// Qt writes only in part for a window with a caption and no buttons, and a
// maximise in one direction only, which Qt does not report.

#include <cstdint>
#include <functional>

class QObject;
class QWindow;

namespace formkit::x11 {

// Fields of _MOTIF_WM_HINTS, as the window managers read them.
inline constexpr std::uint32_t kHintFunctions = 0x1;
inline constexpr std::uint32_t kHintDecorations = 0x2;

inline constexpr std::uint32_t kFunctionResize = 0x2;
inline constexpr std::uint32_t kFunctionMove = 0x4;
inline constexpr std::uint32_t kFunctionMinimise = 0x8;
inline constexpr std::uint32_t kFunctionMaximise = 0x10;
inline constexpr std::uint32_t kFunctionClose = 0x20;

inline constexpr std::uint32_t kDecorationBorder = 0x2;
inline constexpr std::uint32_t kDecorationResizeHandle = 0x4;
inline constexpr std::uint32_t kDecorationTitle = 0x8;
inline constexpr std::uint32_t kDecorationMenu = 0x10;
inline constexpr std::uint32_t kDecorationMinimise = 0x20;
inline constexpr std::uint32_t kDecorationMaximise = 0x40;

struct MotifHints {
    std::uint32_t functions = 0;
    std::uint32_t decorations = 0;
};

// Every function below does nothing (or answers false) on any platform but X11.

// Writes the hints on the window's X11 window (made, not yet mapped, so that
// the window manager reads them when it takes the window on).
void SetMotifHints(QWindow* window, MotifHints hints);

// True when the window manager holds the window maximised in at least one
// direction (_NET_WM_STATE).
bool IsMaximisedInAnyDirection(QWindow* window);

// Asks the window manager to end a maximise in both directions.
void AskToUnmaximise(QWindow* window);

// Calls `changed` each time the window manager changes the window's
// _NET_WM_STATE, for as long as `owner` lives.
void OnStateChange(QWindow* window, QObject* owner, std::function<void()> changed);

} // namespace formkit::x11

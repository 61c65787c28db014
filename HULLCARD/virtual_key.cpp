/*
 * Turns a key press into a virtual-key code and decides from that code whether the window closes.
 * A press is tried as a keypad digit by its native key symbol, then as a letter by the shortcuts'
 * rule, and last by its Qt key, through ranges and two tables. Zero means "no code" at each step,
 * so a step that gives 0 lets the next one try.
 */
#include "HULLCARD/virtual_key.h"

#include <array>
#include <utility>

namespace hullcard {

namespace {

using KeyCodePair = std::pair<int, int>; // Qt key, virtual-key code

constexpr std::array<KeyCodePair, 27> kNamedKeys = {{
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},          {Qt::Key_Backtab, 9},  {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},       {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},    {Qt::Key_CapsLock, 20},    {Qt::Key_Escape, 27},  {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34},    {Qt::Key_End, 35},     {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},     {Qt::Key_Up, 38},          {Qt::Key_Right, 39},   {Qt::Key_Down, 40},
    {Qt::Key_Print, 44},    {Qt::Key_Insert, 45},      {Qt::Key_Delete, 46},  {Qt::Key_Meta, 91},
    {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145}, {Qt::Key_Clear, 12},
}};

// Looked up only when the keypad modifier is set: the keypad's minus gives 109, the main row's
// minus gives 0.
constexpr std::array<KeyCodePair, 5> kKeypadOperators = {{
    {Qt::Key_Asterisk, 106},
    {Qt::Key_Plus, 107},
    {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},
    {Qt::Key_Slash, 111},
}};

template <std::size_t N> int Lookup(const std::array<KeyCodePair, N>& table, int qtKey) {
    for (const auto& [key, code] : table) {
        if (key == qtKey) {
            return code;
        }
    }
    return 0;
}

// X keysyms of the keypad digits 0-9 (NumLock on).
constexpr std::uint32_t kKeysymKeypad0 = 0xffb0;
constexpr std::uint32_t kKeysymKeypad9 = 0xffb9;

} // namespace

int VirtualKeyCode(const KeyPress& key) {
    if (key.nativeVirtualKey >= kKeysymKeypad0 && key.nativeVirtualKey <= kKeysymKeypad9) {
        // The keypad 7 has keysym 0xffb7, so it gives 96 + 7 = 103.
        return 96 + static_cast<int>(key.nativeVirtualKey - kKeysymKeypad0);
    }
    // Letters by the shortcuts' rule: the layout's Latin letter, or where it
    // has none the letter of the key's place.
    if (const int letter = formkit::ShortcutLetterOf(key); letter != 0) {
        return 65 + (letter - Qt::Key_A);
    }
    return VirtualKeyCode(key.qtKey, key.modifiers);
}

int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        // The modifier decides whether a 7 closes the window: on the keypad it gives 96 + 7 = 103,
        // in the top row 48 + 7 = 55.
        return (keypad ? 96 : 48) + (qtKey - Qt::Key_0);
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return 65 + (qtKey - Qt::Key_A);
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        return 112 + (qtKey - Qt::Key_F1);
    }
    // A miss falls through to the named keys, which is how the keypad's Enter still gets 13.
    if (keypad) {
        if (const int code = Lookup(kKeypadOperators, qtKey); code != 0) {
            return code;
        }
    }
    return Lookup(kNamedKeys, qtKey);
}

int ShiftState(Qt::KeyboardModifiers modifiers) {
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) +
           (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) +
           (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

bool IsCloseKey(int keyCode) {
    if (keyCode < 0 || keyCode > 255) {
        return false;
    }
    // Only 65 to 90 are folded: 71 becomes 71 - 65 + 97 = 103, the value of 'g'.
    const int lower = (keyCode >= 'A' && keyCode <= 'Z') ? keyCode - 'A' + 'a' : keyCode;
    return lower == 'g';
}

} // namespace hullcard

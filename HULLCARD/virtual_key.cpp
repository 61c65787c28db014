/*
 * Turns a Qt key press into a virtual-key code and decides whether a code closes the window.
 * KeyPressOf gathers what the event knows; keypad digits are then told by their key symbol and
 * characters beyond ASCII by their place on the keyboard. Whatever is left goes to the overload
 * that sees only Qt's key and modifiers. A result of 0 means "not found" throughout, so a later
 * step can still try the key.
 */
#include "HULLCARD/virtual_key.h"

#include <QKeyEvent>

#include <array>
#include <string_view>
#include <utility>

namespace hullcard {

namespace {

using KeyCodePair = std::pair<int, int>; // Qt key, virtual-key code

// Searched last, after digits, letters, function keys and keypad operators. Backtab shares code 9
// with Tab because Qt reports Shift+Tab as a key of its own.
constexpr std::array<KeyCodePair, 27> kNamedKeys = {{
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},          {Qt::Key_Backtab, 9},  {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},       {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},    {Qt::Key_CapsLock, 20},    {Qt::Key_Escape, 27},  {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34},    {Qt::Key_End, 35},     {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},     {Qt::Key_Up, 38},          {Qt::Key_Right, 39},   {Qt::Key_Down, 40},
    {Qt::Key_Print, 44},    {Qt::Key_Insert, 45},      {Qt::Key_Delete, 46},  {Qt::Key_Meta, 91},
    {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145}, {Qt::Key_Clear, 12},
}};

// Used only with the keypad modifier; without it these characters have no entry in kNamedKeys
// either and give 0.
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

// The letters of a US keyboard by their X11 / evdev keycodes: the top row
// from 24, the middle row from 38, the bottom row from 52.
constexpr std::array<std::pair<std::uint32_t, const char*>, 3> kLetterRows = {{
    {24, "QWERTYUIOP"},
    {38, "ASDFGHJKL"},
    {52, "ZXCVBNM"},
}};

// The letter in the key's place on a US keyboard, or 0.
char UsLetterAt(std::uint32_t scanCode) {
    for (const auto& [first, letters] : kLetterRows) {
        const std::string_view row(letters);
        // Keycode 42 falls in the row from 38, and 42 - 38 = 4 picks G. The lower bound is tested
        // first, so the unsigned subtraction cannot wrap.
        if (scanCode >= first && scanCode < first + row.size()) {
            return row[scanCode - first];
        }
    }
    return 0;
}

// X keysyms of the keypad digits 0-9 (NumLock on).
constexpr std::uint32_t kKeysymKeypad0 = 0xffb0;
constexpr std::uint32_t kKeysymKeypad9 = 0xffb9;

// Qt's key for a character is its Unicode value (upper case for letters);
// its own keys lie from 0x01000000 up.
bool IsCharacterBeyondAscii(int qtKey) {
    return qtKey > 0x7f && qtKey < Qt::Key_Escape;
}

} // namespace

int VirtualKeyCode(const KeyPress& key) {
    // Needs no keypad modifier: symbol 0xffb7 gives 96 + 7 = 103.
    if (key.nativeVirtualKey >= kKeysymKeypad0 && key.nativeVirtualKey <= kKeysymKeypad9) {
        return 96 + static_cast<int>(key.nativeVirtualKey - kKeysymKeypad0);
    }
    // ASCII keys skip this step, so a Latin layout keeps its own letters. A key outside the letter
    // rows falls through and ends as 0.
    if (IsCharacterBeyondAscii(key.qtKey)) {
        if (const char letter = UsLetterAt(key.nativeScanCode); letter != 0) {
            return letter;
        }
    }
    return VirtualKeyCode(key.qtKey, key.modifiers);
}

KeyPress KeyPressOf(const QKeyEvent& event) {
    return {event.key(), event.modifiers(), event.nativeScanCode(), event.nativeVirtualKey()};
}

int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        // The 7 gives 103 on the keypad and 55 in the top row.
        return (keypad ? 96 : 48) + (qtKey - Qt::Key_0);
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return 65 + (qtKey - Qt::Key_A);
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        return 112 + (qtKey - Qt::Key_F1);
    }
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
    const int lower = (keyCode >= 'A' && keyCode <= 'Z') ? keyCode - 'A' + 'a' : keyCode;
    return lower == 'g';
}

} // namespace hullcard

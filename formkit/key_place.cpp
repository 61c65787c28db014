#include "formkit/key_place.h"

#include <QKeyEvent>

#include <array>
#include <string_view>
#include <utility>

namespace formkit {

namespace {

// The letters of a US keyboard by their X11 / evdev keycodes: the top row
// from 24, the middle row from 38, the bottom row from 52.
constexpr std::array<std::pair<std::uint32_t, const char*>, 3> kLetterRows = {{
    {24, "QWERTYUIOP"},
    {38, "ASDFGHJKL"},
    {52, "ZXCVBNM"},
}};

} // namespace

KeyPress KeyPressOf(const QKeyEvent& event) {
    return {event.key(), event.modifiers(), event.nativeScanCode(), event.nativeVirtualKey()};
}

char UsLetterAt(std::uint32_t scanCode) {
    for (const auto& [first, letters] : kLetterRows) {
        const std::string_view row(letters);
        if (scanCode >= first && scanCode < first + row.size()) {
            return row[scanCode - first];
        }
    }
    return 0;
}

bool IsCharacterBeyondAscii(int qtKey) {
    return qtKey > 0x7f && qtKey < Qt::Key_Escape;
}

int ShortcutLetterOf(const KeyPress& key) {
    if (key.qtKey >= Qt::Key_A && key.qtKey <= Qt::Key_Z) {
        return key.qtKey;
    }
    if (IsCharacterBeyondAscii(key.qtKey)) {
        if (const char letter = UsLetterAt(key.nativeScanCode); letter != 0) {
            return Qt::Key_A + (letter - 'A');
        }
    }
    return 0;
}

} // namespace formkit

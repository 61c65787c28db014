#pragma once

#include <Qt>

#include <cstdint>

class QKeyEvent;

namespace formkit {

// A key press as the desktop reports it: Qt's key and modifiers, and where the
// platform gives them (X11 and Wayland do; 0 otherwise) the native scan code,
// an X11 / evdev keycode that names the key's place on the keyboard, and the
// native key symbol (an X keysym).
struct KeyPress {
    int qtKey = 0;
    Qt::KeyboardModifiers modifiers;
    std::uint32_t nativeScanCode = 0;
    std::uint32_t nativeVirtualKey = 0;
};

KeyPress KeyPressOf(const QKeyEvent& event);

// The letter, 'A' to 'Z', in the key's place on a US keyboard, or 0 for a
// key outside the 26 letter places.
char UsLetterAt(std::uint32_t scanCode);

// Qt's key for a character is its Unicode value (upper case for letters);
// its own keys lie from 0x01000000 up.
bool IsCharacterBeyondAscii(int qtKey);

// The letter a key stands for in a letter shortcut (Ctrl+F, Alt+R), as
// Qt::Key_A to Qt::Key_Z, or 0 for none:
// - a key whose symbol in the active layout is a Latin letter is that letter
//   (the key labelled C on a Dvorak keyboard is C), whatever its place;
// - a key in one of the 26 letter places of a US keyboard whose symbol is no
//   ASCII character (Cyrillic, Greek, Hebrew and other letters, a Latin
//   letter with a mark) is the letter of its place there;
// - any other key (punctuation in a letter place, the comma of a French
//   keyboard where a US one has M) is none.
int ShortcutLetterOf(const KeyPress& key);

} // namespace formkit

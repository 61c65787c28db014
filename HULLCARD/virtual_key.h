#pragma once

#include "formkit/key_place.h"

#include <Qt>

namespace hullcard {

// The game's keys are told by the desktop's virtual-key codes of old: letters
// 65-90 whatever the case, top-row digits 48-57, keypad digits 96-105 (only
// while NumLock is on; otherwise the keypad sends the movement keys).
// Keys without such a code give 0.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

// A key press as the desktop reports it (the toolkit's, which every
// program's shortcuts read too).
using formkit::KeyPress;
using formkit::KeyPressOf;

// As above, and as the desktop of old gave its codes whatever the layout:
// - a keypad digit is told by its key symbol, so it counts on Wayland too,
//   where Qt reports the keypad 7 as a plain 7;
// - a letter key whose symbol in the active layout is a Latin letter gives
//   that letter (the key labelled G on a Dvorak keyboard is G);
// - a key in one of the 26 letter places of a US keyboard whose symbol is no
//   ASCII character (Cyrillic, Greek, Hebrew and other letters) gives the
//   letter of its place there: the key where a US keyboard has G is G.
int VirtualKeyCode(const KeyPress& key);

// The Shift argument of a key handler: 1 Shift, 2 Ctrl, 4 Alt, added up.
int ShiftState(Qt::KeyboardModifiers modifiers);

// The window closes on the key whose code, taken as a character and turned to
// lower case, is "g": the G key (71), and so the keypad 7 (103), which is the
// code of "g" itself.
bool IsCloseKey(int keyCode);

} // namespace hullcard

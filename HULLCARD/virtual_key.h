#pragma once

#include <Qt>

namespace hullcard {

// The game's keys are told by the desktop's virtual-key codes of old: letters
// 65-90 whatever the case, top-row digits 48-57, keypad digits 96-105 (only
// while NumLock is on; otherwise the keypad sends the movement keys).
// Keys without such a code give 0.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

// The Shift argument of a key handler: 1 Shift, 2 Ctrl, 4 Alt, added up.
int ShiftState(Qt::KeyboardModifiers modifiers);

// The window closes on the key whose code, taken as a character and turned to
// lower case, is "g": the G key (71), and so the keypad 7 (103), which is the
// code of "g" itself.
bool IsCloseKey(int keyCode);

} // namespace hullcard

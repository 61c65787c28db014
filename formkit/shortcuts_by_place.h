#pragma once

class QCoreApplication;

namespace formkit {

// Makes every letter shortcut of the program (QShortcut, a label's or a
// button's mnemonic, a widget's own Ctrl+A or Ctrl+C) answer to
// `ShortcutLetterOf`: on a Latin layout the key that gives the letter, and
// where the layout gives no Latin letter the key in that letter's place on a
// US keyboard. Qt itself looks for Latin letters only in the other layouts
// in use, so with one Russian, Greek or Hebrew layout alone Ctrl+F would do
// nothing. Only keys from the desktop (with a scan code) held with Ctrl or
// Alt are looked at. Call once, after the application is made.
void FollowShortcutsByPlace(QCoreApplication& application);

} // namespace formkit

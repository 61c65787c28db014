#pragma once

// The end of a start-up measure: a program runs its event loop only until
// its window has been shown, that is exposed and painted once, and then
// ends, so a whole process can be timed from outside from start to window.

class QWidget;

namespace bench {

// Runs the event loop for `window`, already shown, until its first expose
// has been handled (Qt paints the widgets while handling it); returns 0, or
// 3 when no expose comes within ten seconds.
int ExecUntilShown(QWidget& window);

} // namespace bench

#pragma once

#include <QString>

namespace formkit {

// A tool tip that shows `text` as it is written. Qt takes a tool tip that
// looks like markup (a name such as <img src=/some/path> or <b>X</b>) for rich
// text and renders it, loading pictures it names; this gives the text as
// rich text whose characters are all escaped, so every character shows, runs
// of blanks stay, and a long text still wraps.
QString PlainToolTip(const QString& text);

} // namespace formkit

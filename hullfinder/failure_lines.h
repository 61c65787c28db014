#pragma once

// Where Hullfinder's window shows what failed and goes on: the bar over the
// filters while the game files cannot be read again, and the line under the
// card while its picture cannot be shown. Screen readers speak the bar as
// it comes up.

#include <string>

class QWidget;

namespace formkit {
class ReadableLabel;
}

namespace hullfinder {

// The bar of a reload that failed, hidden.
formkit::ReadableLabel* NewFailureBar(QWidget* parent);
// Shows on `bar` that the game files could not be read again for `cause`
// (a failure's text, as it came), the last table still on show.
void ShowReloadFailure(formkit::ReadableLabel* bar, const std::string& cause);

// The line under the card, `width` wide, hidden.
formkit::ReadableLabel* NewPictureFailureLine(QWidget* parent, int width);
// Shows on `line` why the card stands without its picture.
void ShowPictureFailure(formkit::ReadableLabel* line, const std::string& cause);

// Hides the bar or the line, emptied.
void ClearFailure(formkit::ReadableLabel* line);

} // namespace hullfinder

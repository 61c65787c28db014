#pragma once

// The lines of Hullfinder's window that tell the player what came of a thing:
// the notice under the filters, the line "No hull matches" above the table,
// the search's problems under the search field, and the counts. Each is
// told to screen readers as it comes up.

#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QLineEdit;
class QPalette;
class QWidget;

namespace hullfinder {

// A line of plain text to select and copy, hidden until it has something to
// say.
QLabel* NewNoticeLine(QWidget* parent, const QString& objectName, const QString& accessibleName);

// Puts `text` on `notice` and shows it.
void ShowNotice(QLabel* notice, const QString& text);

// Shows `notice` and `clearButton` while `empty` (the filters keep no row of
// a game that has some), with the text `textOf` gives; hides them else.
void ShowEmptyNotice(QLabel* notice, QWidget* clearButton, bool empty,
                     const std::function<QString()>& textOf);

// The search field marked (its base tinted red from `palette`'s) and the
// line beneath it saying what was not understood, while `problems` says
// anything; both plain again when it is empty.
void ShowSearchProblems(QLineEdit* search, QLineEdit* problemLine, const QPalette& palette,
                        const QString& problems);

// "12 of 105 hulls".
QString CountText(int shown, int all);
// The counts of `all` hulls among which the widest is, in any font: as many
// of one digit as `all` has, for each digit ("000 of 105 hulls" to "999 of
// 105 hulls").
QStringList WidestCountTexts(int all);
// "3 chosen", or "none chosen".
QString ChosenText(int chosen);
// Those texts for up to `all` rows, among which the widest is, in any font.
QStringList WidestChosenTexts(int all);

} // namespace hullfinder

/*
 * Builds two labels that tell of a failure, and shows, fills and clears them. Each is created
 * hidden and without a message, gets its text and becomes visible when something fails, and can be
 * hidden and emptied again by the one ClearFailure.
 */
#include "hullfinder/failure_lines.h"

#include "formkit/failure.h"
#include "formkit/readable_label.h"

#include <QFrame>

namespace hullfinder {

formkit::ReadableLabel* NewFailureBar(QWidget* parent) {
    // A notification: screen readers speak it, whole, as it comes up.
    auto* bar = new formkit::ReadableLabel(QStringLiteral("Reload failed"),
                                           QAccessible::Notification, parent);
    bar->setObjectName(QStringLiteral("failureBar"));
    bar->setWordWrap(true);
    bar->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    bar->setFrameShape(QFrame::StyledPanel);
    bar->setMargin(6);
    // A label does not paint its own background by default; without this the background role set
    // next would not show.
    bar->setAutoFillBackground(true);
    bar->setBackgroundRole(QPalette::ToolTipBase);
    bar->setForegroundRole(QPalette::ToolTipText);
    bar->hide();
    return bar;
}

void ShowReloadFailure(formkit::ReadableLabel* bar, const std::string& cause) {
    // The text is set before the bar is shown, so that it is complete when the bar comes up.
    bar->setReadableText(QStringLiteral("The game files could not be read again; the table "
                                        "shows them as they were. ") +
                         formkit::ReportText(cause));
    bar->show();
}

formkit::ReadableLabel* NewPictureFailureLine(QWidget* parent, int width) {
    auto* line = new formkit::ReadableLabel(QStringLiteral("Picture not shown"),
                                            QAccessible::StaticText, parent);
    line->setObjectName(QStringLiteral("pictureFailure"));
    line->setWordWrap(true);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // With the width fixed and word wrap on, a long cause makes the line taller, never wider.
    line->setFixedWidth(width);
    line->hide();
    return line;
}

void ShowPictureFailure(formkit::ReadableLabel* line, const std::string& cause) {
    // The card stands without its picture, and says why beneath; the table
    // stays usable, so this ends nothing.
    line->setReadableText(QStringLiteral("No picture on this card: ") + formkit::ReportText(cause));
    line->show();
}

// Hides first, so the label is not seen standing empty.
void ClearFailure(formkit::ReadableLabel* line) {
    line->hide();
    line->setReadableText(QString());
}

} // namespace hullfinder

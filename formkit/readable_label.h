#pragma once

#include "formkit/steady_label.h"

#include <QAccessible>

namespace formkit {

// A label whose accessible name says what it is ("Reload failed") while
// screen readers still get its whole text: as its description and through a
// text interface, which Qt's own labels do not offer. With the role
// Notification a screen reader speaks it as it comes up, whole.
class ReadableLabel : public SteadyLabel {
    Q_OBJECT

public:
    ReadableLabel(const QString& accessibleName, QAccessible::Role role, QWidget* parent);

    QAccessible::Role accessibleRole() const { return role_; }

    // The text shown, plain, and told to screen readers.
    void setReadableText(const QString& text);

private:
    QAccessible::Role role_;
};

} // namespace formkit

#include "formkit/steady_label.h"

#include <QEvent>

namespace formkit {

void SteadyLabel::keepSizeOf(const QStringList& texts) {
    if (texts == keptSizeOf_) {
        return;
    }
    keptSizeOf_ = texts;
    fitKeptSize();
}

void SteadyLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (!keptSizeOf_.isEmpty() &&
        (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)) {
        fitKeptSize();
    }
}

void SteadyLabel::fitKeptSize() {
    // Measured as the label lays each text out itself (margins, indent and
    // frame included), free of the size kept before.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (keptSizeOf_.isEmpty()) {
        return;
    }
    const QString shown = text();
    QSize largest;
    for (const QString& each : keptSizeOf_) {
        setText(each);
        largest = largest.expandedTo(sizeHint());
    }
    setText(shown);
    setFixedSize(largest);
}

} // namespace formkit

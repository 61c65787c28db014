#pragma once

#include <QLabel>
#include <QStringList>

namespace formkit {

// A label that can keep one size whatever it shows: a count that changes
// with every keystroke then leaves its neighbours where they stand, and the
// window is not laid out again for it.
class SteadyLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Keeps the label as large as the largest of `texts` would make it, in
    // its font and style as they change; none to follow the text shown
    // again.
    void keepSizeOf(const QStringList& texts);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitKeptSize();

    QStringList keptSizeOf_;
};

} // namespace formkit

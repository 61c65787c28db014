#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace hullfinder {

// Tells, once the events have settled, that the font or the style of a
// widget watched has changed: what was measured in them is measured again.
// They change while the program runs when the desktop's font or theme
// changes, when a platform theme sets its font once the program runs
// (qt6ct does so from the event loop, after the window is built), and when
// the window moves to a screen of another resolution (Qt gives its widgets
// the font for that resolution). One change reaches every widget, each in
// its own event: they are told as one.
class MeasureWatch : public QObject {
    Q_OBJECT

public:
    explicit MeasureWatch(QObject* parent = nullptr);

    void watch(QWidget* widget);

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer settles_;
};

} // namespace hullfinder

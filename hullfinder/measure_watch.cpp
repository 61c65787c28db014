/*
 * Turns a burst of font and style events on the watched widgets into one signal, through a
 * single-shot timer of no length.
 */
#include "hullfinder/measure_watch.h"

#include <QEvent>
#include <QWidget>

namespace hullfinder {

MeasureWatch::MeasureWatch(QObject* parent) : QObject(parent) {
    settles_.setSingleShot(true);
    settles_.setInterval(0);
    connect(&settles_, &QTimer::timeout, this, &MeasureWatch::changed);
}

void MeasureWatch::watch(QWidget* widget) {
    widget->installEventFilter(this);
}

bool MeasureWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // Starting a timer already running restarts it, so a burst adds no second timeout.
        settles_.start();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace hullfinder

#include "formkit/visible_indicators.h"

#include "formkit/contrast.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace formkit {

namespace {

QColor Halfway(const QColor& a, const QColor& b) {
    const QColor first = a.toRgb();
    const QColor second = b.toRgb();
    return QColor((first.red() + second.red()) / 2, (first.green() + second.green()) / 2,
                  (first.blue() + second.blue()) / 2);
}

// What an indicator stands on: the selection in a list's selected row, the
// list's own base in a list or menu, else the window.
QColor Around(QStyle::PrimitiveElement element, const QStyleOption& option, const QWidget* widget) {
    const QPalette& palette = option.palette;
    if ((option.state & QStyle::State_Selected) != 0) {
        return palette.color(QPalette::Highlight);
    }
    if (element == QStyle::PE_IndicatorItemViewItemCheck || qobject_cast<const QMenu*>(widget)) {
        return palette.color(QPalette::Base);
    }
    return palette.color(QPalette::Window);
}

} // namespace

QColor IndicatorEdge(const QPalette& palette, const QColor& around) {
    const QColor fill = palette.color(QPalette::Base);
    return VisibleOn(Halfway(palette.color(QPalette::Text), fill), {fill, around},
                     kVisibleContrast);
}

void VisibleIndicatorsStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                           QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const bool box = element == PE_IndicatorCheckBox || element == PE_IndicatorItemViewItemCheck;
    if ((!box && element != PE_IndicatorRadioButton) || option == nullptr) {
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, !box);
    painter->setBrush(Qt::NoBrush);
    // A control that cannot be used keeps the dimmed look of its palette.
    const bool enabled = (option->state & State_Enabled) != 0;
    QPen edge(enabled ? IndicatorEdge(option->palette, Around(element, *option, widget))
                      : Halfway(option->palette.color(QPalette::Disabled, QPalette::Text),
                                option->palette.color(QPalette::Disabled, QPalette::Base)));
    edge.setCosmetic(true);
    painter->setPen(edge);
    const QRectF rect = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (box) {
        painter->drawRect(rect);
    } else {
        painter->drawEllipse(rect);
    }
    painter->restore();
}

void ShowIndicatorsInEveryPalette() {
    QStyle* own = QStyleFactory::create(QApplication::style()->name());
    if (own == nullptr) {
        return; // a style that cannot be made twice keeps its own indicators
    }
    QApplication::setStyle(new VisibleIndicatorsStyle(own));
}

} // namespace formkit

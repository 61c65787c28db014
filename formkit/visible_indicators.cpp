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

namespace {

enum class EdgeShape { Box, Round, Field };

// Draws the edge of a control in `rect`: a box, a circle, or a text field's
// frame with the corners a frame is drawn with (Fusion rounds them by 2
// pixels).
void DrawEdge(QPainter& painter, const QStyleOption& option, const QColor& around,
              EdgeShape shape) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, shape != EdgeShape::Box);
    painter.setBrush(Qt::NoBrush);
    // A control that cannot be used keeps the dimmed look of its palette.
    const bool enabled = (option.state & QStyle::State_Enabled) != 0;
    QPen edge(enabled ? IndicatorEdge(option.palette, around)
                      : Halfway(option.palette.color(QPalette::Disabled, QPalette::Text),
                                option.palette.color(QPalette::Disabled, QPalette::Base)));
    edge.setCosmetic(true);
    painter.setPen(edge);
    const QRectF rect = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
    switch (shape) {
    case EdgeShape::Box:
        painter.drawRect(rect);
        break;
    case EdgeShape::Round:
        painter.drawEllipse(rect);
        break;
    case EdgeShape::Field:
        painter.drawRoundedRect(rect, 2, 2);
        break;
    }
    painter.restore();
}

// A field with the keyboard focus keeps the style's own focus frame.
bool HasFocusFrame(const QStyleOption& option) {
    return (option.state & QStyle::State_HasFocus) != 0;
}

} // namespace

void VisibleIndicatorsStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                           QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (option == nullptr) {
        return;
    }
    switch (element) {
    case PE_IndicatorCheckBox:
    case PE_IndicatorItemViewItemCheck:
        DrawEdge(*painter, *option, Around(element, *option, widget), EdgeShape::Box);
        break;
    case PE_IndicatorRadioButton:
        DrawEdge(*painter, *option, Around(element, *option, widget), EdgeShape::Round);
        break;
    case PE_FrameLineEdit:
        if (!HasFocusFrame(*option)) {
            DrawEdge(*painter, *option, option->palette.color(QPalette::Window), EdgeShape::Field);
        }
        break;
    default:
        break;
    }
}

void VisibleIndicatorsStyle::drawComplexControl(ComplexControl control,
                                                const QStyleOptionComplex* option,
                                                QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    const auto* spinBox = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
    if (control == CC_SpinBox && spinBox != nullptr && spinBox->frame && !HasFocusFrame(*option)) {
        DrawEdge(*painter, *option, option->palette.color(QPalette::Window), EdgeShape::Field);
    }
}

void ShowIndicatorsInEveryPalette() {
    QStyle* own = QStyleFactory::create(QApplication::style()->name());
    if (own == nullptr) {
        return; // a style that cannot be made twice keeps its own indicators
    }
    QApplication::setStyle(new VisibleIndicatorsStyle(own));
}

} // namespace formkit

#pragma once

// Check boxes, radio buttons, the checks of lists and menus, and text and
// number fields that stand out from what is around them in every palette.
// Fusion draws an unchecked box's edge and a field's frame a shade darker
// than the window, which a dark palette makes dark on dark: under
// Adwaita-dark 1.0 : 1 against the list and 1.2 : 1 against the window, and
// the race list's boxes could not be seen at all.

#include <QColor>
#include <QProxyStyle>

class QApplication;
class QPalette;

namespace formkit {

// The least contrast of a control's edge against its fill and surroundings
// (the web's accessibility guidelines for the parts of a control).
inline constexpr double kVisibleContrast = 3.0;

// The colour of an indicator's or a field's edge: halfway between the
// palette's text and its fill (Base), taken to kVisibleContrast against the
// fill and against `around`, what the control stands on.
QColor IndicatorEdge(const QPalette& palette, const QColor& around);

// The desktop's own style, whose indicators and fields (line edits and spin
// boxes with a frame) get an edge in IndicatorEdge: a disabled one halfway
// between the disabled text and fill, as dim as the rest of a control that
// cannot be used; a field with the focus keeps the style's focus frame.
class VisibleIndicatorsStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};

// Wraps the application's style (the desktop's, or the one Qt was told to
// use) in a VisibleIndicatorsStyle.
void ShowIndicatorsInEveryPalette();

} // namespace formkit

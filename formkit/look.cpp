/*
 * Puts the fonts and palette colours on widgets. PaintForm joins SetColours and FontOf for a whole
 * window. InstallFontSubstitutes maps the same two family names that FontOf asks for, so both take
 * them from shared constants.
 */
#include "formkit/look.h"

#include <QPalette>
#include <QWidget>

namespace formkit {

namespace {
constexpr const char* kSansFace = "MS Sans Serif";
constexpr const char* kSerifFace = "Times New Roman";
} // namespace

void InstallFontSubstitutes() {
    QFont::insertSubstitution(kSansFace, "Liberation Sans");
    QFont::insertSubstitution(kSerifFace, "Liberation Serif");
}

QFont FontOf(Face face) {
    QFont font(face == Face::WindowDefault ? kSansFace : kSerifFace);
    font.setPointSizeF(face == Face::WindowDefault ? 8.25 : face == Face::Serif ? 9.75 : 12.0);
    font.setBold(true);
    return font;
}

void SetColours(QWidget* widget, QRgb text) {
    QPalette palette = widget->palette();
    // All three groups are set, or a window that loses focus or is disabled would show other
    // colours.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, kBlack);
        palette.setColor(group, QPalette::Base, kBlack);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Highlight, kNavy);
        palette.setColor(group, QPalette::HighlightedText, kWhite);
    }
    widget->setPalette(palette);
    // Qt leaves a child widget's background to its parent unless this is on, so the black would
    // not show.
    widget->setAutoFillBackground(true);
}

void PaintForm(QWidget* form) {
    SetColours(form, kWhite);
    form->setFont(FontOf(Face::WindowDefault));
}

} // namespace formkit

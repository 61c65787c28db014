#pragma once

// Colours and fonts of the windows, set through palettes and QFont in this
// one place (style sheets would cost start-up time and fight the palette).

#include <QColor>
#include <QFont>

class QWidget;

namespace formkit {

inline constexpr QRgb kBlack = qRgb(0, 0, 0);
inline constexpr QRgb kGreen = qRgb(0, 255, 0);
inline constexpr QRgb kYellow = qRgb(255, 255, 0);
inline constexpr QRgb kSilver = qRgb(192, 192, 192);
inline constexpr QRgb kBlue = qRgb(0, 0, 255);
inline constexpr QRgb kRed = qRgb(255, 0, 0);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kNavy = qRgb(0, 0, 128);

enum class Face {
    WindowDefault, // "MS Sans Serif" 8.25 point bold
    Serif,         // "Times New Roman" 9.75 point bold: the card
    LargeSerif,    // "Times New Roman" 12 point bold: Hullcard's weapons lines
};

// The game's fonts are found under their free, metric-compatible
// substitutes whether or not the desktop's font setup knows the old names.
void InstallFontSubstitutes();

QFont FontOf(Face face);

// A black window in the default font.
void PaintForm(QWidget* form);

// Black background and the given text colour, on any desktop theme.
void SetColours(QWidget* widget, QRgb text);

} // namespace formkit

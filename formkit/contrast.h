#pragma once

#include <QColor>

namespace formkit {

// The contrast ratio of two colours as the web's accessibility guidelines
// measure it, from 1 (the same) to 21 (black on white), whichever is lighter.
double ContrastRatio(const QColor& a, const QColor& b);

// The least contrast text of normal size needs against its background.
inline constexpr double kReadableContrast = 4.5;

// A colour of `preferred`'s hue that reads on `background`: `preferred`
// itself when it has kReadableContrast against it, else the nearest shade of
// that hue that has, darkened on a light background and lightened on a dark
// one; black or white, whichever reads better, where no shade of the hue does.
QColor ReadableOn(const QColor& preferred, const QColor& background);

} // namespace formkit

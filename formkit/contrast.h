#pragma once

#include <QColor>

#include <initializer_list>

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

// The same for every one of `backgrounds` at once, with `least` contrast
// against each: lightened when they are dark, darkened when they are light;
// black or white, whichever has the more contrast against the least
// contrasting background, where no shade of the hue has enough.
QColor VisibleOn(const QColor& preferred, std::initializer_list<QColor> backgrounds, double least);

} // namespace formkit

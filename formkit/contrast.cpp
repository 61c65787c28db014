/*
 * Measures the contrast of two colours from their luminance and searches for a shade that has
 * enough of it. The search keeps hue and saturation and moves HSL lightness one step at a time,
 * judging each shade by its worst ratio over the backgrounds.
 */
#include "formkit/contrast.h"

#include <algorithm>
#include <cmath>

namespace formkit {

namespace {

// sRGB's relative luminance, each channel taken back to linear light.
double Luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double first = Luminance(a);
    const double second = Luminance(b);
    // The lighter goes on top, so the order of the arguments does not matter; black and white give
    // 1.05 / 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor ReadableOn(const QColor& preferred, const QColor& background) {
    return VisibleOn(preferred, {background}, kReadableContrast);
}

QColor VisibleOn(const QColor& preferred, std::initializer_list<QColor> backgrounds, double least) {
    const auto leastAgainst = [&backgrounds](const QColor& colour) {
        // The highest ratio there is, so a background can only lower it; an empty list leaves it
        // at 21.
        double ratio = 21.0;
        for (const QColor& background : backgrounds) {
            ratio = std::min(ratio, ContrastRatio(colour, background));
        }
        return ratio;
    };
    if (leastAgainst(preferred) >= least) {
        return preferred;
    }
    // Black reads better than white on light backgrounds, so darken there.
    const bool darken = leastAgainst(Qt::black) >= leastAgainst(Qt::white);
    const QColor hsl = preferred.toHsl();
    const int start = hsl.lightness();
    const int end = darken ? 0 : 255;
    const int step = darken ? -1 : 1;
    // Stopping at end + step, -1 or 256, lets lightness 0 or 255 be tried too.
    for (int lightness = start; lightness != end + step; lightness += step) {
        const QColor shade = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness);
        if (leastAgainst(shade) >= least) {
            return shade;
        }
    }
    return darken ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace formkit

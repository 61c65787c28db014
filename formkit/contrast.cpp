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
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor ReadableOn(const QColor& preferred, const QColor& background) {
    if (ContrastRatio(preferred, background) >= kReadableContrast) {
        return preferred;
    }
    // Black reads better than white on a light background, so darken there.
    const bool darken =
        ContrastRatio(Qt::black, background) >= ContrastRatio(Qt::white, background);
    const QColor hsl = preferred.toHsl();
    const int start = hsl.lightness();
    const int end = darken ? 0 : 255;
    const int step = darken ? -1 : 1;
    for (int lightness = start; lightness != end + step; lightness += step) {
        const QColor shade = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness);
        if (ContrastRatio(shade, background) >= kReadableContrast) {
            return shade;
        }
    }
    return darken ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace formkit

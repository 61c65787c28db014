#pragma once

#include <QColor>
#include <QPainter>
#include <QPoint>

#include <string_view>

namespace demo {

// A 5x7 block font for the numbers and captions drawn on the pictures. It is
// built in, so the pictures come out the same whatever fonts a machine has.
// Knows digits, A-Z, '-' and space; other characters are left blank.
inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;

// Width in pixels of `text` drawn with each font pixel `scale` pixels square.
int PixelTextWidth(std::string_view text, int scale);

// Draws `text` with its top left corner at `topLeft`.
void DrawPixelText(QPainter& painter, QPoint topLeft, std::string_view text, int scale,
                   const QColor& color);

} // namespace demo

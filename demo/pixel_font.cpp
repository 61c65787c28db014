/*
 * Draws short texts from a built-in table of bitmap letters, so the pictures need no installed
 * font and look the same on every machine. A text is walked character by character: each is looked
 * up in the table, its set bits become filled squares, and the position moves on by one fixed
 * cell. PixelTextWidth uses the same cell width, so callers can centre a text before drawing it.
 */
#include "demo/pixel_font.h"

#include <array>
#include <cstdint>

namespace demo {

namespace {

// One character's bitmap, with its rows from top to bottom. A row of 0b10000 sets only the left
// pixel, 0b11111 the full width.
struct Glyph {
    char Character;
    std::array<std::uint8_t, kGlyphHeight> Rows; // bit 4 is the leftmost pixel
};

// Ten digits, 26 capitals and the hyphen. The size must grow with the list: extra entries won't
// compile, while a size that is too large adds blank glyphs for the zero character.
constexpr std::array<Glyph, 37> kGlyphs{{
    {'0', {0b01110, 0b10001, 0b10011, 0b10101, 0b11001, 0b10001, 0b01110}},
    {'1', {0b00100, 0b01100, 0b00100, 0b00100, 0b00100, 0b00100, 0b01110}},
    {'2', {0b01110, 0b10001, 0b00001, 0b00010, 0b00100, 0b01000, 0b11111}},
    {'3', {0b11111, 0b00010, 0b00100, 0b00010, 0b00001, 0b10001, 0b01110}},
    {'4', {0b00010, 0b00110, 0b01010, 0b10010, 0b11111, 0b00010, 0b00010}},
    {'5', {0b11111, 0b10000, 0b11110, 0b00001, 0b00001, 0b10001, 0b01110}},
    {'6', {0b00110, 0b01000, 0b10000, 0b11110, 0b10001, 0b10001, 0b01110}},
    {'7', {0b11111, 0b00001, 0b00010, 0b00100, 0b01000, 0b01000, 0b01000}},
    {'8', {0b01110, 0b10001, 0b10001, 0b01110, 0b10001, 0b10001, 0b01110}},
    {'9', {0b01110, 0b10001, 0b10001, 0b01111, 0b00001, 0b00010, 0b01100}},
    {'A', {0b01110, 0b10001, 0b10001, 0b11111, 0b10001, 0b10001, 0b10001}},
    {'B', {0b11110, 0b10001, 0b10001, 0b11110, 0b10001, 0b10001, 0b11110}},
    {'C', {0b01110, 0b10001, 0b10000, 0b10000, 0b10000, 0b10001, 0b01110}},
    {'D', {0b11100, 0b10010, 0b10001, 0b10001, 0b10001, 0b10010, 0b11100}},
    {'E', {0b11111, 0b10000, 0b10000, 0b11110, 0b10000, 0b10000, 0b11111}},
    {'F', {0b11111, 0b10000, 0b10000, 0b11110, 0b10000, 0b10000, 0b10000}},
    {'G', {0b01110, 0b10001, 0b10000, 0b10111, 0b10001, 0b10001, 0b01111}},
    {'H', {0b10001, 0b10001, 0b10001, 0b11111, 0b10001, 0b10001, 0b10001}},
    {'I', {0b01110, 0b00100, 0b00100, 0b00100, 0b00100, 0b00100, 0b01110}},
    {'J', {0b00111, 0b00010, 0b00010, 0b00010, 0b00010, 0b10010, 0b01100}},
    {'K', {0b10001, 0b10010, 0b10100, 0b11000, 0b10100, 0b10010, 0b10001}},
    {'L', {0b10000, 0b10000, 0b10000, 0b10000, 0b10000, 0b10000, 0b11111}},
    {'M', {0b10001, 0b11011, 0b10101, 0b10101, 0b10001, 0b10001, 0b10001}},
    {'N', {0b10001, 0b10001, 0b11001, 0b10101, 0b10011, 0b10001, 0b10001}},
    {'O', {0b01110, 0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b01110}},
    {'P', {0b11110, 0b10001, 0b10001, 0b11110, 0b10000, 0b10000, 0b10000}},
    {'Q', {0b01110, 0b10001, 0b10001, 0b10001, 0b10101, 0b10010, 0b01101}},
    {'R', {0b11110, 0b10001, 0b10001, 0b11110, 0b10100, 0b10010, 0b10001}},
    {'S', {0b01111, 0b10000, 0b10000, 0b01110, 0b00001, 0b00001, 0b11110}},
    {'T', {0b11111, 0b00100, 0b00100, 0b00100, 0b00100, 0b00100, 0b00100}},
    {'U', {0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b01110}},
    {'V', {0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b01010, 0b00100}},
    {'W', {0b10001, 0b10001, 0b10001, 0b10101, 0b10101, 0b10101, 0b01010}},
    {'X', {0b10001, 0b10001, 0b01010, 0b00100, 0b01010, 0b10001, 0b10001}},
    {'Y', {0b10001, 0b10001, 0b10001, 0b01010, 0b00100, 0b00100, 0b00100}},
    {'Z', {0b11111, 0b00001, 0b00010, 0b00100, 0b01000, 0b10000, 0b11111}},
    {'-', {0b00000, 0b00000, 0b00000, 0b11111, 0b00000, 0b00000, 0b00000}},
}};

// Compares exactly, so lower case is not found. The result points into the constant table and
// stays valid; null means there is no glyph.
const Glyph* FindGlyph(char character) {
    for (const Glyph& glyph : kGlyphs) {
        if (glyph.Character == character) {
            return &glyph;
        }
    }
    return nullptr;
}

// One blank column between characters.
constexpr int kAdvance = kGlyphWidth + 1;

} // namespace

int PixelTextWidth(std::string_view text, int scale) {
    if (text.empty()) {
        // Without this case the formula below would give a negative width.
        return 0;
    }
    // The blank column after the last character is not counted: "152" at scale 2 is (3 * 6 - 1) *
    // 2 = 34 pixels.
    return (static_cast<int>(text.size()) * kAdvance - 1) * scale;
}

void DrawPixelText(QPainter& painter, QPoint topLeft, std::string_view text, int scale,
                   const QColor& color) {
    int x = topLeft.x();
    for (const char character : text) {
        if (const Glyph* glyph = FindGlyph(character)) {
            for (int row = 0; row < kGlyphHeight; ++row) {
                for (int column = 0; column < kGlyphWidth; ++column) {
                    // Column 0 tests bit 4 and column 4 tests bit 0, which turns the leftmost bit
                    // into the leftmost pixel.
                    if (glyph->Rows[row] & (1 << (kGlyphWidth - 1 - column))) {
                        // Each font pixel becomes a square of scale by scale. fillRect takes the
                        // colour directly, so the painter's pen and brush neither matter nor
                        // change.
                        painter.fillRect(x + column * scale, topLeft.y() + row * scale, scale,
                                         scale, color);
                    }
                }
            }
        }
        // This is outside the lookup on purpose: a character without a glyph, such as a space,
        // still takes up a blank cell, in step with PixelTextWidth.
        x += kAdvance * scale;
    }
}

} // namespace demo

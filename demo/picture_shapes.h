#pragma once

#include <QPainter>
#include <QRect>

namespace demo {

// The shapes the pictures are made of. All are drawn without antialiasing and
// in few flat colours, so each picture fits a palette of 256 colours exactly.

// Scattered stars of three brightnesses over `area`.
void DrawStarfield(QPainter& painter, const QRect& area, int seed);

// A starship seen from the side, nose to the right, filling `area`. The seed
// picks its build (hull shape, wings, engine pods) and its colours.
void DrawStarship(QPainter& painter, const QRect& area, int seed);

// A race's coat of arms: a pointed shield holding a star of 3-7 points.
void DrawShieldEmblem(QPainter& painter, const QRect& area, int hue, int points);

// A race's seal: concentric rings around a star of 3-7 points.
void DrawSealEmblem(QPainter& painter, const QRect& area, int hue, int points);

// A planet with a ring, lit from the upper right.
void DrawRingedPlanet(QPainter& painter, const QRect& area, int hue);

} // namespace demo

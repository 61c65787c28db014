/*
 * Draws the stars, ships, emblems and planet with plain QPainter calls. Everything that varies
 * comes from the arguments: the seeded shapes take each choice from PictureNoiseIn under its own
 * salt, so a seed gives the same drawing every time. Ships are laid out in proportions that
 * ShipFrame turns into pixels, which lets one set of numbers serve any size of area. Later shapes
 * cover earlier ones, so the order of the calls decides what lies in front. The functions change
 * the painter's pen and brush and do not restore them.
 */
#include "demo/picture_shapes.h"

#include "demo/picture_noise.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace demo {

namespace {

// Maps a point given along the ship (0 = stern, 1 = nose) and across it
// (-1 = top edge, 1 = bottom edge) into `area`.
class ShipFrame {
public:
    explicit ShipFrame(const QRect& area) : area_(area) {}

    // Values outside the stated ranges are allowed and land outside the area. For an area at (170,
    // 96) of 120 by 50, At(0.5, -1) is (230, 95): the integer centre row is 120, less half the
    // height.
    QPointF At(double along, double across) const {
        return {area_.left() + along * area_.width(),
                area_.center().y() + across * area_.height() / 2.0};
    }

    QPolygonF Polygon(std::initializer_list<std::pair<double, double>> points) const {
        QPolygonF polygon;
        for (const auto& [along, across] : points) {
            polygon << At(along, across);
        }
        return polygon;
    }

    QRectF Box(double alongFrom, double acrossFrom, double alongTo, double acrossTo) const {
        // Callers that mirror a part with side = -1 pass the across values in reverse order, which
        // would give a negative height; normalized() swaps the edges back.
        return QRectF(At(alongFrom, acrossFrom), At(alongTo, acrossTo)).normalized();
    }

private:
    QRect area_;
};

// A star polygon of `points` tips around `centre`.
QPolygonF StarPolygon(QPointF centre, double outer, double inner, int points) {
    QPolygonF star;
    for (int i = 0; i < points * 2; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        // Tips and notches alternate, half a tip apart. The quarter turn back puts the first tip
        // straight up, since y grows downwards. Five points give ten corners, 36 degrees apart.
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        star << QPointF(centre.x() + radius * std::cos(angle),
                        centre.y() + radius * std::sin(angle));
    }
    return star;
}

// Draws one wing on each side in the painter's current pen and brush. Sweep moves only the outer
// edge towards the nose: at 0.12 the tip runs from 0.20 to 0.34 instead of 0.08 to 0.22, while the
// root stays put.
void DrawWings(QPainter& painter, const ShipFrame& ship, double span, double sweep) {
    for (const double side : {-1.0, 1.0}) {
        painter.drawPolygon(ship.Polygon({{0.58, side * 0.15},
                                          {0.22 + sweep, side * span},
                                          {0.08 + sweep, side * span},
                                          {0.16, side * 0.15}}));
    }
}

void DrawEnginePods(QPainter& painter, const ShipFrame& ship, double offset) {
    for (const double side : {-1.0, 1.0}) {
        // The strut runs from near the centre line out to the pod's middle; the pod is drawn
        // second and hides the strut's end.
        painter.drawRect(ship.Box(0.30, side * 0.12, 0.34, side * offset));
        painter.drawRect(ship.Box(0.04, side * (offset - 0.09), 0.50, side * (offset + 0.09)));
    }
}

} // namespace

void DrawStarfield(QPainter& painter, const QRect& area, int seed) {
    const QColor shades[] = {QColor(90, 90, 110), QColor(170, 170, 190), QColor(255, 255, 240)};
    // One star for every 90 pixels, so 100 by 90 gives 100. An area without width or height gives
    // none, which also keeps PictureNoiseIn from dividing by an empty range.
    const int count = area.width() * area.height() / 90;
    for (int i = 0; i < count; ++i) {
        // Each star uses three salts in a row for x, y and shade, so no two draws share one.
        const int x = area.left() + PictureNoiseIn(seed, 3 * i, 0, area.width() - 1);
        const int y = area.top() + PictureNoiseIn(seed, 3 * i + 1, 0, area.height() - 1);
        const int shade = PictureNoiseIn(seed, 3 * i + 2, 0, 5);
        // Of the six equally spaced values, 0-2 give the dim shade, 3-4 the middle one and 5 the
        // bright one.
        painter.fillRect(x, y, 1, 1, shades[shade < 3 ? 0 : shade < 5 ? 1 : 2]);
    }
}

void DrawStarship(QPainter& painter, const QRect& area, int seed) {
    // Salts 100 to 105 each settle one trait. Changing a salt or a range changes the ships drawn
    // for existing seeds.
    const int hue = PictureNoiseIn(seed, 100, 0, 359);
    const QColor hull = QColor::fromHsv(hue, PictureNoiseIn(seed, 101, 30, 110), 210);
    const QColor trim = QColor::fromHsv(hue, 200, 130);
    const QColor outline = QColor::fromHsv(hue, 220, 60);
    // Hues must stay within 0-359, so the sum wraps: 330 + 40 becomes 10.
    const QColor window = QColor::fromHsv((hue + 40) % 360, 70, 255);
    const QColor glow = QColor::fromHsv((hue + 180) % 360, 230, 255);

    const ShipFrame ship(area);
    const int build = PictureNoiseIn(seed, 102, 0, 2);
    const double span = PictureNoiseIn(seed, 103, 55, 95) / 100.0;
    const double sweep = PictureNoiseIn(seed, 104, 0, 12) / 100.0;
    const bool pods = PictureNoiseIn(seed, 105, 0, 1) != 0;

    painter.setPen(QPen(outline, 1));

    // Exhaust behind the stern.
    painter.setBrush(glow);
    // It starts behind the area's left edge, so callers need a margin there. Its front end reaches
    // slightly under the hull drawn later.
    painter.drawRect(ship.Box(-0.06, -0.10, 0.02, 0.10));

    painter.setBrush(trim);
    // Pods or full wings go down before the hull, so their inner ends are hidden by it.
    if (pods) {
        DrawEnginePods(painter, ship, span * 0.8);
    } else {
        DrawWings(painter, ship, span, sweep);
    }

    painter.setBrush(hull);
    switch (build) {
    case 0: // arrowhead
        painter.drawPolygon(
            ship.Polygon({{0.0, -0.24}, {0.62, -0.22}, {1.0, 0.0}, {0.62, 0.22}, {0.0, 0.24}}));
        break;
    case 1: // long hull with a round forward section
        painter.drawEllipse(ship.Box(0.0, -0.20, 0.80, 0.20));
        painter.drawEllipse(ship.Box(0.58, -0.46, 1.0, 0.46));
        break;
    default: // freighter: a block with a blunt nose and cargo pods
        painter.drawRect(ship.Box(0.0, -0.28, 0.82, 0.28));
        painter.drawPolygon(ship.Polygon({{0.82, -0.28}, {1.0, -0.10}, {1.0, 0.10}, {0.82, 0.28}}));
        painter.setBrush(trim);
        // Four pods, starting at 0.10, 0.26, 0.42 and 0.58, with gaps of 0.04 between them.
        for (double along = 0.10; along < 0.70; along += 0.16) {
            painter.drawRect(ship.Box(along, -0.20, along + 0.12, 0.20));
        }
        break;
    }

    if (pods) {
        // Ships with pods also get half-span wings, on top of the hull. They take the brush the
        // switch left behind: trim for the freighter, hull colour for the other two builds.
        DrawWings(painter, ship, span * 0.5, sweep);
    }

    // Bridge and a row of windows.
    painter.setBrush(window);
    painter.drawEllipse(ship.Box(0.66, -0.12, 0.78, 0.04));
    painter.setPen(Qt::NoPen);
    for (double along = 0.12; along < 0.60; along += 0.08) {
        // Windows are 2 by 1 pixels whatever the ship's size; the pen is off because an outline
        // would swamp them.
        painter.drawRect(QRectF(ship.At(along, 0.08), QSizeF(2, 1)));
    }
}

void DrawShieldEmblem(QPainter& painter, const QRect& area, int hue, int points) {
    const QRectF box = QRectF(area).adjusted(area.width() * 0.18, area.height() * 0.08,
                                             -area.width() * 0.18, -area.height() * 0.08);
    QPolygonF shield;
    // The sides run straight down to 55% of the height, then slant in to the tip at the bottom
    // centre.
    shield << box.topLeft() << box.topRight()
           << QPointF(box.right(), box.top() + box.height() * 0.55)
           << QPointF(box.center().x(), box.bottom())
           << QPointF(box.left(), box.top() + box.height() * 0.55);

    painter.setPen(QPen(QColor::fromHsv(hue, 60, 250), 2));
    painter.setBrush(QColor::fromHsv(hue, 200, 150));
    painter.drawPolygon(shield);

    const double outer = std::min(box.width(), box.height()) * 0.32;
    painter.setPen(QPen(QColor::fromHsv(hue, 220, 70), 1));
    painter.setBrush(QColor::fromHsv((hue + 50) % 360, 140, 255));
    // The star sits at 42% of the height, above the middle, because the shield narrows below.
    painter.drawPolygon(StarPolygon(QPointF(box.center().x(), box.top() + box.height() * 0.42),
                                    outer, outer * 0.45, points));
}

void DrawSealEmblem(QPainter& painter, const QRect& area, int hue, int points) {
    const double radius = std::min(area.width(), area.height()) * 0.42;
    const QPointF centre = QRectF(area).center();

    painter.setPen(QPen(QColor::fromHsv(hue, 60, 250), 2));
    painter.setBrush(QColor::fromHsv(hue, 150, 110));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(QColor::fromHsv((hue + 50) % 360, 140, 230), 1));
    painter.setBrush(QColor::fromHsv(hue, 220, 180));
    painter.drawEllipse(centre, radius * 0.72, radius * 0.72);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromHsv((hue + 50) % 360, 140, 255));
    // The tips reach 0.6 of the radius, inside the inner disc at 0.72.
    painter.drawPolygon(StarPolygon(centre, radius * 0.6, radius * 0.25, points));
}

void DrawRingedPlanet(QPainter& painter, const QRect& area, int hue) {
    const QRectF body = QRectF(area).adjusted(area.width() * 0.2, area.height() * 0.2,
                                              -area.width() * 0.2, -area.height() * 0.2);
    // The ring is as wide as the area but keeps only the middle 20% of its height, which makes it
    // look tilted.
    const QRectF ring = QRectF(area).adjusted(0, area.height() * 0.40, 0, -area.height() * 0.40);
    const QPen ringPen(QColor::fromHsv((hue + 30) % 360, 60, 230), 3);
    constexpr int kHalfTurn = 180 * 16; // QPainter arcs count in sixteenths of a degree

    painter.setPen(ringPen);
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(ring, 0, kHalfTurn); // far side, behind the planet

    QPainterPath planet;
    planet.addEllipse(body);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromHsv(hue, 160, 90));
    painter.drawPath(planet);

    QPainterPath lit;
    // The lit part is where the planet overlaps a copy of itself moved right and up; what remains
    // is a dark crescent at the lower left.
    lit.addEllipse(body.translated(body.width() * 0.18, -body.height() * 0.12));
    painter.setBrush(QColor::fromHsv(hue, 130, 200));
    painter.drawPath(planet.intersected(lit));

    painter.setPen(ringPen);
    painter.setBrush(Qt::NoBrush);
    // Arcs run counter-clockwise from three o'clock, so this second half turn is the lower half.
    // Drawn last, it passes in front of the planet.
    painter.drawArc(ring, kHalfTurn, kHalfTurn);
}

} // namespace demo

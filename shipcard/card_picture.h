#pragma once

// A hull's card as Hullcard paints it, drawn off screen into a picture: for
// pages and files that carry the card without a window.

#include "shipcard/card_content.h"

#include <QImage>
#include <QPixmap>

#include <memory>

namespace shipcard {

class CardArea;

// Paints cards on Hullcard's card elements, on a form that is never shown;
// one painter serves any number of cards. Needs a QApplication.
class CardPainter {
public:
    CardPainter();
    ~CardPainter();
    CardPainter(const CardPainter&) = delete;
    CardPainter& operator=(const CardPainter&) = delete;

    // The card with its hull's picture (none when `picture` is null), at one
    // image pixel for each of the card's pixels, whatever the screen's scale.
    QImage paint(const CardContent& card, const QPixmap& picture) const;
    // The same, painted over `canvas` when it is a detached RGB32 image of
    // the card's size, whatever it held (no new memory), else into a new one.
    void paint(const CardContent& card, const QPixmap& picture, QImage& canvas) const;

    // The card's size in pixels.
    QSize size() const;

private:
    std::unique_ptr<CardArea> area_;
};

} // namespace shipcard

#include "shipcard/card_picture.h"

#include "shipcard/card_area.h"
#include "shipcard/show_ship.h"

namespace shipcard {

CardPainter::CardPainter() : area_(std::make_unique<CardArea>()) {}

CardPainter::~CardPainter() = default;

QImage CardPainter::paint(const CardContent& card, const QPixmap& picture) const {
    QImage image;
    paint(card, picture, image);
    return image;
}

void CardPainter::paint(const CardContent& card, const QPixmap& picture, QImage& canvas) const {
    PaintCard(area_->elements(), card);
    if (!picture.isNull()) {
        ShowCardPicture(area_->elements(), picture);
    }
    // Painted into an image of its own scale, not grabbed from a screen, so
    // the card has the same pixels on every desktop.
    if (canvas.size() != size() || canvas.format() != QImage::Format_RGB32 ||
        !canvas.isDetached()) {
        canvas = QImage(size(), QImage::Format_RGB32);
    }
    // No fill first: the card's own background, opaque black, covers every
    // pixel of it, whatever the canvas held.
    area_->render(&canvas);
}

QSize CardPainter::size() const {
    return area_->size();
}

} // namespace shipcard

#include "shipcard/card_picture.h"

#include "formkit/look.h"
#include "shipcard/card_area.h"
#include "shipcard/show_ship.h"

namespace shipcard {

CardPainter::CardPainter() : area_(std::make_unique<CardArea>()) {}

CardPainter::~CardPainter() = default;

QImage CardPainter::paint(const CardContent& card, const QPixmap& picture) const {
    PaintCard(area_->elements(), card);
    if (!picture.isNull()) {
        ShowCardPicture(area_->elements(), picture);
    }
    // Painted into an image of its own scale, not grabbed from a screen, so
    // the card has the same pixels on every desktop.
    QImage image(area_->size(), QImage::Format_RGB32);
    image.fill(formkit::kBlack);
    area_->render(&image);
    return image;
}

} // namespace shipcard

#include "shipcard/card_picture.h"

#include "formkit/form_layout.h"
#include "formkit/look.h"
#include "shipcard/hullcard_card.h"
#include "shipcard/show_ship.h"

#include <QBuffer>
#include <QLabel>
#include <QWidget>

namespace shipcard {

CardPainter::CardPainter() : form_(std::make_unique<QWidget>()) {
    formkit::PaintForm(form_.get());
    form_->setAutoFillBackground(true);
    form_->setFixedSize(formkit::ToPixels(kHullcardCardArea).size());
    elements_ = AddHullcardCard(form_.get());
}

CardPainter::~CardPainter() = default;

QImage CardPainter::paint(const CardContent& card, const QPixmap& picture) const {
    PaintCard(elements_, card);
    if (!picture.isNull()) {
        ShowCardPicture(elements_, picture);
    }
    // Painted into an image of its own scale, not grabbed from a screen, so
    // the card has the same pixels on every desktop.
    QImage image(form_->size(), QImage::Format_RGB32);
    image.fill(formkit::kBlack);
    form_->render(&image);
    return image;
}

QByteArray PngBytes(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace shipcard

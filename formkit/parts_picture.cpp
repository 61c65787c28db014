/*
 * Paints chosen children of a form into one off-screen image: first the union of their rectangles
 * is taken, then an image of that size is filled, then each part is rendered into it.
 */
#include "formkit/parts_picture.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace formkit {

QImage PictureOfParts(const QWidget* form, const std::vector<const QWidget*>& parts) {
    const auto isPart = [&parts](const QObject* child) {
        return std::find(parts.begin(), parts.end(), child) != parts.end();
    };
    QRect bounds;
    for (const QWidget* part : parts) {
        if (!part->isHidden()) {
            bounds |= part->geometry();
        }
    }
    // With no unhidden part the result is a null image.
    if (bounds.isEmpty()) {
        return {};
    }
    const qreal ratio = form->devicePixelRatioF();
    // An area of 100 by 50 at ratio 1.5 becomes 150 by 75 pixels; with the ratio set on the image,
    // the painter still works in the form's coordinates.
    QImage picture((QSizeF(bounds.size()) * ratio).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(form->palette().color(QPalette::Window));
    QPainter painter(&picture);
    // The window's children in their stacking order, the lowest first.
    for (QObject* child : form->children()) {
        auto* part = qobject_cast<QWidget*>(child);
        if (part != nullptr && isPart(part) && !part->isHidden()) {
            // A part at (30, 40) in bounds starting at (10, 20) lands at (20, 20).
            part->render(&painter, part->pos() - bounds.topLeft());
        }
    }
    return picture;
}

} // namespace formkit

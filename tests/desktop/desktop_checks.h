#pragma once

// What the desktop tests share: the two windows opened over a test game, their
// elements by name, and a look at the pixels they draw.

#include "HULLCARD/frmHullcard.h"
#include "SHIPS/frmShipsList.h"
#include "game_folder.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>
#include <stdexcept>
#include <string>

namespace desktop {

// Ships as it opens: race 1 chosen and its first hull on the card.
inline std::unique_ptr<ships::frmShipsList> OpenShips(const fixture::GameFolder& game) {
    auto form = std::make_unique<ships::frmShipsList>(game.folder());
    form->Form_Load();
    return form;
}

// Hullcard as it opens with `hull` on its command line.
inline std::unique_ptr<hullcard::frmHullcard> OpenHullcard(const fixture::GameFolder& game,
                                                           const std::string& hull = "45") {
    auto form = std::make_unique<hullcard::frmHullcard>(game.folder(), hull);
    form->Form_Load();
    return form;
}

// The window's element of that name; a missing one fails the test.
template <typename Element = QWidget> Element* Child(const QWidget* form, const QString& name) {
    auto* element = form->findChild<Element*>(name, Qt::FindDirectChildrenOnly);
    if (element == nullptr) {
        throw std::logic_error("the window has no element " + name.toStdString());
    }
    return element;
}

// Where an element lies in a picture of its window taken with grab(), in the
// picture's own (device) pixels.
inline QRect DeviceRect(const QImage& picture, const QWidget* form, const QWidget* element) {
    const QRect logical(element->mapTo(form, QPoint(0, 0)), element->size());
    const qreal ratio = picture.devicePixelRatio();
    return QRect(QPoint(qRound(logical.left() * ratio), qRound(logical.top() * ratio)),
                 QPoint(qRound((logical.right() + 1) * ratio) - 1,
                        qRound((logical.bottom() + 1) * ratio) - 1));
}

// How many pixels of the area pass the test.
template <typename Test> int CountPixels(const QImage& picture, const QRect& area, Test test) {
    int count = 0;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (test(picture.pixel(x, y))) {
                ++count;
            }
        }
    }
    return count;
}

inline QString ColourName(const QColor& colour) {
    return colour.name(QColor::HexRgb);
}

} // namespace desktop

/*
 * Wraps SVG files held in the program's Qt resources (the ":/" paths) in icons, made anew on each
 * call.
 */
#include "shipcard/icons.h"

#include <QString>

namespace shipcard {

QIcon ShipsIcon() {
    return QIcon(QStringLiteral(":/shipcard/icons/ships.svg"));
}

QIcon HullcardIcon() {
    return QIcon(QStringLiteral(":/shipcard/icons/hullcard.svg"));
}

QIcon CloseButtonPicture() {
    return QIcon(QStringLiteral(":/shipcard/icons/close.svg"));
}

} // namespace shipcard

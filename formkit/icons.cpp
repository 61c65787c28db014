/*
 * Each function makes a new QIcon from an SVG path in Qt's resource system, so no icon file is
 * needed on disk.
 */
#include "formkit/icons.h"

#include <QString>

namespace formkit {

QIcon ShipsIcon() {
    return QIcon(QStringLiteral(":/formkit/icons/ships.svg"));
}

QIcon HullcardIcon() {
    return QIcon(QStringLiteral(":/formkit/icons/hullcard.svg"));
}

QIcon HullfinderIcon() {
    return QIcon(QStringLiteral(":/formkit/icons/hullfinder.svg"));
}

QIcon CloseButtonPicture() {
    return QIcon(QStringLiteral(":/formkit/icons/close.svg"));
}

} // namespace formkit

/*
 * Gives Hullcard's application id, a macro that must be a string literal, and its icons from Qt
 * resources.
 */
#include "HULLCARD/hullcard_identity.h"

namespace hullcard {

QString HullcardApplicationId() {
    return QStringLiteral(HULLCARD_APPLICATION_ID);
}

QIcon HullcardIcon() {
    return QIcon(QStringLiteral(":/hullcard/hullcard.svg"));
}

QIcon CloseButtonPicture() {
    return QIcon(QStringLiteral(":/hullcard/close.svg"));
}

} // namespace hullcard

/*
 * Gives Ships's application id from a macro and its icon from Qt resources.
 */
#include "SHIPS/ships_identity.h"

namespace ships {

QString ShipsApplicationId() {
    return QStringLiteral(SHIPS_APPLICATION_ID);
}

QIcon ShipsIcon() {
    return QIcon(QStringLiteral(":/ships/ships.svg"));
}

} // namespace ships

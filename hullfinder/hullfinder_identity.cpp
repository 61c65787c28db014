/*
 * Supplies the application id, a literal fixed at compile time, and the embedded icon.
 */
#include "hullfinder/hullfinder_identity.h"

namespace hullfinder {

QString HullfinderApplicationId() {
    return QStringLiteral(HULLFINDER_APPLICATION_ID);
}

QIcon HullfinderIcon() {
    return QIcon(QStringLiteral(":/hullfinder/hullfinder.svg"));
}

} // namespace hullfinder

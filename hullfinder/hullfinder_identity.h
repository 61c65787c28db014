#pragma once

// Hullfinder as a desktop knows it: the application id its menu entries are
// named after, and its icon.

#include <QIcon>
#include <QString>

namespace hullfinder {

QString HullfinderApplicationId();
QIcon HullfinderIcon(); // a table under a magnifying glass: the window and its menu entry

} // namespace hullfinder

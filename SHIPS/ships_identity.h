#pragma once

// Ships as a desktop knows it: the application id its menu entries are named
// after, and its icon.

#include <QIcon>
#include <QString>

namespace ships {

QString ShipsApplicationId();
QIcon ShipsIcon(); // a starship over a planet: the window and its menu entry

} // namespace ships

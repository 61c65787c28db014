#pragma once

#include <QIcon>

namespace shipcard {

// The programs' window icon: a small starship over a planet.
QIcon ProgramIcon();

// The picture on Hullcard's close button: a glowing exit hatch.
QIcon CloseButtonPicture();

} // namespace shipcard

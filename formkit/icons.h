#pragma once

#include <QIcon>

namespace formkit {

// Our own pictures, drawn as SVG and built into the programs.
QIcon ShipsIcon();          // a starship over a planet: the Ships window and launcher
QIcon HullcardIcon();       // a ship card: the Hullcard window
QIcon HullfinderIcon();     // a table under a magnifying glass: Hullfinder and its launcher
QIcon CloseButtonPicture(); // a green cross: Hullcard's close button

} // namespace formkit

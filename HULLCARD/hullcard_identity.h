#pragma once

// Hullcard as a desktop knows it. It has no menu entry of its own: it shows
// itself as its game folder's Ships, whose application id it gives. Its own
// are its icon and its close button's picture.

#include <QIcon>
#include <QString>

namespace hullcard {

QString HullcardApplicationId();
QIcon HullcardIcon();       // a ship card: the window
QIcon CloseButtonPicture(); // a green cross: the close button

} // namespace hullcard

#pragma once

// A plain Qt window with the same widgets as Hullfinder's window when it has
// just started: the filter row (search, race, cloaking device, tech level,
// count, Compare), the table of the game's 105 hulls in 18 columns with a
// small picture beside each name, sorted by hull, the first row current,
// and beside it the card of hull 1 on black, with its picture, in the card's
// fonts and colours, at 1366 by 720. It shares no code with Hullfinder: the
// texts come from the demo generator's own tables, which the demo game's
// files were written from, the pictures are read with QPixmap, and every
// widget is made with plain Qt calls.

#include <QString>
#include <QWidget>

#include <memory>

namespace bench {

std::unique_ptr<QWidget> BareHullfinderWindow(const QString& bitmapDir);

} // namespace bench

#pragma once

// A plain Qt window with the same widget tree as Ships's window when it has
// just started (race 1 chosen, its first hull on the card): the same labels,
// lists, fonts, colours, sizes and texts, and the same three pictures. It
// reads no game file: the texts come from the demo generator's own tables,
// which is what the demo game's files were written from, and the pictures
// are read with QPixmap, as any Qt program would.

#include <QWidget>

#include <memory>

namespace bench {

std::unique_ptr<QWidget> BareShipsWindow(const QString& bitmapDir);

} // namespace bench

#pragma once

#include "shipcard/card_content.h"

#include <QImage>
#include <QMimeData>

#include <memory>

namespace shipcard {

// The card of a hull as one clipboard entry: as plain text (CardAsText), for
// an editor, as an HTML table (CardAsTable), for a spreadsheet, and as a PNG
// picture of the card as it is painted (`paintedCard`), for a chat program.
std::unique_ptr<QMimeData> CardMimeData(const CardContent& card, const QImage& paintedCard);

} // namespace shipcard

/*
 * Builds one clipboard entry: ClipboardData sets text and HTML, then the painted card joins them
 * as PNG.
 */
#include "shipcard/card_clipboard.h"

#include "shipcard/card_text.h"
#include "shipcard/cell_table.h"

#include <QBuffer>
#include <QMimeData>

namespace shipcard {

std::unique_ptr<QMimeData> CardMimeData(const CardContent& card, const QImage& paintedCard) {
    std::unique_ptr<QMimeData> data = ClipboardData(CardAsText(card), CardAsTable(card));
    QByteArray png;
    // Encodes into png in memory, so png must outlive it.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    paintedCard.save(&buffer, "PNG");
    data->setData(QStringLiteral("image/png"), png);
    return data;
}

} // namespace shipcard

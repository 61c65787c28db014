#pragma once

// What a person gets of a text the game files gave: the name a screen reader
// reads out, and the text as drawn. A label's text() is its string whatever
// it shows, so a name that reads as markup (<b>RAVEN</b>) drawn bold with its
// tags gone is only seen here: in the name read out (which drops the tags of
// a text shown as rich text) and in the pixels.

#include <QAccessible>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace shown {

// The name a screen reader is given for the widget.
inline QString ReadAloud(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face == nullptr ? QStringLiteral("(no accessible interface)")
                           : face->text(QAccessible::Name);
}

// The name a screen reader is given for the list's entry in `row`.
inline QString ReadAloud(QListWidget* list, int row) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
    QAccessibleInterface* entry = face == nullptr ? nullptr : face->child(row);
    return entry == nullptr ? QStringLiteral("(no accessible entry)")
                            : entry->text(QAccessible::Name);
}

// True when the label draws exactly the pixels it draws with its text taken
// as plain text.
inline bool DrawnAsPlainText(QLabel* label) {
    const QImage drawn = label->grab().toImage();
    const Qt::TextFormat format = label->textFormat();
    label->setTextFormat(Qt::PlainText);
    const QImage plain = label->grab().toImage();
    label->setTextFormat(format);
    return drawn == plain;
}

// The rightmost column of `picture` that holds a pixel other than its
// background (the pixel at the middle of its right edge), or -1: a cell
// painted at its width holds its text whole when its ink reaches as far as
// the same cell painted with room to spare.
inline int InkRight(const QImage& picture) {
    const QRgb background = picture.pixel(picture.width() - 1, picture.height() / 2);
    for (int x = picture.width() - 1; x >= 0; --x) {
        for (int y = 0; y < picture.height(); ++y) {
            if (picture.pixel(x, y) != background) {
                return x;
            }
        }
    }
    return -1;
}

// How far the ink of the list's entry in `row` reaches, from its first
// column that holds a pixel far from the entry's background (its commonest
// colour; the edges of a selected entry are a shade off it) to its last, in
// logical pixels; and how wide its text, blanks at the ends aside, is as
// plain text in the list's font. The two differ by the bearings of the first
// and the last letter, a pixel or two; tags left out or drawn bold change
// the width by far more.
inline int InkWidth(QListWidget* list, int row) {
    const QImage picture = list->viewport()->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    const QRect logical = list->visualItemRect(list->item(row));
    const QRect area = QRect(qRound(logical.left() * ratio), qRound(logical.top() * ratio),
                             qRound(logical.width() * ratio), qRound(logical.height() * ratio))
                           .intersected(picture.rect());
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[picture.pixel(x, y)];
        }
    }
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(background)) {
            background = it.key();
        }
    }
    const auto isInk = [background](QRgb pixel) {
        return std::max({std::abs(qRed(pixel) - qRed(background)),
                         std::abs(qGreen(pixel) - qGreen(background)),
                         std::abs(qBlue(pixel) - qBlue(background))}) > 96;
    };
    int first = -1;
    int last = -1;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (isInk(picture.pixel(x, y))) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return first < 0 ? 0 : qRound((last - first + 1) / ratio);
}

inline int PlainTextWidth(const QListWidget* list, int row) {
    return QFontMetrics(list->font()).horizontalAdvance(list->item(row)->text().trimmed());
}

} // namespace shown

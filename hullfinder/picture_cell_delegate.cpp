/*
 * Draws a cell in two steps: the style paints all of it but the decoration, then the model's
 * pixmap goes straight on top, placed by hand and mirrored for right-to-left layouts.
 */
#include "hullfinder/picture_cell_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

namespace hullfinder {

void PictureCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    // The cell without its picture: background, selection, text, focus frame.
    opt.features &= ~QStyleOptionViewItem::HasDecoration;
    // initStyleOption filled the icon from the decoration role too, so it is emptied along with
    // the flag.
    opt.icon = QIcon();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    const QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>();
    if (picture.isNull()) {
        return;
    }
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    // Logical size: 40 pixels at ratio 2 count as 20, which in a 30-high cell start 5 below its
    // top.
    const QSize size = picture.deviceIndependentSize().toSize();
    const QRect start(opt.rect.left() + margin,
                      opt.rect.top() + (opt.rect.height() - size.height()) / 2, size.width(),
                      size.height());
    painter->save();
    painter->setClipRect(opt.rect);
    painter->drawPixmap(QStyle::visualRect(opt.direction, opt.rect, start), picture);
    painter->restore();
}

} // namespace hullfinder

/*
 * Paints table cells with each text cut and laid out once, then drawn again from store.
 * PaintCellsOf installs the delegate; paint draws the grid lines, takes their pixel off the cell,
 * and passes the rest to paintContent, or to the stock delegate for a cell with a check box.
 * paintContent gets its text from KeptTexts, the one state that outlives a paint, which holds
 * texts of a single font at a time. CellRoomOf gives column widths from the same margins, so it
 * and paintContent must change together.
 */
#include "hullfinder/kept_text_delegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTableView>

namespace hullfinder {

namespace {

// As the common style lays out a cell: a margin on each side of the picture
// and of the text.
int CellMargin(const QStyle& style, const QWidget* widget) {
    return style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

} // namespace

// With a style margin of 2, CellMargin gives 3: the text needs 7 pixels beside it and a picture 40
// wide takes 46. A text of 148 then fits whole in a cell of 201.
CellRoom CellRoomOf(const QStyle& style, const QWidget* widget, int pictureWidth) {
    const int margin = CellMargin(style, widget);
    return {2 * margin + 1, pictureWidth + 2 * margin};
}

// The reference points into the hash, so it holds only until the next call, which may insert or
// clear.
const QStaticText& KeptTexts::laidOut(const QString& text, const QFont& font, int width,
                                      Qt::TextElideMode mode) {
    // The key leaves out the font, so a new font must empty the store. Cells that alternate
    // between two fonts would empty it at each change.
    if (font != font_) {
        texts_.clear();
        font_ = font;
    }
    // The width and the mode in one number: widths are far below 2^28.
    const std::pair<QString, int> key(text, width * 4 + static_cast<int>(mode));
    // The mode runs from 0 to 3, so width 100 with Qt::ElideRight (1) makes the key 401, and no
    // other pair gives that number.
    const auto found = texts_.constFind(key);
    if (found != texts_.constEnd()) {
        return *found;
    }
    // Checked before the insert, so the store never grows past kMostKept: the text after the
    // 8192nd starts it again from one.
    if (texts_.size() >= kMostKept) {
        texts_.clear();
    }
    QStaticText laid(QFontMetrics(font).elidedText(text, mode, width));
    // Left to itself, QStaticText guesses the format, and a text that looks like markup would be
    // drawn as rich text.
    laid.setTextFormat(Qt::PlainText);
    laid.setPerformanceHint(QStaticText::AggressiveCaching);
    // Lays the text out now, in the font paintContent sets on the painter; drawn in another font
    // it would be laid out again.
    laid.prepare(QTransform(), font);
    return *texts_.insert(key, laid);
}

KeptTextDelegate* KeptTextDelegate::PaintCellsOf(QTableView* table) {
    auto* delegate = new KeptTextDelegate(table);
    // The view does not take ownership of a delegate, hence the table as its parent.
    table->setItemDelegate(delegate);
    table->setShowGrid(false);
    return delegate;
}

void KeptTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    // As the table paints its grid: a line of one pixel after the cell in
    // the reading direction and one under it, in the style's grid colour.
    const QColor grid = QColor::fromRgba(
        static_cast<QRgb>(style->styleHint(QStyle::SH_Table_GridLineColor, &option, widget)));
    const QRect cell = option.rect;
    // In a cell 100 wide starting at 0 the line falls on pixel 99, or on pixel 0 when reading
    // right to left.
    const QRect after = QStyle::visualRect(option.direction, cell,
                                           QRect(cell.right(), cell.top(), 1, cell.height()));
    painter->fillRect(after, grid);
    painter->fillRect(QRect(cell.left(), cell.bottom(), cell.width(), 1), grid);

    QStyleOptionViewItem opt = option;
    opt.rect = QStyle::visualRect(option.direction, cell, cell.adjusted(0, 0, -1, -1));
    initStyleOption(&opt, index);
    if ((opt.features & QStyleOptionViewItem::HasCheckIndicator) != 0 ||
        opt.text.contains(QLatin1Char('\n'))) {
        // Starts from the option as it came, because the stock paint fills in the model's data
        // itself; only the smaller rectangle is carried over.
        QStyleOptionViewItem inner = option;
        inner.rect = opt.rect;
        QStyledItemDelegate::paint(painter, inner, index);
        return;
    }
    paintContent(painter, opt);
}

void KeptTextDelegate::paintContent(QPainter* painter, QStyleOptionViewItem& opt) const {
    const QWidget* widget = opt.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    painter->save();
    // The picture first in the reading direction (CellRoomOf).
    const int margin = CellMargin(*style, widget);
    // Cut to the cell only where the picture could pass its edges (a column
    // narrowed below it): the texts are cut to fit already, and the clip was
    // a thirtieth of a keystroke's instructions (callgrind).
    if ((opt.features & QStyleOptionViewItem::HasDecoration) != 0 &&
        (opt.decorationSize.width() + 2 * margin > opt.rect.width() ||
         opt.decorationSize.height() > opt.rect.height())) {
        painter->setClipRect(opt.rect);
    }
    // The background goes first, since picture, text and focus frame are drawn over it.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);

    QRect textArea = opt.rect.adjusted(margin, 0, -margin, 0);
    const bool selected = (opt.state & QStyle::State_Selected) != 0;
    const bool enabled = (opt.state & QStyle::State_Enabled) != 0;
    if ((opt.features & QStyleOptionViewItem::HasDecoration) != 0) {
        // With margin 3, a picture 40 wide and a rectangle of 200, the text starts at 49 and has
        // 148 pixels, which leaves 3 on either side of it.
        const int pictureWidth = opt.decorationSize.width() + 2 * margin;
        const QRect pictureArea = QStyle::visualRect(
            opt.direction, opt.rect,
            QRect(opt.rect.left(), opt.rect.top(), pictureWidth, opt.rect.height()));
        textArea = QStyle::visualRect(opt.direction, opt.rect,
                                      QRect(opt.rect.left() + pictureWidth + margin, opt.rect.top(),
                                            opt.rect.width() - pictureWidth - 2 * margin,
                                            opt.rect.height()));
        const QIcon::Mode mode =
            !enabled ? QIcon::Disabled : (selected ? QIcon::Selected : QIcon::Normal);
        opt.icon.paint(painter, pictureArea, opt.decorationAlignment, mode,
                       (opt.state & QStyle::State_Open) != 0 ? QIcon::On : QIcon::Off);
    }
    // In a column narrower than picture and margins the width is zero or less; skipping it keeps
    // such widths out of the key.
    if (!opt.text.isEmpty() && textArea.width() > 0) {
        QPalette::ColorGroup group = enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && (opt.state & QStyle::State_Active) == 0) {
            group = QPalette::Inactive;
        }
        painter->setPen(
            opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(opt.font);
        const QStaticText& text =
            texts_.laidOut(opt.text, opt.font, textArea.width(), opt.textElideMode);
        // The text was cut to the area's width, so aligning it only shares out the room left over;
        // alignedRect mirrors left and right for right-to-left reading.
        const QRect placed = QStyle::alignedRect(opt.direction, opt.displayAlignment,
                                                 text.size().toSize(), textArea);
        painter->drawStaticText(placed.topLeft(), text);
    }
    if ((opt.state & QStyle::State_HasFocus) != 0) {
        QStyleOptionFocusRect focus;
        // Copies just the part the two option types share, such as state, direction and palette.
        focus.QStyleOption::operator=(opt);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &opt, widget);
        // Some styles draw the focus frame only when the state says the focus came by keyboard.
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor =
            opt.palette.color(enabled ? QPalette::Normal : QPalette::Disabled,
                              selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}

} // namespace hullfinder

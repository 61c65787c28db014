#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>
#include <QStyledItemDelegate>

class QStyle;
class QTableView;
class QWidget;

#include <utility>

namespace hullfinder {

// The room a cell of the delegate takes beside its text, in pixels, as the
// common style lays a cell out: a margin on each side of the text and of the
// picture (the style's focus frame margin and one more), and the grid line
// after the cell. A column as wide as its text and this shows the text whole.
struct CellRoom {
    int besideText = 0; // the text's two margins and the grid line
    int picture = 0;    // a picture and its two margins, before the text
};
CellRoom CellRoomOf(const QStyle& style, const QWidget* widget, int pictureWidth);

// Each cell's text, cut to a width with an ellipsis and laid out once, kept
// for the next paint: a table repainted after a keystroke, a sort or a
// selection lays out only the texts it has not shown at that width before.
// The stock delegate lays out and cuts every cell's text on every paint,
// which was most of a filter keystroke (docs/benchmarks.md).
class KeptTexts {
public:
    // The largest number of texts kept; past it they are all forgotten and
    // laid out again as they are painted (10,000 rows of 18 columns would
    // otherwise keep every text of every row ever shown).
    static constexpr int kMostKept = 8192;

    // `text` in `font`, cut with `mode` to fit `width` pixels, laid out.
    const QStaticText& laidOut(const QString& text, const QFont& font, int width,
                               Qt::TextElideMode mode);

    int size() const { return static_cast<int>(texts_.size()); }

private:
    QFont font_;
    QHash<std::pair<QString, int>, QStaticText> texts_;
};

// Paints a table's cells as the stock delegate and the table lay them out
// (background and selection by the style, the picture on the left, the text
// in the colours of the palette, aligned as the model says, the focus frame,
// the grid line after and under each cell), with the texts kept laid out
// between paints. The grid is painted with each cell, as filled rectangles:
// the table's own grid lines took a sixth of a repaint (callgrind). A cell
// with a check box, or a text of several lines, is left to the stock
// delegate, within the same grid.
class KeptTextDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // Paints the cells of `table`, whose own grid it turns off to paint it
    // itself; owned by the table.
    static KeptTextDelegate* PaintCellsOf(QTableView* table);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paintContent(QPainter* painter, QStyleOptionViewItem& opt) const;

    mutable KeptTexts texts_;
};

} // namespace hullfinder

/*
 * Shows several hulls side by side in a table, one column for each hull, with a row of pictures
 * above the compared rows. showComparison keeps a copy of the comparison, fills and measures the
 * table, hides rows according to the switch and then sizes the window. The switch and the copy
 * shortcut later work from that copy, so what is copied follows the switch too. Row r of the
 * comparison is row r + 1 of the table throughout, because of the pictures.
 */
#include "hullfinder/compare_window.h"

#include "formkit/contrast.h"
#include "formkit/failure.h"
#include "formkit/whole_text.h"
#include "hullfinder/short_header.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace hullfinder {

namespace {

QString MarkName(Mark mark) {
    switch (mark) {
    case Mark::Highest:
        return QStringLiteral("highest");
    case Mark::Lowest:
        return QStringLiteral("lowest");
    case Mark::None:
        break;
    }
    return {};
}

} // namespace

QColor MarkColour(Mark mark, const QColor& background) {
    // Told apart by their signs and weight as well: these on a light table,
    // lighter shades of them on a dark one.
    return formkit::ReadableOn(QColor(MarkColourName(mark)), background);
}

CompareWindow::CompareWindow(PictureLoader loadPicture, QWidget* parent)
    // A dialog of the main window: window managers keep it over that window
    // (its transient on X11) rather than anywhere.
    : QWidget(parent, Qt::Dialog), loadPicture_(std::move(loadPicture)) {
    setObjectName(QStringLiteral("compare"));
    setWindowTitle(QStringLiteral("Compare"));
    // The window is the parent of its widgets and shortcuts and deletes them with itself; the
    // member pointers own nothing.
    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("comparison"));
    table_->setAccessibleName(QStringLiteral("Comparison"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(table_);
    legend_ = new QLabel(
        QStringLiteral("\u25b2 the highest of a row, \u25bc the lowest (every hull that has "
                       "it); highest and lowest, not best and worst."),
        this);
    legend_->setObjectName(QStringLiteral("legend"));
    legend_->setAccessibleName(QStringLiteral("Marks"));
    legend_->setWordWrap(true);
    onlyDiffering_ = new formkit::WholeCheckBox(QStringLiteral("Only rows that &differ"), this);
    onlyDiffering_->setObjectName(QStringLiteral("onlyDiffering"));
    onlyDiffering_->setAccessibleName(QStringLiteral("Only rows that differ"));
    // Hullfinder outlives a failure in any of its handlers (formkit/failure.h).
    connect(onlyDiffering_, &QCheckBox::toggled, this,
            [this] { formkit::RunKeepingOn([this] { showDifferingRows(); }); });
    auto* below = new QHBoxLayout;
    below->addWidget(legend_, 1);
    below->addWidget(onlyDiffering_);
    layout->addLayout(below);
    // A shortcut belonging to the window, so it works whichever of its widgets has the focus.
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this,
            [this] { formkit::RunKeepingOn([this] { copyToClipboard(); }); });
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

// Can be called again with another comparison, which replaces the one on show. It reads one
// picture entry for each name, so `pictures` must be at least as long as `names`.
void CompareWindow::showComparison(const Comparison& comparison) {
    // Kept because showDifferingRows and copyToClipboard need the rows after the caller's
    // comparison may be gone.
    comparison_ = comparison;
    const int columns = static_cast<int>(comparison.names.size());
    // Clearing removes the items and the headings but keeps the table's size, so the counts are
    // set next. They must be right before the headings go in, as labels beyond the count are
    // dropped.
    table_->clear();
    table_->setColumnCount(columns);
    // The first row holds the pictures.
    table_->setRowCount(static_cast<int>(comparison.rows.size()) + 1);
    const QColor background = table_->palette().color(QPalette::Base);
    QStringList rowHeadings{QStringLiteral("Picture")};
    for (const ComparedRow& row : comparison.rows) {
        rowHeadings << row.heading;
    }
    table_->setVerticalHeaderLabels(rowHeadings);
    QStringList columnHeadings;
    for (int column = 0; column < columns; ++column) {
        columnHeadings << comparison.names[static_cast<std::size_t>(column)];
        auto* picture = new QTableWidgetItem;
        const QPixmap full =
            loadPicture_ ? loadPicture_(comparison.pictures[static_cast<std::size_t>(column)])
                         : QPixmap();
        // Without a loader or a picture the cell stays blank but still gets its accessible text.
        // Pictures taller than kPictureHeight are scaled down in proportion; smaller ones are not
        // enlarged.
        if (!full.isNull()) {
            picture->setData(Qt::DecorationRole,
                             full.deviceIndependentSize().height() > kPictureHeight
                                 ? full.scaledToHeight(kPictureHeight, Qt::SmoothTransformation)
                                 : full);
        }
        picture->setData(Qt::AccessibleTextRole,
                         QStringLiteral("Picture of ") + columnHeadings.last());
        // The table takes ownership of the item, as it does of the cells' items below.
        table_->setItem(0, column, picture);
    }
    table_->setHorizontalHeaderLabels(columnHeadings);
    table_->setIconSize(QSize(kPictureHeight * 2, kPictureHeight));
    for (std::size_t r = 0; r < comparison.rows.size(); ++r) {
        const ComparedRow& row = comparison.rows[r];
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            const ComparedCell& cell = row.cells[c];
            auto* item = new QTableWidgetItem(MarkedText(cell));
            if (row.isFigure) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            // An unmarked cell keeps the table's own font and colour and gets no description, so a
            // screen reader adds a word only for the highest and the lowest.
            if (cell.mark != Mark::None) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setForeground(MarkColour(cell.mark, background));
                item->setData(Qt::AccessibleDescriptionRole, MarkName(cell.mark));
            }
            table_->setItem(static_cast<int>(r) + 1, static_cast<int>(c), item);
        }
    }
    // The order from here matters: columns are measured once every item is in place, rows after
    // the columns because wrapping depends on their width, and the window last.
    table_->resizeColumnsToContents();
    // Cells wrap within 220 pixels; the hull's name heading cannot, and is
    // given the width it takes whole in bold, as the style draws the
    // heading of the current cell's column.
    const QHeaderView* header = table_->horizontalHeader();
    QFont bold = header->font();
    bold.setBold(true);
    const QFontMetrics headingFont(bold);
    const int headingMargins = HeadingWidth(*header, QString());
    for (int column = 0; column < columns; ++column) {
        // A column whose contents take 90 pixels becomes 120 wide and one of 400 becomes 220, but
        // a name that needs 260 in bold with its margins makes the column 260.
        table_->setColumnWidth(column, std::max(std::clamp(table_->columnWidth(column), 120, 220),
                                                headingMargins + headingFont.horizontalAdvance(
                                                                     columnHeadings[column])));
    }
    table_->resizeRowsToContents();
    // Comes after the rows are fitted to their contents, which would otherwise overwrite this
    // height.
    table_->setRowHeight(0, kPictureHeight + 8);
    // Runs before the window is sized, because a hidden row measures 0 and the window then fits
    // the rows on show. Using the switch later hides or shows rows without resizing the window.
    showDifferingRows();
    fitToTable();
}

void CompareWindow::showDifferingRows() {
    const bool only = onlyDiffering_->isChecked();
    for (std::size_t r = 0; r < comparison_.rows.size(); ++r) {
        // The picture row is not touched here, so it stays on show even when no row differs.
        table_->setRowHidden(static_cast<int>(r) + 1, only && !Differs(comparison_.rows[r]));
    }
    // The first row on show below the pictures is current.
    for (int row = 1; row < table_->rowCount(); ++row) {
        if (!table_->isRowHidden(row) && table_->columnCount() > 0) {
            // Moves the current cell off a row that may just have been hidden. If no row is left
            // below the pictures, the current cell is not changed.
            table_->setCurrentCell(row, 0);
            break;
        }
    }
}

// Adds up the headings, the cells, the frame, the line beneath and the margins, limits the sum to
// the screen and then places the window. It relies on column widths and row heights being final.
void CompareWindow::fitToTable() {
    // As large as the whole table, when the screen has room.
    int width = table_->verticalHeader()->sizeHint().width() + 2 * table_->frameWidth();
    for (int column = 0; column < table_->columnCount(); ++column) {
        width += table_->columnWidth(column);
    }
    int height = table_->horizontalHeader()->sizeHint().height() + 2 * table_->frameWidth();
    for (int row = 0; row < table_->rowCount(); ++row) {
        height += table_->rowHeight(row);
    }
    // The legend and the switch beneath.
    height += layout()->spacing() +
              std::max(legend_->sizeHint().height(), onlyDiffering_->sizeHint().height());
    const QMargins margins = layout()->contentsMargins();
    const QSize wanted(width + margins.left() + margins.right() + 4,
                       height + margins.top() + margins.bottom() + 4);
    const QScreen* screen =
        this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    // Width and height are limited separately; a table that is cut short scrolls.
    resize(wanted.boundedTo(available.size()));
    // Over the middle of the main window, within the screen (where the
    // platform lets a program place its windows: not on Wayland).
    if (const QWidget* main = parentWidget(); main != nullptr && main->isVisible()) {
        QRect placed(QPoint(0, 0), size());
        // QRect's right edge is its last pixel, hence the + 1: on a screen from 0 to 1919, a
        // window 800 wide may start at 1120 at most. The std::max keeps the upper bound from
        // falling below the lower one, as std::clamp requires.
        placed.moveCenter(main->frameGeometry().center());
        placed.moveLeft(
            std::clamp(placed.left(), available.left(),
                       std::max(available.left(), available.right() - placed.width() + 1)));
        placed.moveTop(
            std::clamp(placed.top(), available.top(),
                       std::max(available.top(), available.bottom() - placed.height() + 1)));
        move(placed.topLeft());
    }
}

void CompareWindow::copyToClipboard() const {
    // The clipboard takes ownership of the data, so the smart pointer has to let go of it. The
    // state of the switch is passed along, so the copied table can leave out the same rows as the
    // window.
    QGuiApplication::clipboard()->setMimeData(
        shipcard::TableClipboardData(ComparisonTable(comparison_, onlyDiffering_->isChecked()))
            .release());
}

} // namespace hullfinder

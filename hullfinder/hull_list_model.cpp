/*
 * Presents the cards to Qt's views as a read-only table, a row being an index into cards_ and a
 * column a place in TableColumns. setCards replaces the cards and everything derived from them in
 * one model reset. Search texts are folded there and then, while sort values and small pictures
 * are made when first asked for and kept. Those two caches are filled from const methods without a
 * lock, so calls belong on one thread.
 */
#include "hullfinder/hull_list_model.h"

#include "hullfinder/short_header.h"

#include "formkit/plain_tool_tip.h"

#include <algorithm>

namespace hullfinder {

HullListModel::HullListModel(PictureLoader loadPicture, QObject* parent)
    : QAbstractTableModel(parent), loadPicture_(std::move(loadPicture)) {}

void HullListModel::setCards(std::vector<shipcard::CardContent> cards) {
    // The cards and their caches change together between the two reset calls, so a view or proxy
    // asking again after the reset finds them in step.
    beginResetModel();
    cards_ = std::move(cards);
    searchTexts_.clear();
    searchTexts_.reserve(cards_.size());
    for (const shipcard::CardContent& card : cards_) {
        searchTexts_.push_back(SearchTextsOf(card));
    }
    // One empty list per column: sortValueAt takes an empty list to mean not made yet, and needs
    // the outer size to match the columns.
    sortValues_.assign(TableColumns().size(), {});
    // The pictures are kept by number alone, so old ones would otherwise appear beside new cards
    // that use the same numbers.
    thumbnails_.clear();
    endResetModel();
}

const shipcard::CardContent& HullListModel::cardAt(int row) const {
    return cards_.at(static_cast<std::size_t>(row));
}

const SearchTexts& HullListModel::searchTextsAt(int row) const {
    return searchTexts_.at(static_cast<std::size_t>(row));
}

// Walks the cards from the front, so the first one wins should a hull number occur twice.
int HullListModel::rowOfHull(int hull) const {
    const auto found =
        std::find_if(cards_.begin(), cards_.end(),
                     [hull](const shipcard::CardContent& card) { return card.hull == hull; });
    return found == cards_.end() ? -1 : static_cast<int>(found - cards_.begin());
}

const QVariant& HullListModel::sortValueAt(int row, int column) const {
    std::vector<QVariant>& values = sortValues_.at(static_cast<std::size_t>(column));
    // The whole column is filled on the first request, in row order, so later comparisons only
    // index into it. The reference returned holds until the next setCards.
    if (values.empty()) {
        values.reserve(cards_.size());
        for (const shipcard::CardContent& card : cards_) {
            values.push_back(SortValue(card, ColumnAt(column)));
        }
    }
    return values.at(static_cast<std::size_t>(row));
}

int HullListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells in a table have no children.
    return parent.isValid() ? 0 : static_cast<int>(cards_.size());
}

int HullListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(TableColumns().size());
}

QVariant HullListModel::data(const QModelIndex& index, int role) const {
    // Tested before cardAt and ColumnAt, which throw on an index out of range.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const shipcard::CardContent& card = cardAt(index.row());
    const ColumnId column = ColumnAt(index.column());
    switch (role) {
    case Qt::AccessibleTextRole:
        // An empty cell reads as silence: screen readers hear "no" for a
        // hull without a cloaking device.
        if (column == ColumnId::Cloak && !card.cloak) {
            return QStringLiteral("no");
        }
        return CellText(card, column);
    case Qt::DisplayRole:
        return CellText(card, column);
    case Qt::ToolTipRole:
        // The long texts open narrower than they are: whole in their tool
        // tips, as written (a name is never read as markup).
        if (!shipcard::Describe(column).isLongText) {
            return {};
        }
        return formkit::PlainToolTip(CellText(card, column));
    case kSortRole:
        return sortValueAt(index.row(), index.column());
    case kHullRole:
        return static_cast<int>(card.hull);
    case Qt::DecorationRole:
        if (column == ColumnId::Name) {
            const QPixmap picture = thumbnail(card.picture);
            return picture.isNull() ? QVariant() : QVariant(picture);
        }
        return {};
    case Qt::TextAlignmentRole:
        if (shipcard::Describe(column).isNumber) {
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        }
        return {};
    default:
        return {};
    }
}

QVariant HullListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical && section >= 0 && section < rowCount() &&
        (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)) {
        // The rows' headings, which screen readers announce a row by (the
        // table shows none): the hull's name rather than a row number.
        return CellText(cardAt(section), ColumnId::Name);
    }
    // Beyond this test the section is a valid column for ColumnAt; whatever is not goes to Qt's
    // own answer.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const ColumnId column = ColumnAt(section);
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole || role == Qt::ToolTipRole) {
        return Heading(column);
    }
    if (role == ShortHeader::kShortHeadingRole) {
        return ShortHeading(column);
    }
    return {};
}

QPixmap HullListModel::thumbnail(std::int16_t picture) const {
    const auto found = thumbnails_.find(picture);
    // A null picture is kept as well, so a number that gave none is not loaded again until
    // setCards.
    if (found != thumbnails_.end()) {
        return found->second;
    }
    // Without a loader every picture is null, and the names stand alone.
    QPixmap full = loadPicture_ ? loadPicture_(picture) : QPixmap();
    // The loader may give it drawn at the screen's pixel ratio already.
    QPixmap small = full.isNull() || full.deviceIndependentSize().height() <= kThumbnailHeight
                        ? full
                        : full.scaledToHeight(kThumbnailHeight, Qt::SmoothTransformation);
    thumbnails_.emplace(picture, small);
    return small;
}

} // namespace hullfinder

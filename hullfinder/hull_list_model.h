#pragma once

#include "hullfinder/hull_columns.h"
#include "hullfinder/hull_filter.h"
#include "hullfinder/picture_shelf.h"
#include "shipcard/card_content.h"

#include <QAbstractTableModel>
#include <QPixmap>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace hullfinder {

// Every hull's card, one row each in the file's order, one column per
// column of TableColumns. The small picture beside a name is decoded the first time a view
// asks for it (a row that comes into view), once per picture number.
class HullListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kSortRole = Qt::UserRole;     // SortValue
    static constexpr int kHullRole = Qt::UserRole + 1; // the hull number

    // The height of the pictures beside the names, in pixels.
    static constexpr int kThumbnailHeight = kSmallPictureHeight;

    explicit HullListModel(PictureLoader loadPicture, QObject* parent = nullptr);

    // Shows other cards, forgetting every picture decoded so far.
    void setCards(std::vector<shipcard::CardContent> cards);
    const std::vector<shipcard::CardContent>& cards() const { return cards_; }
    const shipcard::CardContent& cardAt(int row) const;
    // The card's texts as the search compares them, folded when the cards came.
    const SearchTexts& searchTextsAt(int row) const;
    // The row of a hull number, or -1.
    int rowOfHull(int hull) const;
    // What the cell sorts by (SortValue), as data(kSortRole) gives it.
    const QVariant& sortValueAt(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QPixmap thumbnail(std::int16_t picture) const;

    PictureLoader loadPicture_;
    std::vector<shipcard::CardContent> cards_;
    std::vector<SearchTexts> searchTexts_; // one per card
    // Each column's sort values, one per card, made the first time the column
    // is sorted by: a comparison then folds no text. Sorting 10,000 rows by
    // name folded some 280,000 names, one per side of each comparison.
    mutable std::vector<std::vector<QVariant>> sortValues_;
    mutable std::map<std::int16_t, QPixmap> thumbnails_;
};

} // namespace hullfinder

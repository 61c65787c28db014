#pragma once

#include "hullfinder/comparison.h"
#include "hullfinder/picture_shelf.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QTableWidget;

namespace hullfinder {

// The colour of a mark on a cell of `background`: dark green for the highest
// and dark red for the lowest, in shades that read on any background.
QColor MarkColour(Mark mark, const QColor& background);

// The window titled "Compare": one column per chosen hull (its picture
// above), one row per line of the comparison, the highest and lowest values
// of each figure marked by a sign, bold type and colour, told in a legend
// beneath. "Only rows that differ" (Alt+D) hides the rows where every hull
// shows the same. Ctrl+C copies the rows on show as tab-separated text and
// as an HTML table (ComparisonTable).
class CompareWindow : public QWidget {
    Q_OBJECT

public:
    // The height of the hulls' pictures above their columns: higher ones are
    // scaled down to it.
    static constexpr int kPictureHeight = 64;

    explicit CompareWindow(PictureLoader loadPicture, QWidget* parent = nullptr);

    void showComparison(const Comparison& comparison);
    const Comparison& comparison() const { return comparison_; }
    QTableWidget* table() const { return table_; }
    QCheckBox* onlyDiffering() const { return onlyDiffering_; }
    QLabel* legend() const { return legend_; }

    void copyToClipboard() const;

private:
    void fitToTable();
    void showDifferingRows();

    PictureLoader loadPicture_;
    Comparison comparison_;
    QTableWidget* table_ = nullptr;
    QCheckBox* onlyDiffering_ = nullptr;
    QLabel* legend_ = nullptr;
};

} // namespace hullfinder

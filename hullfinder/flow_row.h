#pragma once

// A row of controls that wraps onto further lines rather than squeezing
// them: each control keeps its preferred width, so no label or check box is
// ever cut, however narrow the window or large the font.

#include <QLayout>
#include <QList>
#include <QRect>
#include <QSize>

#include <vector>

namespace hullfinder {

// What the row knows of one of its items.
struct FlowItem {
    QSize size;          // its preferred size
    bool widens = false; // takes what its line leaves over
};

// Where each item stands in a row `width` wide: left to right at their
// preferred widths, `spacing` apart, a new line where the next would pass
// the right edge (an item wider than the row has a line of its own, cut at
// the edge). What a line leaves over goes, in equal parts, to its items that
// widen; each line is as high as its highest item, and the items stand in
// its middle.
std::vector<QRect> FlowPlaces(const std::vector<FlowItem>& items, int width, int spacing);

// The height those places take, the spacing between lines included.
int FlowHeight(const std::vector<FlowItem>& items, int width, int spacing);

class FlowRow : public QLayout {
    Q_OBJECT

public:
    explicit FlowRow(QWidget* parent = nullptr);
    ~FlowRow() override;
    FlowRow(const FlowRow&) = delete;
    FlowRow& operator=(const FlowRow&) = delete;

    // A nested layout stays together on one line (a label and its field).
    void addLayout(QLayout* layout);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    std::vector<FlowItem> flowItems() const;

    QList<QLayoutItem*> items_;
};

} // namespace hullfinder

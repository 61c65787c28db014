/*
 * Lays out items from left to right and wraps them onto new lines, in two layers. Free functions
 * work out the rectangles from sizes alone, and FlowRow feeds them its visible items and applies
 * the result. The height asked for a width and the final placement both go through FlowPlaces, so
 * they agree on where the lines break.
 */
#include "hullfinder/flow_row.h"

#include <QWidget>

#include <algorithm>

namespace hullfinder {

namespace {

// The first item of each line, and one past the last item at the end.
std::vector<std::size_t> LineStarts(const std::vector<FlowItem>& items, int width, int spacing) {
    std::vector<std::size_t> starts{0};
    int x = 0;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const int itemWidth = items[index].size.width();
        // The first item of a line is never wrapped, or an item wider than the row would leave an
        // empty line before it. Widths 50, 60 and 40 with spacing 10 in a row of 120 fill the
        // first line exactly with two items, and the third starts a new one: starts is 0, 2, 3.
        if (index > starts.back() && x + spacing + itemWidth > width) {
            starts.push_back(index);
            x = itemWidth;
        } else {
            x += (index > starts.back() ? spacing : 0) + itemWidth;
        }
    }
    starts.push_back(items.size());
    return starts;
}

} // namespace

std::vector<QRect> FlowPlaces(const std::vector<FlowItem>& items, int width, int spacing) {
    std::vector<QRect> places;
    if (items.empty()) {
        return places;
    }
    const std::vector<std::size_t> starts = LineStarts(items, width, spacing);
    int y = 0;
    for (std::size_t line = 0; line + 1 < starts.size(); ++line) {
        const std::size_t first = starts[line];
        const std::size_t end = starts[line + 1];
        int used = 0;
        int height = 0;
        int widening = 0;
        for (std::size_t index = first; index < end; ++index) {
            used += items[index].size.width() + (index > first ? spacing : 0);
            height = std::max(height, items[index].size.height());
            widening += items[index].widens ? 1 : 0;
        }
        // An item wider than the row would make this negative and shrink the items that widen.
        const int spare = std::max(0, width - used);
        int given = 0; // of the spare width, to the widening items before
        int x = 0;
        int widened = 0;
        for (std::size_t index = first; index < end; ++index) {
            int itemWidth = items[index].size.width();
            if (items[index].widens) {
                ++widened;
                // Each share is the running total less what was given before, so rounding loses no
                // pixel: a spare 10 among three items gives 3, 3 and 4. The divisor is at least 1
                // here, as this item was counted in it.
                const int share = spare * widened / widening - given;
                given += share;
                itemWidth += share;
            }
            const int itemHeight = items[index].size.height();
            places.emplace_back(x, y + (height - itemHeight) / 2, itemWidth, itemHeight);
            x += itemWidth + spacing;
        }
        y += height + spacing;
    }
    return places;
}

int FlowHeight(const std::vector<FlowItem>& items, int width, int spacing) {
    int bottom = 0;
    for (const QRect& place : FlowPlaces(items, width, spacing)) {
        // QRect::bottom() is the last row inside the rectangle, one less than top plus height.
        bottom = std::max(bottom, place.bottom() + 1);
    }
    return bottom;
}

FlowRow::FlowRow(QWidget* parent) : QLayout(parent) {}

FlowRow::~FlowRow() {
    // The layout owns its items. takeAt returns null once the list is empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void FlowRow::addLayout(QLayout* layout) {
    // Makes this layout the parent of the nested one; addItem alone only puts it in the list.
    addChildLayout(layout);
    addItem(layout);
}

void FlowRow::addItem(QLayoutItem* item) {
    items_.append(item);
    invalidate();
}

int FlowRow::count() const {
    return static_cast<int>(items_.size());
}

QLayoutItem* FlowRow::itemAt(int index) const {
    // Gives null for an index out of range, which is how callers of a QLayout find the end.
    return items_.value(index);
}

QLayoutItem* FlowRow::takeAt(int index) {
    if (index < 0 || index >= items_.size()) {
        return nullptr;
    }
    QLayoutItem* item = items_.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations FlowRow::expandingDirections() const {
    return Qt::Horizontal;
}

bool FlowRow::hasHeightForWidth() const {
    return true;
}

int FlowRow::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    // Lines break within the margins, so these come off the width first and are added to the
    // height afterwards.
    return FlowHeight(flowItems(), width - margins.left() - margins.right(), spacing()) +
           margins.top() + margins.bottom();
}

QSize FlowRow::minimumSize() const {
    // As narrow as the widest item; as high as the items on one line.
    QSize least;
    for (const FlowItem& item : flowItems()) {
        // Width and height grow separately: 80 by 20 and 50 by 30 give 80 by 30.
        least = least.expandedTo(item.size);
    }
    const QMargins margins = contentsMargins();
    return least + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowRow::sizeHint() const {
    int width = 0;
    int height = 0;
    for (const FlowItem& item : flowItems()) {
        // The preferred size puts all visible items on one line, with spacing before each but the
        // first.
        width += item.size.width() + (width > 0 ? spacing() : 0);
        height = std::max(height, item.size.height());
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void FlowRow::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const QRect inside = rect.marginsRemoved(contentsMargins());
    const std::vector<QRect> places = FlowPlaces(flowItems(), inside.width(), spacing());
    std::size_t place = 0;
    for (QLayoutItem* item : items_) {
        // Must skip the same items as flowItems does, since places has no entry for a hidden one;
        // otherwise later items would take the wrong rectangles.
        if (item->isEmpty()) {
            continue;
        }
        item->setGeometry(places[place++].translated(inside.topLeft()));
    }
}

// The items on show, each at its preferred size (never under its least).
std::vector<FlowItem> FlowRow::flowItems() const {
    std::vector<FlowItem> items;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty()) {
            continue;
        }
        FlowItem flow;
        flow.size = item->sizeHint().expandedTo(item->minimumSize());
        flow.widens = (item->expandingDirections() & Qt::Horizontal) != 0;
        items.push_back(flow);
    }
    return items;
}

} // namespace hullfinder

/*
 * Paints table headings in their short form and turns Shift+click into a request for a second sort
 * key. Measuring and painting both take their text from paintedHeading, so the mark counts in the
 * size as well. Press, double click and release share shiftPressed_, which keeps the base class
 * out of a Shift+click from start to end. The click only emits secondKeyClicked; the mark changes
 * when setSecondKey is called.
 */
#include "hullfinder/short_header.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

namespace hullfinder {

ShortHeader::ShortHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setSortIndicatorShown(true);
    setHighlightSections(true);
}

QString ShortHeader::shortHeading(int logicalIndex) const {
    if (model() == nullptr) {
        return {};
    }
    const QVariant heading = model()->headerData(logicalIndex, orientation(), kShortHeadingRole);
    // A model that gives nothing for the short role has its ordinary heading painted.
    return heading.isValid() ? heading.toString()
                             : model()->headerData(logicalIndex, orientation()).toString();
}

QSize ShortHeader::sectionSizeFromContents(int logicalIndex) const {
    QStyleOptionHeaderV2 option;
    initStyleOption(&option);
    option.section = logicalIndex;
    option.text = paintedHeading(logicalIndex);
    option.fontMetrics = fontMetrics();
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
}

namespace {

// The room the style leaves a heading's text in a section `width` wide.
int LabelWidth(const QHeaderView& header, int width, QStyleOptionHeader::SortIndicator mark) {
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.orientation = header.orientation();
    option.state |= QStyle::State_Horizontal;
    option.fontMetrics = header.fontMetrics();
    option.rect = QRect(0, 0, width, header.fontMetrics().height() + 8);
    option.sortIndicator = mark;
    return header.style()->subElementRect(QStyle::SE_HeaderLabel, &option, &header).width();
}

// Wide enough for any heading.
constexpr int kWideSection = 1000;

} // namespace

int HeadingWidth(const QHeaderView& header, const QString& text) {
    // The style is asked how much of a wide section it leaves for text, and the rest is margin. If
    // it left 992 of 1000, the margins would be 8 and a text 60 wide would need 68.
    const int margins = kWideSection - LabelWidth(header, kWideSection, QStyleOptionHeader::None);
    return header.fontMetrics().horizontalAdvance(text) + margins;
}

int SortMarkWidth(const QHeaderView& header) {
    // The label shrinks when a mark is shown; the difference is the mark's room.
    return LabelWidth(header, kWideSection, QStyleOptionHeader::None) -
           LabelWidth(header, kWideSection, QStyleOptionHeader::SortDown);
}

void ShortHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid()) {
        return;
    }
    QStyleOptionHeaderV2 option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    option.textElideMode = textElideMode();
    option.rect = rect;
    // Must follow initStyleOptionForIndex, which fills in the model's own heading.
    option.text = paintedHeading(logicalIndex);
    const QPointF origin = painter->brushOrigin();
    painter->save();
    painter->setBrushOrigin(rect.topLeft());
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
    painter->setBrushOrigin(origin);
}

QString ShortHeader::paintedHeading(int logicalIndex) const {
    const QString heading = shortHeading(logicalIndex);
    // An unset second key has section -1, which no painted section matches.
    if (logicalIndex != second_.section) {
        return heading;
    }
    return heading + QStringLiteral(" \u00b2") +
           (second_.order == Qt::AscendingOrder ? QStringLiteral("\u25b2")
                                                : QStringLiteral("\u25bc"));
}

void ShortHeader::setSecondKey(SortKey second) {
    if (second == second_) {
        return;
    }
    second_ = second;
    // Only repaints; the section widths stay as they are.
    viewport()->update();
}

void ShortHeader::mousePressEvent(QMouseEvent* event) {
    // Set anew on each press, so a plain press clears what an unfinished Shift+click left. The
    // base class does not see a Shift press, so it starts no sort by that column and no resizing.
    shiftPressed_ = event->button() == Qt::LeftButton &&
                    event->modifiers().testFlag(Qt::ShiftModifier) &&
                    logicalIndexAt(event->position().toPoint()) >= 0;
    if (shiftPressed_) {
        event->accept();
        return;
    }
    QHeaderView::mousePressEvent(event);
}

void ShortHeader::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends this event in place of the second press. Handled as a press, it lets the release
    // after it emit again, so two quick Shift+clicks count as two.
    if (event->button() == Qt::LeftButton && event->modifiers().testFlag(Qt::ShiftModifier)) {
        mousePressEvent(event);
        return;
    }
    QHeaderView::mouseDoubleClickEvent(event);
}

void ShortHeader::mouseReleaseEvent(QMouseEvent* event) {
    // Shift may be let go before the button. The heading under the release counts, and a release
    // beside the headings emits nothing.
    if (shiftPressed_ && event->button() == Qt::LeftButton) {
        shiftPressed_ = false;
        event->accept();
        const int section = logicalIndexAt(event->position().toPoint());
        if (section >= 0) {
            emit secondKeyClicked(section);
        }
        return;
    }
    QHeaderView::mouseReleaseEvent(event);
}

} // namespace hullfinder

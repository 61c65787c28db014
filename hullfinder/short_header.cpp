/*
 * Paints and measures column headings with a short text that the model may supply under a role of
 * its own. Sizing and painting both take their text from shortHeading, so a section is measured
 * for the words it shows.
 */
#include "hullfinder/short_header.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace hullfinder {

ShortHeader::ShortHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    // A header view made directly does not take clicks by default; without this a click on a
    // heading could not sort.
    setSectionsClickable(true);
    setSortIndicatorShown(true);
    setHighlightSections(true);
}

QString ShortHeader::shortHeading(int logicalIndex) const {
    if (model() == nullptr) {
        return {};
    }
    // A column without a short form yields an invalid variant and falls back to its whole heading.
    const QVariant heading = model()->headerData(logicalIndex, orientation(), kShortHeadingRole);
    return heading.isValid() ? heading.toString()
                             : model()->headerData(logicalIndex, orientation()).toString();
}

QSize ShortHeader::sectionSizeFromContents(int logicalIndex) const {
    QStyleOptionHeaderV2 option;
    initStyleOption(&option);
    option.section = logicalIndex;
    option.text = shortHeading(logicalIndex);
    option.fontMetrics = fontMetrics();
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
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
    // Must follow initStyleOptionForIndex, which fills in the model's whole heading.
    option.text = shortHeading(logicalIndex);
    const QPointF origin = painter->brushOrigin();
    painter->save();
    painter->setBrushOrigin(rect.topLeft());
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
    painter->setBrushOrigin(origin);
}

} // namespace hullfinder

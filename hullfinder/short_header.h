#pragma once

#include "hullfinder/sort_keys.h"

#include <QHeaderView>

namespace hullfinder {

// A table's column headings that paint a short form of a long heading
// (the model's ShortHeadingRole) while the model's heading itself stays
// whole for screen readers, tool tips and copies. The second sort key's
// heading carries a "²" and its order's arrow; Shift+click on a heading asks
// for it to be the second key.
class ShortHeader : public QHeaderView {
    Q_OBJECT

public:
    static constexpr int kShortHeadingRole = Qt::UserRole + 10;

    explicit ShortHeader(QWidget* parent = nullptr);

    QSize sectionSizeFromContents(int logicalIndex) const override;

    // The second sort key, as marked.
    void setSecondKey(SortKey second);
    SortKey secondKey() const { return second_; }

    // The heading as painted: the short heading, and the second key's mark.
    QString paintedHeading(int logicalIndex) const;

signals:
    // Shift+click on the heading of `section`.
    void secondKeyClicked(int section);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    // A second Shift+click soon after the first comes as a double click.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString shortHeading(int logicalIndex) const;

    SortKey second_;
    bool shiftPressed_ = false; // a Shift+click began on a heading
};

// The width a heading `text` takes in `header` whole, the style's margins
// included, without the sort mark.
int HeadingWidth(const QHeaderView& header, const QString& text);

// The room the sort mark takes beside a heading of `header`, as the header
// view itself reserves it.
int SortMarkWidth(const QHeaderView& header);

} // namespace hullfinder

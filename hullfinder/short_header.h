#pragma once

#include <QHeaderView>

namespace hullfinder {

// A table's column headings that paint a short form of a long heading
// (the model's ShortHeadingRole) while the model's heading itself stays
// whole for screen readers, tool tips and copies.
class ShortHeader : public QHeaderView {
    Q_OBJECT

public:
    static constexpr int kShortHeadingRole = Qt::UserRole + 10;

    explicit ShortHeader(QWidget* parent = nullptr);

    QSize sectionSizeFromContents(int logicalIndex) const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    QString shortHeading(int logicalIndex) const;
};

} // namespace hullfinder

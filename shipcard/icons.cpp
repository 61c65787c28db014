#include "shipcard/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace shipcard {

namespace {

QPixmap Canvas(int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QIcon ProgramIcon() {
    QIcon icon;
    for (const int side : {16, 32, 64}) {
        QPixmap pixmap = Canvas(side);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(side / 64.0, side / 64.0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(20, 40, 120));
        painter.drawEllipse(QRectF(2, 2, 60, 60));
        painter.setBrush(QColor(40, 160, 90));
        painter.drawEllipse(QRectF(30, 30, 30, 30));
        QPainterPath hull;
        hull.moveTo(8, 40);
        hull.lineTo(46, 14);
        hull.lineTo(40, 28);
        hull.lineTo(52, 30);
        hull.lineTo(14, 46);
        hull.closeSubpath();
        painter.setBrush(QColor(230, 230, 90));
        painter.drawPath(hull);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon CloseButtonPicture() {
    QPixmap pixmap = Canvas(32);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 120, 0), 2));
    painter.setBrush(QColor(0, 40, 0));
    painter.drawRoundedRect(QRectF(3, 3, 26, 26), 5, 5);
    painter.setPen(QPen(QColor(0, 255, 0), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(10, 10), QPointF(22, 22));
    painter.drawLine(QPointF(22, 10), QPointF(10, 22));
    painter.end();
    return QIcon(pixmap);
}

} // namespace shipcard

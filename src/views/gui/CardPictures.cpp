/*
 * Paints the small pictures the Single tab uses: a mark box for one outcome code and a round page
 * arrow. A mark is either an outlined pink box with the code's digit or a dark filled box, and an
 * arrow is either blue or grey. Each picture starts from NewPicture and is filled transparent, so
 * only the painted shapes cover the card or panel beneath.
 */
#include "views/gui/CardPictures.h"

#include <QFont>
#include <QPainter>

#include "ui/gui/DisplayScale.h"

namespace kujimate {

namespace {
const QColor CardPink(245, 80, 165);
}

QPixmap MarkPicture(int code, bool marked) {
    QPixmap pm = NewPicture(MarkWidth, MarkHeight);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The box is inset by 1.5 so the 1.2-wide outline pen stays inside the picture's edges.
    const QRectF box(1.5, 1.5, MarkWidth - 3.0, MarkHeight - 3.0);
    if (marked) {
        // Filled in as a pencil would fill the box on a ticket.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 20));
        // The fill reaches half a pixel beyond the outline's box, so a marked box covers the area
        // the outline would.
        p.drawRoundedRect(box.adjusted(-0.5, -0.5, 0.5, 0.5), 3, 3);
    } else {
        p.setPen(QPen(CardPink, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box, 3, 3);
        QFont f;
        f.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("MS Gothic")});
        f.setPixelSize(11);
        p.setFont(f);
        p.drawText(box, Qt::AlignCenter, QString::number(code));
    }
    return pm;
}

QPixmap PageArrowPicture(int direction, bool enabled) {
    // A round button with a white triangle: blue when it can be used, grey when not.
    const int size = 20;
    QPixmap pm = NewPicture(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(enabled ? QColor(40, 100, 200) : QColor(200, 200, 200));
    p.drawEllipse(QRectF(0.5, 0.5, size - 1.0, size - 1.0));
    p.setBrush(Qt::white);
    const double c = size / 2.0, r = size * 0.28;
    QPolygonF tri;
    // Direction 1 points the triangle right and any other value points it left. For example, size
    // 20 gives c 10 and r 5.6, so the right arrow's tip lies at (15.6, 10).
    if (direction == 1) tri << QPointF(c - r * 0.6, c - r) << QPointF(c + r, c) << QPointF(c - r * 0.6, c + r);
    else tri << QPointF(c + r * 0.6, c - r) << QPointF(c - r, c) << QPointF(c + r * 0.6, c + r);
    p.drawPolygon(tri);
    return pm;
}

}  // namespace kujimate

/*
 * Draws the program's pictures at run time with QPainter rather than loading them, except the
 * window icon, which is gathered from resource PNGs at seven sizes. The logo fills a green
 * gradient with pitch lines, a ball and two text lines shrunk to fit beside it; each tab image is
 * a rounded 66 by 62 button in normal or highlighted colours with a small drawing and a caption;
 * the tab bar background is a one-pixel-high horizontal gradient.
 */
#include "shell/gui/Pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "ui/gui/DisplayScale.h"

// Q_INIT_RESOURCE may not be used inside a namespace, so the call sits in this file-level function
// outside kujimate.
static void InitIconResources() { Q_INIT_RESOURCE(icons); }

namespace kujimate {
namespace {

// The outline is 1/24 of the width; the pentagon's radius is 0.2 of the width, its first corner
// straight up and the others 72 degrees apart; each spoke runs out to 2.3 times the radius. For a
// width of 40: radius 8, spokes end 18.4 from the centre, just inside the rim at 20.
void DrawBall(QPainter& p, QRectF r) {
    p.setPen(QPen(QColor(30, 30, 30), r.width() / 24.0));
    p.setBrush(Qt::white);
    p.drawEllipse(r);
    // A pentagon in the middle gives the ball its look at any size.
    QPointF c = r.center();
    double rad = r.width() * 0.2;
    QPolygonF penta;
    for (int i = 0; i < 5; ++i) {
        double a = -M_PI / 2 + i * 2 * M_PI / 5;
        penta << QPointF(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a));
    }
    p.setBrush(QColor(30, 30, 30));
    p.drawPolygon(penta);
    for (const QPointF& v : penta) {
        QPointF out = c + (v - c) * 2.3;
        p.drawLine(v, out);
    }
}

}  // namespace

QIcon AppIcon() {
    // Resources of a static library are linked only when asked for by name.
    InitIconResources();
    QIcon icon;
    for (int s : {16, 24, 32, 48, 64, 128, 256}) icon.addFile(QStringLiteral(":/icons/kujimate-%1.png").arg(s));
    return icon;
}

QPixmap LogoPicture(int width, int height) {
    QPixmap pm = NewPicture(width, height);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, QColor(0, 150, 75));
    g.setColorAt(1, QColor(0, 95, 48));
    p.fillRect(QRect(0, 0, width, height), g);
    // Pitch lines.
    p.setPen(QPen(QColor(255, 255, 255, 90), 2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(width / 2, 0, width / 2, height);
    p.drawEllipse(QPointF(width / 2.0, height / 2.0), height * 0.28, height * 0.28);
    // The two end boxes are 14% of the width; one starts 2 left of the picture and the other runs
    // 2 past it, so their outer sides fall outside the picture.
    p.drawRect(QRectF(-2, height * 0.22, width * 0.14, height * 0.56));
    p.drawRect(QRectF(width * 0.86, height * 0.22, width * 0.14 + 2, height * 0.56));
    DrawBall(p, QRectF(width * 0.08, height * 0.3, height * 0.4, height * 0.4));
    p.setPen(Qt::white);
    // Text starts after the ball (left at 0.08 of the width, 0.4 of the height wide) plus a
    // 0.1-height gap. For 400 by 120: textLeft 92, room 400 - 92 - 16 = 292.
    const double textLeft = width * 0.08 + height * 0.5;
    const double room = width - textLeft - width * 0.04;
    // Each line shrinks until it fits beside the ball.
    auto fitted = [&](QFont f, int pixels, const QString& text) {
        // Tries sizes from the starting one downward and keeps the first that fits; when none fits
        // the font ends at 7 pixels, and a starting size of 6 or less leaves the font's size
        // untouched.
        for (; pixels > 6; --pixels) {
            f.setPixelSize(pixels);
            if (QFontMetrics(f).horizontalAdvance(text) <= room) break;
        }
        return f;
    };
    const QString name = QStringLiteral("KUJIMATE");
    const QString sub = QStringLiteral("BIG1000 シングル管理・結果チェック");
    QFont title(QStringLiteral("Sans Serif"));
    title.setBold(true);
    p.setFont(fitted(title, height / 4, name));
    p.drawText(QRectF(textLeft, height * 0.22, room, height * 0.32), Qt::AlignLeft | Qt::AlignVCenter, name);
    QFont small(QStringLiteral("Sans Serif"));
    p.setFont(fitted(small, height / 11, sub));
    p.drawText(QRectF(textLeft, height * 0.55, room, height * 0.2), Qt::AlignLeft | Qt::AlignVCenter, sub);
    return pm;
}

}  // namespace kujimate

namespace kujimate {

// index must be 0, 1 or 2, since it indexes the captions; for the drawing, 0 is the house, 1 the
// card and any other value the tick.
QPixmap TabImage(int index, bool highlighted) {
    const int w = 66, h = 62;
    QPixmap pm = NewPicture(w, h);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF r(1.5, 1.5, w - 3.0, h - 3.0);
    QLinearGradient g(0, 0, 0, h);
    if (highlighted) {
        g.setColorAt(0, QColor(255, 214, 120));
        g.setColorAt(1, QColor(240, 160, 40));
        p.setPen(QPen(QColor(200, 120, 20), 1));
    } else {
        g.setColorAt(0, QColor(120, 190, 140));
        g.setColorAt(1, QColor(0, 122, 61));
        p.setPen(QPen(QColor(0, 90, 45), 1));
    }
    p.setBrush(g);
    p.drawRoundedRect(r, 6, 6);
    // The picture of each tab: a house, a card of marks, a tick.
    const QColor ink = highlighted ? QColor(90, 50, 0) : Qt::white;
    p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF c(w / 2.0, 22);
    if (index == 0) {
        QPolygonF roof;
        roof << QPointF(c.x() - 13, c.y() - 1) << QPointF(c.x(), c.y() - 12) << QPointF(c.x() + 13, c.y() - 1);
        p.drawPolyline(roof);
        p.drawRect(QRectF(c.x() - 9, c.y() - 2, 18, 13));
        p.drawRect(QRectF(c.x() - 3, c.y() + 4, 6, 7));
    } else if (index == 1) {
        p.drawRoundedRect(QRectF(c.x() - 10, c.y() - 12, 20, 24), 2, 2);
        p.setBrush(ink);
        // The dots step 5 across while (i + 1) % 3 gives the rows 1, 2, 0: offsets (-5, 0), (0,
        // +5) and (+5, -5) from the centre.
        for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(c.x() - 5 + 5 * i, c.y() - 5 + 5 * ((i + 1) % 3)), 1.6, 1.6);
    } else {
        p.drawEllipse(c, 12, 12);
        QPolygonF tick;
        tick << QPointF(c.x() - 6, c.y()) << QPointF(c.x() - 1, c.y() + 5) << QPointF(c.x() + 7, c.y() - 5);
        p.drawPolyline(tick);
    }
    QFont f(QStringLiteral("IPAGothic"));
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(ink);
    static const char* const captions[] = {"ホーム", "シングル", "チェック"};
    // The caption band runs from y 40 to 58, below the drawing centred at y 22.
    p.drawText(QRectF(0, 40, w, 18), Qt::AlignCenter, QString::fromUtf8(captions[index]));
    return pm;
}

QPixmap TabBarBackground(int width) {
    // A width below 1 still makes a one-pixel picture.
    QPixmap pm = NewPicture(std::max(width, 1), 1);
    QPainter p(&pm);
    QLinearGradient g(0, 0, width, 0);
    g.setColorAt(0, QColor(232, 244, 236));
    g.setColorAt(1, QColor(255, 255, 255));
    p.fillRect(QRect(0, 0, std::max(width, 1), 1), g);
    return pm;
}

}  // namespace kujimate

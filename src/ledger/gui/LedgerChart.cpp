/*
 * A Qt widget that paints ledger points as a bar and line chart. Each point gets a dark cost bar
 * left of its slot centre and a hatched orange winnings bar right of it, both drawn from zero. A
 * dashed polyline of the balance runs through open round marks. paintEvent first takes a rounded
 * value axis from NiceAxis over all the values. It then fits the plot rectangle around room for
 * the numbers, draw labels, axis title and legend, and paints grid, bars, line and legend in that
 * order. SetPoints replaces the data and schedules a repaint.
 */
#include "ledger/gui/LedgerChart.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "support/NumberText.h"

namespace kujimate {

namespace {
// Cost solid and dark, winnings orange under a hatch, the balance a dashed black line with
// open marks: three looks that stay apart in black and white too.
const QColor CostColor(40, 70, 140);
const QColor WinColor(235, 140, 20);
const QColor GridColor(215, 215, 215);

QString Money(double v) { return QString::fromStdString(FormatNumber(v, "#,##0")); }

void CostBrush(QPainter& p, const QRectF& r) {
    p.fillRect(r, CostColor);
}
void WinBrush(QPainter& p, const QRectF& r) {
    p.fillRect(r, WinColor);
    // The black hatch over the colour keeps winnings apart from cost even when printed in black
    // and white.
    p.fillRect(r, QBrush(Qt::black, Qt::BDiagPattern));
}
void Mark(QPainter& p, QPointF at, qreal radius) {
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(at, radius, radius);
}
}  // namespace

LedgerChart::LedgerChart(QWidget* parent) : QWidget(parent) {
    // paintEvent fills its whole rectangle itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setBackgroundRole(QPalette::Base);
}

// For example, lo -1200 and hi 8300 give a range of 9500, rough 1900, mag 1000 and a step of 2000
// (f = 2); the axis then runs from -2000 to 10000.
LedgerChart::Axis LedgerChart::NiceAxis(double lo, double hi) {
    lo = std::min(lo, 0.0);
    hi = std::max(hi, 0.0);
    // A range below 1, such as 0 to 0 with no points, becomes lo to lo + 1000, which keeps log10
    // away from zero.
    if (hi - lo < 1) hi = lo + 1000;
    const double rough = (hi - lo) / 5;
    const double mag = std::pow(10.0, std::floor(std::log10(rough)));
    double step = mag * 10;
    // The smallest of 1, 2 or 5 times mag that reaches rough is used, otherwise 10 times mag; for
    // example, rough 600 with mag 100 gives 1000.
    for (double f : {1.0, 2.0, 5.0})
        if (mag * f >= rough) {
            step = mag * f;
            break;
        }
    return {std::floor(lo / step) * step, std::ceil(hi / step) * step, step};
}

void LedgerChart::SetPoints(std::vector<LedgerChartPoint> points) {
    points_ = std::move(points);
    update();
}

QSize LedgerChart::minimumSizeHint() const { return {320, 200}; }

void LedgerChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm(font());
    const int line = fm.height();
    const int margin = 8;

    // Both ends start at 0 so the axis always includes zero; only the balance can pull lo below
    // it.
    double lo = 0, hi = 0;
    for (const LedgerChartPoint& pt : points_) {
        lo = std::min(lo, pt.Balance);
        hi = std::max({hi, pt.Cost, pt.Winnings, pt.Balance});
    }
    const Axis axis = NiceAxis(lo, hi);
    // lround absorbs floating-point error in the quotient of two multiples of the step.
    const int ticks = static_cast<int>(std::lround((axis.To - axis.From) / axis.Step));

    int labelWidth = fm.horizontalAdvance(QStringLiteral("円"));
    for (int i = 0; i <= ticks; ++i)
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(Money(axis.From + i * axis.Step)));

    const QString costName = QStringLiteral("購入金額"), winName = QStringLiteral("当せん金"),
                  netName = QStringLiteral("収支（累計）"), xTitle = QStringLiteral("開催回");
    const int legendHeight = line + 8;
    // Room above the plot for the unit and half of the top number.
    const qreal top = margin + line * 2 + 2;
    const QRectF plot(margin + labelWidth + 8, top, width() - (margin + labelWidth + 8) - margin - 4,
                      height() - top - (line + 6) - (line + 4) - legendHeight - margin);
    // In a widget too small for the plot, only the background is painted.
    if (plot.width() < 20 || plot.height() < 20) return;
    // Maps a value to a y position, with From at the plot's bottom and To at its top.
    auto yOf = [&](double v) { return plot.bottom() - (v - axis.From) / (axis.To - axis.From) * plot.height(); };

    // The vertical axis: its unit above its numbers, upright, and a rule at every tick.
    p.setPen(palette().color(QPalette::Text));
    p.drawText(QRectF(margin, margin, labelWidth, line), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("円"));
    for (int i = 0; i <= ticks; ++i) {
        const double v = axis.From + i * axis.Step;
        const qreal y = yOf(v);
        // The rule nearest zero is drawn black and thicker; testing within half a step tolerates
        // floating-point error.
        p.setPen(QPen(std::abs(v) < axis.Step / 2 ? Qt::black : GridColor, std::abs(v) < axis.Step / 2 ? 1.5 : 1));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QRectF(margin, y - line / 2.0, labelWidth, line), Qt::AlignRight | Qt::AlignVCenter, Money(v));
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.drawLine(plot.bottomLeft(), plot.bottomRight());

    const int n = static_cast<int>(points_.size());
    const qreal labelsTop = plot.bottom() + 4;
    if (n > 0) {
        const qreal slot = plot.width() / n;
        // Each bar is 30% of its slot, held between 2 and 40 pixels, so the pair of bars fills at
        // most 60% of the slot.
        const qreal bar = std::clamp(slot * 0.3, 2.0, 40.0);
        const qreal zero = yOf(0);
        // Only as many draw numbers as fit side by side.
        const int every = std::max(1, static_cast<int>(std::ceil((fm.horizontalAdvance(QStringLiteral("00000")) + 4) / slot)));
        QPolygonF balance;
        for (int i = 0; i < n; ++i) {
            const LedgerChartPoint& pt = points_[static_cast<size_t>(i)];
            const qreal mid = plot.left() + slot * (i + 0.5);
            const QRectF cost(mid - bar, yOf(pt.Cost), bar, zero - yOf(pt.Cost));
            const QRectF won(mid, yOf(pt.Winnings), bar, zero - yOf(pt.Winnings));
            CostBrush(p, cost);
            WinBrush(p, won);
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::NoBrush);
            // A bar is outlined only when its height is positive.
            if (cost.height() > 0) p.drawRect(cost);
            if (won.height() > 0) p.drawRect(won);
            balance << QPointF(mid, yOf(pt.Balance));
            if (i % every == 0) {
                p.setPen(palette().color(QPalette::Text));
                p.drawText(QRectF(mid - slot * every / 2.0, labelsTop, slot * every, line), Qt::AlignCenter,
                           QString::number(pt.DrawNo));
            }
        }
        p.setPen(QPen(Qt::black, 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(balance);
        // The marks are drawn after the polyline so they sit on top of it.
        for (const QPointF& at : balance) Mark(p, at, 3.5);
    }
    p.setPen(palette().color(QPalette::Text));
    p.drawText(QRectF(plot.left(), labelsTop + line + 2, plot.width(), line), Qt::AlignCenter, xTitle);

    // The legend, centred under everything.
    const qreal swatch = 16, gap = 6, spacing = 18;
    const qreal total = 3 * (swatch + gap) + 2 * spacing + fm.horizontalAdvance(costName) +
                        fm.horizontalAdvance(winName) + fm.horizontalAdvance(netName);
    // The legend is centred, but never starts left of the margin.
    qreal x = std::max<qreal>(margin, (width() - total) / 2);
    const qreal y = height() - margin - legendHeight + 4;
    // Kind 0 draws the cost swatch, 1 the winnings swatch, and 2 the dashed balance sample with
    // its mark.
    auto entry = [&](const QString& name, int kind) {
        const QRectF box(x, y + (line - 10) / 2.0, swatch, 10);
        if (kind == 0) CostBrush(p, box);
        if (kind == 1) WinBrush(p, box);
        if (kind < 2) {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(box);
        } else {
            p.setPen(QPen(Qt::black, 2, Qt::DashLine));
            p.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
            Mark(p, box.center(), 3.5);
        }
        x += swatch + gap;
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QRectF(x, y, fm.horizontalAdvance(name) + 1, line), Qt::AlignLeft | Qt::AlignVCenter, name);
        x += fm.horizontalAdvance(name) + spacing;
    };
    entry(costName, 0);
    entry(winName, 1);
    entry(netName, 2);
}

}  // namespace kujimate

/*
 * Keeps a pixmap canvas the size of the widget, so pictures drawn into it survive repaints. The
 * canvas is shown on each paint, and while the widget has keyboard focus a highlight frame and a
 * cursor rectangle are drawn over it. Mouse events leave only as signals.
 */
#include "ui/gui/clsPictureBox.h"

#include <QPainter>

#include "ui/gui/DisplayScale.h"

namespace kujimate {

clsPictureBox::clsPictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

QPixmap& clsPictureBox::Canvas() {
    // The size is at least 1 by 1, so an empty widget still gets a drawable pixmap.
    const QSize want = size().expandedTo(QSize(1, 1));
    // The canvas is regrown on a new size or pixel ratio. The old picture is kept at the top left,
    // and any new area is white.
    if (canvasSize_ != want || canvas_.devicePixelRatio() != PictureRatio()) {
        QPixmap grown = NewPicture(want);
        grown.fill(Qt::white);
        if (!canvas_.isNull()) {
            QPainter p(&grown);
            p.drawPixmap(0, 0, canvas_);
        }
        canvas_ = grown;
        canvasSize_ = want;
    }
    return canvas_;
}

void clsPictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, Canvas());
    if (!hasFocus()) return;
    const QPen pen(palette().color(QPalette::Highlight), 2);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (frame_) p.drawRect(rect().adjusted(1, 1, -1, -1));
    if (!cursor_.isEmpty()) p.drawRect(cursor_.adjusted(1, 1, -1, -1));
}

void clsPictureBox::FocusFrame(bool on) {
    if (frame_ == on) return;
    frame_ = on;
    if (hasFocus()) update();
}

void clsPictureBox::FocusCursor(const QRect& r) {
    if (cursor_ == r) return;
    // Without focus, no cursor is painted, so there is nothing to repaint.
    if (hasFocus()) {
        update(cursor_);
        update(r);
    }
    cursor_ = r;
}

void clsPictureBox::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The canvas is regrown at once, so drawing that follows a resize lands on a canvas of the
    // right size.
    Canvas();
}

}  // namespace kujimate

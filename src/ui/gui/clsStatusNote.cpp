/*
 * A label placed over the right part of a status bar, which shows a line and hides it again when a
 * single-shot timer runs out. The bar's resize events are filtered to re-place it.
 */
#include "ui/gui/clsStatusNote.h"

#include <QEvent>
#include <QTimer>

namespace kujimate {

clsStatusNote::clsStatusNote(QWidget* bar, int showMs) : QLabel(bar), timer_(new QTimer(this)), showMs_(showMs) {
    setObjectName(QStringLiteral("clsStatusNote"));
    setIndent(8);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &clsStatusNote::Clear);
    bar->installEventFilter(this);
    Place();
    hide();
}

void clsStatusNote::Show(const QString& text) {
    setText(text);
    show();
    timer_->start(showMs_);
}

void clsStatusNote::Clear() {
    hide();
    clear();
}

// Inside the bar's frame; the bar's own text (the draw and the vote figures) keeps its left part.
void clsStatusNote::Place() {
    const QRect inside = parentWidget()->contentsRect();
    // The label starts 9/20 of the way across. With the inside 800 wide from 0, it starts at 360
    // and is 440 wide.
    const int left = inside.left() + inside.width() * 9 / 20;
    setGeometry(left, inside.top(), inside.right() + 1 - left, inside.height());
}

bool clsStatusNote::eventFilter(QObject* watched, QEvent* e) {
    // Only the bar's resizes move the label, and events are still passed on.
    if (watched == parent() && e->type() == QEvent::Resize) Place();
    return QLabel::eventFilter(watched, e);
}

}  // namespace kujimate

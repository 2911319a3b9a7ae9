/*
 * Shows the Single tab's composition grid, three columns by twelve rows, and passes the grid's
 * clicks on as this object's Click signal. Each call to Show copies every cell's text and blue
 * flag from a clsTCount. Initialize must come first: it sizes the box to the grid and shows an
 * empty count.
 */
#include "views/gui/CountGridView.h"

#include <QWidget>

#include "ui/gui/DisplayScale.h"
#include "ui/gui/clsPictureBox.h"
#include "views/gui/ViewColors.h"

namespace kujimate {

CountGridView::CountGridView(QObject* parent) : QObject(parent) {
    connect(&grid_, &clsGrid::MouseClick, this, &CountGridView::Click);
}

void CountGridView::Initialize(QWidget* box, int lngWidth, int lngHeight) {
    box_ = box;
    grid_.Initialize(box);
    grid_.SetGridColRow(3, 12, lngWidth, lngHeight);
    grid_.RowHeight(1, Sy(20));
    grid_.FontSize(11);
    for (int r = 1; r <= 12; ++r) grid_.BackColorRow(r, CellColor(clsTCount::Back(r)));
    box->resize(grid_.Width(), grid_.Height());
    grid_.AccessibleName(QStringLiteral("シングル構成"));
    grid_.KeyboardUse(false, 2);
    // An empty clsTCount fills the grid before any list arrives.
    Show(clsTCount());
}

void CountGridView::Show(const clsTCount& count) {
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 12; ++r) {
            grid_.Caption(c, r, QString::fromStdString(count.Text(c, r)));
            // Every cell's colour is set on each call, so a cell that stops being blue turns black
            // again.
            grid_.ForeColor(c, r, count.Blue(c, r) ? PureBlue : QColor(Qt::black));
        }
    grid_.Refresh();
}

void CountGridView::Visible(bool v) {
    if (box_) box_->setVisible(v);
}

}  // namespace kujimate

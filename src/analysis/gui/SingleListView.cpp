/*
 * Shows clsTSingleList's rows in a grid that grid_ draws. Initialize lays it out once, with the
 * row captions in column 1 and ten value columns (2..11); SetColumn then fills one value column
 * from a slot's row texts. Both redraw the grid after their changes.
 */
#include "analysis/gui/SingleListView.h"

#include <QWidget>

#include "ui/gui/DisplayScale.h"
#include "ui/gui/clsPictureBox.h"

namespace kujimate {

void SingleListView::Initialize(QWidget* box, int lngWidth, int lngHeight) {
    grid_.Initialize(box);
    // Column 1 holds the captions and columns 2..11 the values that SetColumn writes.
    grid_.SetGridColRow(11, clsTSingleList::Rows, lngWidth, lngHeight);
    grid_.ColWidth(1, Sx(112));
    grid_.FontSize(10);
    for (int r = 1; r <= clsTSingleList::Rows; ++r) {
        grid_.Caption(1, r, QString::fromStdString(clsTSingleList::Captions()[static_cast<size_t>(r - 1)]));
        if (clsTSingleList::RowShaded(r)) grid_.BackColorRow(r, QColor(255, 255, 224));
        for (int c = 2; c <= 11; ++c) grid_.Alignment(c, r, clsTSingleList::RowCentred(r) ? 2 : 1);
    }
    // Done after the columns and rows are set, so the box takes the whole grid's size.
    box->resize(grid_.Width(), grid_.Height());
    grid_.AccessibleName(QStringLiteral("シングル一覧"));
    grid_.Refresh();
}

void SingleListView::SetColumn(int slot, const std::array<std::string, clsTSingleList::Rows>& rows) {
    // Slot 0 fills column 2, since column 1 holds the captions; row r takes rows[r − 1].
    for (int r = 1; r <= clsTSingleList::Rows; ++r)
        grid_.Caption(slot + 2, r, QString::fromStdString(rows[static_cast<size_t>(r - 1)]));
    grid_.Refresh();
}

}  // namespace kujimate

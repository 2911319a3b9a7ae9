/*
 * Builds the "当せん見込み" panel and redraws its figures from the result controller. The constructor
 * lays out a title, a grid with one row per grade and a grade-1 line, then sizes and places itself
 * under the given panel. Follow hands the controller's match states and judged list to clsTChances
 * and writes the expected count, the chance and the grade-1 text.
 */
#include "check/gui/ChancesPanel.h"

#include <QLabel>
#include <algorithm>

#include "ui/gui/DisplayScale.h"
#include "ui/gui/clsPictureBox.h"
#include "ui/gui/Paint.h"
#include "views/gui/ViewColors.h"

namespace kujimate {

namespace {
// One tooltip covers the panel, the grid surface and the line, so the assumption shows wherever
// the pointer rests.
const QString Assumption = QStringLiteral("未確定の試合は投票率を確率とみなして計算");
}

ChancesPanel::ChancesPanel(QWidget* page, const clsTResult& controller, QWidget* above)
    : QWidget(page), controller_(controller) {
    setObjectName(QStringLiteral("picResultSuitei"));
    Paint(this, PanelColor);
    setToolTip(Assumption);

    auto* title = new QLabel(QStringLiteral("当せん見込み"), this);
    title->setObjectName(QStringLiteral("lblResultSuitei"));
    title->setGeometry(Sx(8), Sy(6), Sx(200), Sy(20));

    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("picResultSuiteiGrid"));
    box->move(Sx(8), Sy(28));
    grid_.Initialize(box);
    grid_.SetGridColRow(Cols, Rows, 40, 21);
    grid_.RowHeight(1, Sy(20));
    grid_.ColWidth(2, Sx(100));
    grid_.ColWidth(3, Sx(120));
    grid_.FontSize(11);
    grid_.BackColorRow(1, ButtonFace());
    // Odd rows from 3 are light yellow, striping the grade rows below the header.
    for (int r = 3; r <= Rows; r += 2) grid_.BackColorRow(r, LightYellow);
    grid_.Caption(2, 1, QStringLiteral("見込み口数"));
    grid_.Caption(3, 1, QStringLiteral("1口以上の確率"));
    for (int r = 2; r <= Rows; ++r) {
        grid_.Caption(1, r, QStringLiteral("%1等").arg(r - 1));
        // Alignment 1 is used for the value columns, the code that CheckTab passes for
        // right-aligned cells.
        for (int c = 2; c <= Cols; ++c) grid_.Alignment(c, r, 1);
    }
    // The box is resized only after the column widths are set, so it fits the finished grid.
    box->resize(grid_.Width(), grid_.Height());
    grid_.AccessibleName(QStringLiteral("当せん見込み"));
    grid_.Surface()->setToolTip(Assumption);

    line_ = new QLabel(this);
    line_->setObjectName(QStringLiteral("lblResultSuiteiGrade1"));
    // The line's top depends on the box, so the box must already be sized; its width leaves Sx(8)
    // on each side of the panel above.
    line_->setGeometry(Sx(8), box->y() + box->height() + Sy(6), above->width() - Sx(16), Sy(20));
    line_->setToolTip(Assumption);

    // The panel's height ends Sy(6) under the line, so this must come after the line is placed.
    setGeometry(above->x(), above->y() + above->height() + Sy(10), above->width(),
                line_->y() + line_->height() + Sy(6));
    // Draws the controller's current state at once, before any Judged arrives.
    Follow();
}

void ChancesPanel::Follow() {
    chances_.SetStates(controller_.MultiResult().States());
    const auto& list = controller_.Singles();
    // Only the first Count() singles are judged, and taking the minimum with the list's size keeps
    // the read inside the vector.
    figures_ = chances_.Compute(list.data(), std::min(list.size(), static_cast<size_t>(controller_.Count())));
    // Figure k is grade k + 1 and is drawn on grid row k + 2, under the header.
    for (int k = 0; k < ChanceFigures::Grades; ++k) {
        grid_.Caption(2, k + 2, QString::fromStdString(clsTChances::ExpectedText(figures_.Expected[static_cast<size_t>(k)])));
        grid_.Caption(3, k + 2, QString::fromStdString(clsTChances::PercentText(figures_.AtLeastOne[static_cast<size_t>(k)])));
    }
    grid_.Refresh();
    line_->setText(QString::fromStdString(clsTChances::Grade1Text(figures_)));
}

}  // namespace kujimate

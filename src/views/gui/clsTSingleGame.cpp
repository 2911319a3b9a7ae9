/*
 * Lays out and fills the eleven-match schedule grid. Initialize builds the header row, numbers the
 * match rows and sizes the host widget to the grid. Schedure then writes each match's date and
 * teams, and it only reports an error if Initialize has not run.
 */
#include "views/gui/clsTSingleGame.h"

#include <QApplication>
#include <QPalette>

#include <QWidget>

#include "ui/gui/DisplayScale.h"
#include "ui/gui/clsPictureBox.h"
#include "support/Report.h"

namespace kujimate {

void clsTSingleGame::Initialize(QWidget* box, int lngHeight) {
    grid_.Initialize(box);
    grid_.SetGridColRow(4, 12, 50, lngHeight);
    grid_.RowHeight(1, Sy(20));
    grid_.ColWidth(2, Sx(20));
    const QColor face = QApplication::palette().color(QPalette::Button);
    const char* heads[] = {"開催日", "No", "ホーム", "アウェイ"};
    for (int c = 1; c <= 4; ++c) grid_.Caption(c, 1, QString::fromUtf8(heads[c - 1]));
    grid_.BackColorRow(1, face);
    for (int r = 2; r <= 12; ++r) {
        grid_.Caption(2, r, QString::number(r - 1));
        // Rows 2 to 12 hold matches 1 to 11, so the odd grid rows, which are the even-numbered
        // matches, get the light yellow band.
        grid_.BackColorRow(r, r % 2 == 1 ? QColor(255, 255, 224) : QColor(Qt::white));
    }
    box->resize(grid_.Width(), grid_.Height());
    grid_.AccessibleName(QStringLiteral("試合"));
    grid_.Refresh();
    initialized_ = true;
}

void clsTSingleGame::Schedure(const ScheduleRecord& record) {
    if (!initialized_) {
        ClassMessage("clsTSingleGame", "Schedure", "Initialize Err");
        return;
    }
    for (int m = 1; m <= GameCount; ++m) {
        const ScheduleGame& g = record.Games[m];
        // Match m goes to grid row m + 1 below the header, and a zero date leaves the cell blank.
        grid_.Caption(1, m + 1, g.GameDate.IsZero() ? QString() : QString::fromStdString(g.GameDate.Format("mm/dd")));
        grid_.Caption(3, m + 1, QString::fromStdString(g.Home));
        grid_.Caption(4, m + 1, QString::fromStdString(g.Away));
    }
    grid_.Refresh();
}

}  // namespace kujimate

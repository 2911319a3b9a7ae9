#pragma once
// The Check tab's panel "当せん見込み": per paying grade the expected singles and the chance that
// at least one single ends there or better, and the singles still in reach of grade 1. It
// follows the result controller: each judging of the list is drawn here again.
#include <QWidget>

#include "check/clsTChances.h"
#include "check/clsTResult.h"
#include "ui/gui/clsGrid.h"

class QLabel;

namespace kujimate {

class ChancesPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int Cols = 3;
    static constexpr int Rows = 1 + ChanceFigures::Grades;

    // A panel on page, under the panel above (and as wide), reading the controller's list and grid.
    ChancesPanel(QWidget* page, const clsTResult& controller, QWidget* above);

    // The draw's vote status; the figures take it at the next Follow.
    void SetVote(const VoteRecord& vote) { chances_.SetVote(vote); }
    // The figures for the controller's list and grid as they are now.
    void Follow();

    clsGrid& Grid() { return grid_; }
    QLabel* Grade1Line() const { return line_; }
    const ChanceFigures& Figures() const { return figures_; }

private:
    const clsTResult& controller_;
    clsTChances chances_;
    ChanceFigures figures_;
    clsGrid grid_;
    QLabel* line_ = nullptr;
};

}  // namespace kujimate

#pragma once
// The ledger's chart: cost and winnings as bars per draw, the running balance as a line,
// drawn by the program itself so every platform shows the same picture.
#include <QString>
#include <QWidget>
#include <vector>

namespace kujimate {

struct LedgerChartPoint {
    int DrawNo = 0;
    double Cost = 0;
    double Winnings = 0;
    double Balance = 0;  // running: every winning minus every cost up to this draw
};

class LedgerChart : public QWidget {
    Q_OBJECT
public:
    explicit LedgerChart(QWidget* parent = nullptr);

    void SetPoints(std::vector<LedgerChartPoint> points);
    const std::vector<LedgerChartPoint>& Points() const { return points_; }

    // Axis ends and a step of 1, 2 or 5 × 10^k holding every value, with zero on a tick.
    struct Axis {
        double From, To, Step;
    };
    static Axis NiceAxis(double lo, double hi);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::vector<LedgerChartPoint> points_;
};

}  // namespace kujimate

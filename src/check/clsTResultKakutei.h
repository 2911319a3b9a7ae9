#pragma once
// The confirmed payout table: official prize, winners and carry-over for grades 1..4 next
// to the user's winning singles and winnings, with a total row. It formats the payout rows
// of Judging.h.
#include <string>

#include "check/Judging.h"
#include "check/ResultStates.h"

namespace kujimate {

class clsTResultKakutei {
public:
    static constexpr int Cols = 6;
    static constexpr int Rows = 6;

    void Clear() { SetValue(Payouts{}); }
    void SetValue(const Payouts& payouts);

    const Payouts& Values() const { return payouts_; }
    // "1,234,567 " or "0 "; every value cell empty when all of them would read "0 ".
    std::string Text(int col, int row) const;
    // The user's columns; rows of grades beyond the paying ones would be black.
    bool Blue(int col, int row) const;
    static CellBack Back(int row);
    static bool RightAligned(int col, int row) { return col >= 2 && row >= 2; }

    static std::string MoneyText(Currency v);

private:
    // Columns 2..6 of rows 2..6 (row 6 the totals).
    Currency Value(int col, int row) const;

    Payouts payouts_;
    bool allZero_ = true;
};

}  // namespace kujimate

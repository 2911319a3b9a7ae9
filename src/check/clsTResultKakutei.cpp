/*
 * Keeps a draw's payouts and serves them as a 6×6 grid: a header row, rows 2..5 for grades 1..4,
 * and row 6 for the totals. Column 1 labels the rows, columns 2..4 carry the official prize,
 * winners and carry-over, and columns 5..6 the user's singles and winnings. SetValue also records
 * whether every value cell is zero, and Text then leaves them all blank.
 */
#include "check/clsTResultKakutei.h"

#include "refdata/clsTGameType.h"
#include "support/NumberText.h"

namespace kujimate {

// Each value cell with Raw ≤ 0 keeps allZero_ true, so a table of zeros, or of nothing positive,
// shows as blank.
void clsTResultKakutei::SetValue(const Payouts& payouts) {
    payouts_ = payouts;
    allZero_ = true;
    for (int col = 2; col <= Cols; ++col)
        for (int row = 2; row <= Rows; ++row) allZero_ = allZero_ && Value(col, row).Raw <= 0;
}

// Row 6 reads the Total row and rows 2..5 read Grades[row − 2]; column 6 and any other column fall
// through to Winnings.
Currency clsTResultKakutei::Value(int col, int row) const {
    if (col < 2 || col > Cols || row < 2 || row > Rows) return Currency{};
    const PayoutRow& r = row == Rows ? payouts_.Total : payouts_.Grades[static_cast<size_t>(row - 2)];
    switch (col) {
        case 2: return r.Prize;
        case 3: return r.Winners;
        case 4: return r.CarryOver;
        case 5: return r.Singles;
        default: return r.Winnings;
    }
}

// Zero and negative amounts both print as "0 ".
std::string clsTResultKakutei::MoneyText(Currency v) {
    return v.Raw > 0 ? FormatNumber(v, "#,##0") + " " : "0 ";
}

// Header is indexed by column 1..6, and entry 0 is never reached.
std::string clsTResultKakutei::Text(int col, int row) const {
    static const char* const Header[] = {"", "", "当せん金", "当せん口数", "繰越金", "当せん口数", "当せん金額"};
    if (col < 1 || col > Cols || row < 1 || row > Rows) return {};
    if (row == 1) return Header[col];
    if (col == 1) return row == Rows ? "合計" : std::to_string(row - 1) + "等";
    if (allZero_) return {};
    return MoneyText(Value(col, row));
}

// Only the user's columns 5 and 6 can be blue; a grade row beyond MaxGrade is black there, e.g.
// with MaxGrade 3, row 5 (grade 4) gives 4 > 3 and returns false.
bool clsTResultKakutei::Blue(int col, int row) const {
    if (col < 5 || col > Cols || row < 1 || row > Rows) return false;
    const long m = MaxGrade;
    return !(row >= 2 && row <= GradeCount + 1 && row - 1 > m);
}

// Rows 3 and 5 are light yellow, which stripes the four grade rows.
CellBack clsTResultKakutei::Back(int row) {
    if (row == 1) return CellBack::ButtonFace;
    return row == 3 || row == 5 ? CellBack::LightYellow : CellBack::White;
}

}  // namespace kujimate

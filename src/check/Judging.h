#pragma once
// Judging and payouts as plain values: what is known of the results gives every single its
// grade and the list its grade counts; the counts and a decided draw's result give the payout
// rows. The Check tab's tables, the ledger and the companion all take their figures from here.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "check/ResultStates.h"
#include "drawdata/DrawRecords.h"
#include "support/Currency.h"

namespace kujimate {

using GradeCounts = std::array<int32_t, 12>;  // entry k: singles of grade k + 1

// states with the first `reveal` official results of record shown: the outcome as ◎, a match
// called off as － in its three cells. Nothing is revealed of a record without a draw number.
ResultStates RevealedStates(const ResultRecord& record, int reveal, ResultStates states = {});

// The grade (12 − hits) of each of n singles, every one a single number, into grades (when
// given), and the singles per grade.
GradeCounts JudgeSingles(const int32_t* singles, size_t n, const ResultStates& states, uint8_t* grades = nullptr);

// list reordered by the grades judged for it (grades[i] that of list[i]), best grade first
// when ascending; the order of equal grades is the grade sort's own.
void SortByGrade(std::vector<int32_t>& list, const std::vector<uint8_t>& grades, bool ascending);

// One grade's row of the payout table, or the total row.
struct PayoutRow {
    Currency Prize;      // for one winning single; in the total row what the draw paid in all
    Currency Winners;    // the draw's winning singles
    Currency CarryOver;
    Currency Singles;    // the user's singles of the grade
    Currency Winnings;   // Singles × Prize
};

struct Payouts {
    std::array<PayoutRow, GradeCount> Grades{};  // grades 1..4
    PayoutRow Total;
};

// A product too large for money is reported (class "clsTResultKakutei", operation "SetValue")
// and counts as 0.
Payouts GetPayouts(const GradeCounts& counts, const ResultRecord& record);

}  // namespace kujimate

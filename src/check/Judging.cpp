/*
 * Judges singles against what is known of the results and turns grade counts into payout rows.
 * RevealedStates lays official outcomes over a state table. JudgeSingles judges every single from
 * the judge table of those states, using two hit tables split at the fifth match. SortByGrade
 * reorders a list by the grades judged for it. GetPayouts multiplies the counts by a draw's
 * prizes, and Times keeps each money product within range.
 */
#include "check/Judging.h"

#include "analysis/clsQuickSort.h"
#include "singles/FailureText.h"
#include "support/Report.h"

namespace kujimate {
namespace {
__extension__ typedef __int128 Wide;

// Both raw values carry Scale, so their product carries it twice; one division brings it back. The
// 128-bit product cannot overflow before the range check.
Currency Times(Currency a, Currency b) {
    const Wide raw = static_cast<Wide>(a.Raw) * b.Raw / Currency::Scale;
    if (raw > INT64_MAX || raw < INT64_MIN) {
        ClassFailure("clsTResultKakutei", "SetValue", ErrOverflow.Description, ErrOverflow.Number);
        return Currency{};
    }
    return Currency::FromRaw(static_cast<int64_t>(raw));
}
}  // namespace

ResultStates RevealedStates(const ResultRecord& record, int reveal, ResultStates states) {
    // record.Games is indexed from 1, so match g reads Games[g + 1]. Outcome 0..2 marks only its
    // own cell ◎ and leaves the other two as they were; outcome 3 voids the whole match.
    if (record.DrawNo <= 0) return states;
    for (int g = 0; g < reveal && g < SingleGames; ++g) {
        const int o = record.Games[g + 1].Outcome;
        if (o <= 2) states[g][o] = StateOfficial;
        else if (o == 3) states[g] = {StateVoid, StateVoid, StateVoid};
    }
    return states;
}

GradeCounts JudgeSingles(const int32_t* singles, size_t n, const ResultStates& states, uint8_t* grades) {
    const JudgeTable judge = GetJudgeTable(states);
    // Hits of the low five and the high six matches, looked up per single.
    uint8_t lo[243], hi[729];
    uint8_t d[SingleGames];
    for (int k = 0; k < 243; ++k) {
        UnpackSingle(k, d);
        int h = 0;
        // Any non-zero judge cell is a hit: ◎, ○, void, or open. With empty states every match is
        // open, so every single has 11 hits and is grade 1.
        for (int g = 0; g < 5; ++g) h += judge[g][d[g]] != 0;
        lo[k] = static_cast<uint8_t>(h);
    }
    for (int k = 0; k < 729; ++k) {
        // k * 243 puts k in the six high digits and zeros the low five, so only d[5..10] count
        // here.
        UnpackSingle(k * 243, d);
        int h = 0;
        for (int g = 5; g < SingleGames; ++g) h += judge[g][d[g]] != 0;
        hi[k] = static_cast<uint8_t>(h);
    }
    // Four tallies in turn, so consecutive singles of one grade do not wait on each other.
    int32_t tally[4][12] = {};
    for (size_t i = 0; i < n; ++i) {
        // q is the six high digits and the remainder the low five. For example, 500 gives q = 2
        // and low part 14. The singles must be single numbers so that q stays below 729.
        const int32_t q = singles[i] / 243;
        const int hits = lo[singles[i] - q * 243] + hi[q];
        if (grades) grades[i] = static_cast<uint8_t>(12 - hits);
        // 11 − hits equals grade − 1, the GradeCounts layout. For example, 9 hits is grade 3 and
        // goes to entry 2.
        ++tally[i & 3][11 - hits];
    }
    GradeCounts counts{};
    for (int k = 0; k < 12; ++k) counts[k] = tally[0][k] + tally[1][k] + tally[2][k] + tally[3][k];
    return counts;
}

void SortByGrade(std::vector<int32_t>& list, const std::vector<uint8_t>& grades, bool ascending) {
    // The grade sort works on an index: position k ends up at the place its grade sorts to, and
    // the list is then gathered in that order. grades and list must have the same length.
    std::vector<int32_t> keys(grades.begin(), grades.end());
    std::vector<int32_t> index(keys.size());
    for (size_t k = 0; k < index.size(); ++k) index[k] = static_cast<int32_t>(k);
    clsQuickSort().LongIndexSort(keys, index, ascending);
    std::vector<int32_t> out(index.size());
    for (size_t k = 0; k < index.size(); ++k) out[k] = list[static_cast<size_t>(index[k])];
    list = std::move(out);
}

Payouts GetPayouts(const GradeCounts& counts, const ResultRecord& record) {
    Payouts p;
    for (int g = 1; g <= GradeCount; ++g) {
        PayoutRow& row = p.Grades[static_cast<size_t>(g - 1)];
        // record's Prize, Winners and CarryOver are read from index 1; counts is read from index
        // 0.
        row.Prize = record.Prize[g];
        row.Winners = record.Winners[g];
        row.CarryOver = record.CarryOver[g];
        row.Singles = Currency::FromInt(counts[static_cast<size_t>(g - 1)]);
        row.Winnings = Times(row.Singles, row.Prize);
        // The total row's Prize is what the draw paid in all, each grade's prize times its
        // winners. The other totals are plain sums. For example, 3 singles at a prize of 1,000
        // give winnings of 3,000.
        p.Total.Prize += Times(row.Prize, row.Winners);
        p.Total.Winners += row.Winners;
        p.Total.CarryOver += row.CarryOver;
        p.Total.Singles += row.Singles;
        p.Total.Winnings += row.Winnings;
    }
    return p;
}

}  // namespace kujimate

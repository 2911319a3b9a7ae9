/*
 * Tests the judging functions against a hit count written here: the grades and per-grade counts
 * from JudgeSingles, the states RevealedStates builds from a result record, the payout rows and
 * totals from GetPayouts, and the order SortByGrade gives. Grade recomputes one single's grade
 * from its unpacked digits and a ResultStates grid. Decided builds one result record with eleven
 * outcomes and a prize, winner count and carry-over per grade, so that several tests share one set
 * of figures. Each test builds its own inputs, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <random>

#include "check/Judging.h"
#include "common/TestSupport.h"
#include "singles/clsTNumber.h"

using namespace kujimate;
using namespace kujimate::test;

namespace {

// Written apart from the lookup tables: a match with nothing marked, a marked outcome and a
// match called off are hits; every other cell a miss.
int Grade(int32_t single, const ResultStates& states) {
    // UnpackSingle gives one digit from 0 to 2 per match, and that digit picks which of the
    // match's three cells is looked at.
    uint8_t d[SingleGames];
    UnpackSingle(single, d);
    int hits = 0;
    for (int g = 0; g < SingleGames; ++g) {
        const auto& m = states[g];
        // If all three cells are empty, nothing is known about the match, and it counts as a hit.
        // So an empty grid grades every single 12 - 11 = 1.
        const bool open = m[0] == StateEmpty && m[1] == StateEmpty && m[2] == StateEmpty;
        // A called-off match has all three cells set, so any digit falls on a set cell and hits.
        // Two marked outcomes on one match make both digits hits.
        hits += open || m[d[g]] != StateEmpty;
    }
    // Eleven hits give grade 1 and no hits give grade 12, so grades always run from 1 to 12.
    return 12 - hits;
}

ResultRecord Decided() {
    ResultRecord r;
    r.DrawNo = 812;
    // The 3 at the seventh match is read back by the next test as three StateVoid cells.
    const int outcomes[] = {1, 0, 2, 1, 0, 2, 3, 0, 2, 1, 0};
    for (int g = 0; g < SingleGames; ++g) r.Games[g + 1].Outcome = static_cast<uint8_t>(outcomes[g]);
    for (int k = 1; k <= GradeCount; ++k) {
        // Integer division gives grade prizes of 1000000, 250000, 111111 and 62500 for grades 1 to
        // 4. The test below checks the grade 3 prize as 111111.
        r.Prize[k] = Currency::FromInt(1000000 / k / k);
        // There are 3k winners at grade k, and only grade 1 has a carry-over.
        r.Winners[k] = Currency::FromInt(3 * k);
        r.CarryOver[k] = Currency::FromInt(k == 1 ? 5000 : 0);
    }
    return r;
}

}  // namespace

TEST(Judging, GradesAndCountsAgreeWithAPlainCountOfHits) {
    std::mt19937 rng(7);
    std::vector<int32_t> list;
    // 5000 random singles, plus the lowest and highest values of the range, so that both ends get
    // unpacked.
    for (int i = 0; i < 5000; ++i) list.push_back(static_cast<int32_t>(rng() % SingleSpace));
    list.insert(list.end(), {0, SingleSpace - 1});

    ResultStates some{};
    some[0][1] = StateOfficial;
    // This grid has an official mark on outcome 1 of match 1, a called-off match 5 and a user mark
    // on outcome 2 of match 11.
    some[4] = {StateVoid, StateVoid, StateVoid};
    some[10][2] = StateUser;
    ResultStates two{};  // two outcomes of one match marked: both are hits
    two[3][0] = StateUser;
    two[3][1] = StateOfficial;
    // The cases are: nothing known, hand marks, two marks on one match, every result revealed and
    // only the first four revealed.
    const ResultStates cases[] = {ResultStates{}, some, two, RevealedStates(Decided(), 11),
                                  RevealedStates(Decided(), 4)};
    for (const ResultStates& states : cases) {
        std::vector<uint8_t> grades(list.size());
        const GradeCounts counts = JudgeSingles(list.data(), list.size(), states, grades.data());
        GradeCounts expected{};
        for (size_t i = 0; i < list.size(); ++i) {
            ASSERT_EQ(grades[i], Grade(list[i], states)) << i;
            // Grades run from 1 to 12, so grade g is counted at index g - 1.
            ++expected[static_cast<size_t>(grades[i] - 1)];
        }
        EXPECT_EQ(counts, expected);
        // The overload without a grade buffer must return the same counts.
        EXPECT_EQ(JudgeSingles(list.data(), list.size(), states), counts);  // without the grades
    }
    // A list of zero singles gives all-zero counts for any grid.
    EXPECT_EQ(JudgeSingles(list.data(), 0, some), GradeCounts{});
}

TEST(Judging, RevealedStatesShowTheFirstResultsAndNothingOfAnEmptyRecord) {
    const ResultRecord r = Decided();
    const ResultStates three = RevealedStates(r, 3);
    // With three results revealed, match 1 shows only its official outcome 1 and match 4 is still
    // untouched.
    EXPECT_EQ(three[0], (std::array<int32_t, 3>{StateEmpty, StateOfficial, StateEmpty}));
    EXPECT_EQ(three[2][2], StateOfficial);
    EXPECT_EQ(three[3], (std::array<int32_t, 3>{}));
    EXPECT_EQ(GetDecidedCount(three), 3);
    const ResultStates all = RevealedStates(r, 11);
    EXPECT_EQ(all[6], (std::array<int32_t, 3>{StateVoid, StateVoid, StateVoid}));
    EXPECT_EQ(GetDecidedCount(all), 11);
    // A reveal count above 11 is treated as all eleven.
    EXPECT_EQ(RevealedStates(r, 99), all);
    // What is already known stays beside what is revealed.
    ResultStates marked{};
    marked[9][0] = StateUser;
    EXPECT_EQ(RevealedStates(r, 11, marked)[9][0], StateUser);
    // An empty record reveals nothing, so the marks that were passed in come back unchanged.
    EXPECT_EQ(RevealedStates(ResultRecord{}, 11, marked), marked);
}

TEST(Judging, PayoutRowsAndTheTotal) {
    const ResultRecord r = Decided();
    GradeCounts counts{};
    counts[0] = 1;
    counts[2] = 4;
    // Counts index 5 is grade 6, which has no prize in Decided.
    counts[5] = 100;  // grade 6 pays nothing
    const Payouts p = GetPayouts(counts, r);
    EXPECT_EQ(p.Grades[0].Prize, Currency::FromInt(1000000));
    EXPECT_EQ(p.Grades[0].Winners, Currency::FromInt(3));
    EXPECT_EQ(p.Grades[0].CarryOver, Currency::FromInt(5000));
    EXPECT_EQ(p.Grades[0].Singles, Currency::FromInt(1));
    // Winnings is the prize times the user's singles: 1000000 × 1.
    EXPECT_EQ(p.Grades[0].Winnings, Currency::FromInt(1000000));
    // Grade 3 pays 111111 for each of its 4 singles. Grade 2 has no singles, so it pays nothing.
    EXPECT_EQ(p.Grades[2].Winnings, Currency::FromInt(4 * 111111));
    EXPECT_EQ(p.Grades[1].Winnings, Currency{});
    EXPECT_EQ(p.Total.Singles, Currency::FromInt(5));
    EXPECT_EQ(p.Total.Winnings, Currency::FromInt(1000000 + 4 * 111111));
    // The total winners add up grades 1 to 4 only: 3 + 6 + 9 + 12 = 30.
    EXPECT_EQ(p.Total.Winners, Currency::FromInt(3 + 6 + 9 + 12));
    EXPECT_EQ(p.Total.CarryOver, Currency::FromInt(5000));
    // The total prize is the sum of prize × winners over the paid grades.
    EXPECT_EQ(p.Total.Prize, Currency::FromInt(3000000 + 6 * 250000 + 9 * 111111 + 12 * 62500));

    // A prize that no money can hold times its winners: reported, and counted as 0.
    RecordingReporter rec;
    ResultRecord huge = r;
    // 900000000000000 times the 6 winners of grade 2 cannot be held as money.
    huge.Prize[2] = Currency::FromInt(900000000000000);
    const Payouts q = GetPayouts(counts, huge);
    // Exactly one message is reported, under the caption of the confirmed table's SetValue.
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(rec.Messages()[0].caption, "KUJIMATE / clsTResultKakutei / SetValue");
    // The total drops only grade 2's term. The other three grades are added as before.
    EXPECT_EQ(q.Total.Prize, Currency::FromInt(3000000 + 9 * 111111 + 12 * 62500));
}

TEST(Judging, TheGradeSortPutsTheBestFirstWhenAscending) {
    std::vector<int32_t> list{10, 20, 30, 40};
    // With grades {3, 1, 12, 1} in ascending order, the two grade-1 entries come first in either
    // order, then 10 at grade 3, then 30 at grade 12.
    SortByGrade(list, {3, 1, 12, 1}, true);
    EXPECT_EQ(list[2], 10);
    EXPECT_EQ(list[3], 30);
    EXPECT_TRUE((list[0] == 20 && list[1] == 40) || (list[0] == 40 && list[1] == 20));
    // The new grades line up with the list as it was left, where 30 sits at grade 12. Descending
    // order puts it first.
    SortByGrade(list, {1, 1, 3, 12}, false);
    EXPECT_EQ(list[0], 30);
}

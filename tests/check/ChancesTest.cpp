/*
 * Checks clsTChances against a brute-force walk through every outcome of the open matches, over a
 * table of vote and result situations. A second test compares it with clsTResult's grade counts
 * once every match is decided. Helpers generate singles near a fixed true result and reveal, mark
 * or void matches, and the last test checks the percent, expected-count and grade-1 texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "check/clsTChances.h"
#include "check/clsTResult.h"
#include "support/Report.h"
#include "singles/clsTNumber.h"

using namespace kujimate;

namespace {

// The outcomes the lists below are built around, match 1 first.
constexpr std::array<int, 11> Truth = {1, 0, 2, 1, 1, 0, 2, 2, 0, 1, 0};

struct Figures {
    std::array<double, 4> expected{}, atLeastOne{};
    std::vector<std::array<double, 4>> perSingle;
    int64_t grade1Open = 0;
    int open = 0;
};

// Every combination of the open matches' outcomes, every single judged under it.
Figures BruteForce(const VoteRecord& vote, const ResultStates& states, const std::vector<int32_t>& list) {
    double p[11][3];
    // An outcome's probability is its vote fraction as a plain double, or a third when the draw
    // number is zero or the match has no votes.
    for (int g = 0; g < 11; ++g) {
        double total = 0;
        for (const auto& c : vote.Games[g + 1].Counts) total += c.Votes.ToDouble();
        for (int c = 0; c < 3; ++c)
            p[g][c] = vote.DrawNo == 0 || total == 0 ? 1.0 / 3 : vote.Games[g + 1].Counts[c].Votes.ToDouble() / total;
    }
    std::vector<int> open;
    for (int g = 0; g < 11; ++g)
        if (states[g][0] == 0 && states[g][1] == 0 && states[g][2] == 0) open.push_back(g);
    Figures f;
    f.open = static_cast<int>(open.size());
    std::vector<std::array<uint8_t, 11>> digits(list.size());
    std::vector<int> decidedHits(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        UnpackSingle(list[i], digits[i].data());
        for (int g = 0; g < 11; ++g)
            if (std::find(open.begin(), open.end(), g) == open.end()) decidedHits[i] += states[g][digits[i][g]] != 0;
        // Only singles that hit every decided match can still reach grade 1.
        f.grade1Open += decidedHits[i] == 11 - f.open;
    }
    f.perSingle.assign(list.size(), {});
    int combinations = 1;
    for (size_t r = 0; r < open.size(); ++r) combinations *= 3;
    // y runs over 3^open combinations, decoded in base 3 with the first open match as the lowest
    // digit. With no open match there is one combination of probability 1.
    for (int y = 0; y < combinations; ++y) {
        int outcome[11];
        double prob = 1;
        for (size_t r = 0, rest = static_cast<size_t>(y); r < open.size(); ++r, rest /= 3) {
            outcome[r] = static_cast<int>(rest % 3);
            prob *= p[open[r]][outcome[r]];
        }
        int best = 13;
        for (size_t i = 0; i < list.size(); ++i) {
            int hits = decidedHits[i];
            for (size_t r = 0; r < open.size(); ++r) hits += digits[i][static_cast<size_t>(open[r])] == outcome[r];
            // Eleven hits is grade 1 and eight is grade 4; fewer hits are not tallied.
            const int grade = 12 - hits;
            best = std::min(best, grade);
            if (grade <= 4) {
                f.expected[static_cast<size_t>(grade - 1)] += prob;
                f.perSingle[i][static_cast<size_t>(grade - 1)] += prob;
            }
        }
        // The best grade counts for every grade from it down to 4, so atLeastOne[k] is the chance
        // that some single reaches grade k+1 or better.
        for (int k = best; k <= 4; ++k) f.atLeastOne[static_cast<size_t>(k - 1)] += prob;
    }
    return f;
}

void ExpectNear(double fast, double reference, const std::string& what) {
    // Exact equality, both zero included, passes at once; otherwise the gap must be within 1e-12
    // of the larger magnitude.
    if (fast == reference) return;
    EXPECT_LE(std::fabs(fast - reference), 1e-12 * std::max(std::fabs(fast), std::fabs(reference)))
        << what << ": " << fast << " against " << reference;
}

VoteRecord Votes() {
    VoteRecord v;
    v.DrawNo = 812;
    for (int g = 1; g <= 11; ++g) {
        // Every count stays positive; match 11 gets 7587, 3297 and 9239.
        v.Games[g].Counts[0].Votes = Currency::FromInt(3000 + 417 * g);
        v.Games[g].Counts[1].Votes = Currency::FromInt(5200 - 173 * g);
        v.Games[g].Counts[2].Votes = Currency::FromInt(2100 + 59 * g * g);
    }
    return v;
}

int32_t Single(std::array<int, 11> d) {
    uint8_t digits[11];
    for (int g = 0; g < 11; ++g) digits[g] = static_cast<uint8_t>(d[static_cast<size_t>(g)]);
    return PackSingle(digits);
}

// n singles around the truth: each with up to four outcomes changed, and now and then any single.
std::vector<int32_t> Around(int n, uint32_t seed) {
    std::vector<int32_t> list;
    for (int i = 0; i < n; ++i) {
        // Each step advances a linear congruential seed. When the seed divides by 7, the single is
        // any value in SingleSpace rather than a variant of Truth.
        seed = seed * 1664525u + 1013904223u;
        if (seed % 7 == 0) {
            list.push_back(static_cast<int32_t>((seed >> 8) % SingleSpace));
            continue;
        }
        auto d = Truth;
        // changes runs from 0 to 4, and adding 1 or 2 mod 3 always moves the outcome. One match
        // can be picked twice, so there are at most four differences.
        for (uint32_t k = 0, changes = (seed >> 4) % 5; k < changes; ++k) {
            seed = seed * 1664525u + 1013904223u;
            const size_t g = (seed >> 16) % 11;
            d[g] = (d[g] + 1 + static_cast<int>((seed >> 8) % 2)) % 3;
        }
        list.push_back(Single(d));
    }
    return list;
}

ResultStates Revealed(int matches) {
    ResultStates s{};
    // The first matches get their true outcome as official results, and the rest stay open.
    for (int g = 0; g < matches; ++g) s[static_cast<size_t>(g)][static_cast<size_t>(Truth[static_cast<size_t>(g)])] = StateOfficial;
    return s;
}

void Mark(ResultStates& s, int match, int outcome) {
    // Clearing the match first leaves the user's cell as its only state.
    s[static_cast<size_t>(match - 1)] = {};
    s[static_cast<size_t>(match - 1)][static_cast<size_t>(outcome)] = StateUser;
}

void Void(ResultStates& s, int match) { s[static_cast<size_t>(match - 1)] = {StateVoid, StateVoid, StateVoid}; }

struct Case {
    std::string name;
    VoteRecord vote;
    ResultStates states;
    std::vector<int32_t> list;
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    // With no states all eleven matches are open, so the reference walks 177147 combinations, and
    // the list stays at 12 singles.
    cases.push_back({"no result", Votes(), {}, Around(12, 1)});
    cases.push_back({"six revealed", Votes(), Revealed(6), Around(60, 2)});
    {
        ResultStates s = Revealed(1);
        Mark(s, 2, 0);
        Mark(s, 5, 2);  // against most of the list
        Mark(s, 7, 2);
        Mark(s, 9, 1);
        Mark(s, 11, 0);
        cases.push_back({"user marks", Votes(), s, Around(60, 3)});
    }
    {
        ResultStates s = Revealed(5);
        Void(s, 3);
        Void(s, 8);
        cases.push_back({"void matches", Votes(), s, Around(60, 4)});
    }
    {
        VoteRecord v = Votes();
        v.Games[6].Counts = {};
        cases.push_back({"a match without votes", v, Revealed(5), Around(60, 5)});
    }
    cases.push_back({"no vote record", VoteRecord{}, Revealed(5), Around(60, 6)});
    {
        VoteRecord v = Votes();
        v.Games[7].Counts[2].Votes = Currency{};  // the truth of match 7 had no votes
        cases.push_back({"an outcome without votes", v, Revealed(5), Around(60, 7)});
    }
    {
        VoteRecord v = Votes();
        v.Games[8].Counts[0].Votes = Currency::FromInt(999999);
        v.Games[8].Counts[1].Votes = Currency::FromInt(1);
        v.Games[8].Counts[2].Votes = Currency::FromInt(2);
        cases.push_back({"a nearly certain match", v, Revealed(5), Around(60, 8)});
    }
    {
        // Vote units with fractions: the shares' rounded total makes them add up to 75%.
        VoteRecord v = Votes();
        v.Games[9].Counts[0].Votes = Currency::FromText("1.5").value();
        v.Games[9].Counts[1].Votes = Currency::FromText("1.5").value();
        v.Games[9].Counts[2].Votes = Currency{};
        cases.push_back({"vote units with fractions", v, Revealed(5), Around(60, 9)});
    }
    cases.push_back({"an empty list", Votes(), Revealed(5), {}});
    {
        std::vector<int32_t> list = Around(20, 10);
        const std::vector<int32_t> copy = list;
        list.insert(list.end(), copy.begin(), copy.end());
        // Twenty singles twice plus seven copies of Truth: each repeat must count separately.
        list.insert(list.end(), 7, Single(Truth));
        cases.push_back({"duplicates", Votes(), Revealed(6), list});
    }
    {
        // Nothing is open, so there is one combination of probability 1; match 4 is void.
        ResultStates s = Revealed(11);
        Void(s, 4);
        cases.push_back({"every match decided", Votes(), s, Around(60, 11)});
    }
    cases.push_back({"one open match", Votes(), Revealed(10), Around(60, 12)});
    {
        // A cache file may mark two outcomes of one match: both are hits, as the grid judges.
        ResultStates s = Revealed(5);
        // Match 3 carries a user cell on outcome 1 and the official cell on outcome 2.
        s[2] = {0, StateUser, StateOfficial};
        cases.push_back({"two cells of one match", Votes(), s, Around(60, 13)});
    }
    return cases;
}

}  // namespace

TEST(Chances, AgreeWithEveryCombinationWorkedThrough) {
    clsTChances chances;  // one object throughout: nothing of an earlier list may stay
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        chances.SetVote(c.vote);
        chances.SetStates(c.states);
        const ChanceFigures f = chances.Compute(c.list);
        const Figures ref = BruteForce(c.vote, c.states, c.list);
        EXPECT_EQ(f.OpenMatches, ref.open);
        EXPECT_EQ(f.Grade1Open, ref.grade1Open);
        // Grade1OneAway should equal the grade-1 count only when exactly one match is still open.
        EXPECT_EQ(f.Grade1OneAway, ref.open == 1 ? ref.grade1Open : 0);
        for (size_t k = 0; k < 4; ++k) {
            ExpectNear(f.Expected[k], ref.expected[k], "expected, grade " + std::to_string(k + 1));
            ExpectNear(f.AtLeastOne[k], ref.atLeastOne[k], "at least one, grade " + std::to_string(k + 1));
        }
        for (size_t i = 0; i < c.list.size(); ++i) {
            // Asked after Compute, SingleChances must match each single's column from the
            // enumeration.
            const auto one = chances.SingleChances(c.list[i]);
            for (size_t k = 0; k < 4; ++k)
                ExpectNear(one[k], ref.perSingle[i][k], "single " + std::to_string(i) + ", grade " + std::to_string(k + 1));
        }
    }
}

// Decided matches give certain figures: the grade table's counts and chances of 0 or 1 exactly.
TEST(Chances, EveryMatchDecidedAgreesWithTheGradeTable) {
    QuietReports quiet;
    ResultRecord record;
    record.DrawNo = 812;
    // Match 4 gets outcome 3 and the others their true outcome; clsTResult judges the record and
    // its states are handed to clsTChances.
    for (int g = 0; g < 11; ++g) record.Games[g + 1].Outcome = static_cast<uint8_t>(g == 3 ? 3 : Truth[static_cast<size_t>(g)]);
    const std::vector<int32_t> list = Around(500, 14);
    clsTResult check;
    check.Initialize();
    check.UseResultTemp(false);
    check.SetResultData(812, "", record, true);
    check.SetSingle(static_cast<int32_t>(list.size()), list);

    clsTChances chances;
    chances.SetVote(Votes());
    chances.SetStates(check.MultiResult().States());
    const ChanceFigures f = chances.Compute(list);
    for (size_t k = 0; k < 4; ++k) {
        // With nothing open, expected counts equal clsTResult's integer counts exactly.
        // at-least-one is exactly 1 when any grade up to k has a single and 0 otherwise.
        EXPECT_EQ(f.Expected[k], check.Counts()[k]) << k;
        int32_t better = 0;
        for (size_t j = 0; j <= k; ++j) better += check.Counts()[j];
        EXPECT_EQ(f.AtLeastOne[k], better > 0 ? 1.0 : 0.0) << k;
    }
    EXPECT_EQ(f.Grade1Open, check.Counts()[0]);
    EXPECT_EQ(f.Grade1OneAway, 0);
    // Truth is expected to be grade 1 with certainty and nothing else.
    EXPECT_EQ(chances.SingleChances(Single(Truth)), (std::array<double, 4>{1, 0, 0, 0}));
}

TEST(Chances, ScreenTexts) {
    const std::pair<double, const char*> percents[] = {
        {0, "0%"},           {1, "100%"},         {0.123, "12.3%"},   {0.000123, "0.0123%"}, {0.5, "50.0%"},
        {0.99949, "99.9%"},  {0.99996, "99.9%"},  {0.0999999, "10.0%"}, {0.0123456, "1.23%"}, {2.05e-8, "0.00000205%"},
        {1.0e-10, "0.0000000100%"}, {1.234e-12, "1.23e-10%"}, {9.999e-11, "0.0000000100%"}};
    // Below 1 the text never shows 100, so 0.99996 reads 99.9%. Small values keep three
    // significant digits in fixed form down to 1e-10 after rounding, and switch to exponent form
    // below that.
    for (auto [p, text] : percents) EXPECT_EQ(clsTChances::PercentText(p), text) << p;
    const std::pair<double, const char*> expected[] = {
        {0, "0.00"},          {240, "240.00"},      {12345.678, "12,345.68"}, {0.125, "0.13"}, {0.01, "0.01"},
        {0.00999, "0.00999"}, {0.0099996, "0.0100"}, {0.000123456, "0.000123"}, {3.2e-12, "3.20e-12"}};
    // Expected counts show two decimals with thousands separators from 0.01 up. Below that they
    // show three significant digits, in exponent form for the smallest.
    for (auto [e, text] : expected) EXPECT_EQ(clsTChances::ExpectedText(e), text) << e;
    ChanceFigures f;
    f.Grade1Open = 1234;
    f.Grade1OneAway = 3;
    EXPECT_EQ(clsTChances::Grade1Text(f), "1等の可能性が残るシングル：1,234口（あと1試合：3口）");
}

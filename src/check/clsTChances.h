#pragma once
// Live chances: how likely the list is to win each paying grade, taking the matches decided so
// far as they are judged and the toto vote shares of the open ones as their probabilities.
// Exact, not simulated: the open matches' outcome combinations are covered as a whole.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "check/ResultStates.h"
#include "drawdata/DrawRecords.h"
#include "singles/clsTNumber.h"

namespace kujimate {

struct ChanceFigures {
    static constexpr int Grades = 4;  // the paying grades
    // Per grade 1..4 (index 0..3): the expected number of singles that end exactly there.
    std::array<double, Grades> Expected{};
    // Per grade 1..4: the probability that at least one single ends there or better.
    std::array<double, Grades> AtLeastOne{};
    int64_t Grade1Open = 0;     // singles with no miss yet
    int64_t Grade1OneAway = 0;  // of them, those for which a single open match remains
    int OpenMatches = 0;
};

class clsTChances {
public:
    clsTChances();

    // The probabilities of the open matches' outcomes: the vote shares of the estimated
    // payouts, one third each for a match without votes or when no vote status is held.
    void SetVote(const VoteRecord& vote);
    // What is known of the results, judged as the Check tab judges it.
    void SetStates(const ResultStates& states);

    ChanceFigures Compute(const int32_t* singles, size_t count) const;
    ChanceFigures Compute(const std::vector<int32_t>& singles) const { return Compute(singles.data(), singles.size()); }
    // One single's probabilities of ending at grades 1..4.
    std::array<double, ChanceFigures::Grades> SingleChances(int32_t single) const;

    double Probability(int g, int c) const { return p_[g][c]; }
    int OpenMatches() const { return static_cast<int>(open_.size()); }

    // Screen texts: a percentage of three significant digits, "0%" and "100%" only when exact;
    // an expected count with two decimals, or three significant digits below 0.01.
    static std::string PercentText(double probability);
    static std::string ExpectedText(double expected);
    static std::string Grade1Text(const ChanceFigures& f);

private:
    // The open-match pattern and the misses so far of every single number, looked up from its
    // low five and high six matches.
    struct Split {
        uint32_t pattern;
        uint8_t misses;
    };
    Split At(int32_t single) const {
        const int32_t q = single / 243;
        const Split& a = lo_[single - q * 243];
        const Split& b = hi_[q];
        return {a.pattern + b.pattern, static_cast<uint8_t>(a.misses + b.misses)};
    }

    double p_[SingleGames][3]{};
    double miss_[SingleGames][3]{};
    std::vector<int> open_;  // open matches in match order
    Split lo_[243]{};
    Split hi_[729]{};
    // Scratch reused from one computation to the next.
    mutable std::vector<int32_t> histogram_;
    mutable std::vector<double> counts_;
    mutable std::vector<uint8_t> best_;
    mutable std::vector<double> mass_;
};

}  // namespace kujimate

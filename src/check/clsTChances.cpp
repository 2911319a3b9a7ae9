#include "check/clsTChances.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "analysis/clsTMoney.h"
#include "support/NumberText.h"

namespace kujimate {
namespace {

constexpr int Grades = ChanceFigures::Grades;
// Misses so far of a single that can no longer reach a paying grade.
constexpr uint8_t OutOfReach = Grades;
// Mass per best grade of the list: grades 1..4 and everything below them.
constexpr int Bins = Grades + 1;

int Power3(int n) {
    int r = 1;
    while (n-- > 0) r *= 3;
    return r;
}

// The decimal exponent of v as it stands at 15 significant digits, as the number texts round.
int Exponent15(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14e", v);
    const char* e = std::strchr(buf, 'e');
    return e ? std::atoi(e + 1) : 0;
}

std::string Decimals(int n) { return n > 0 ? "0." + std::string(static_cast<size_t>(n), '0') : "0"; }

// Three significant digits of a positive value; below 1e-8 as "1.23e-9", so a text stays short.
std::string Significant3(double v) {
    int e = Exponent15(v);
    if (e < -8) {
        std::string m = FormatNumber(v / std::pow(10.0, e), "0.00");
        if (m == "10.00") {
            m = "1.00";
            ++e;
        }
        if (e >= -8) return Significant3(std::stod("1e" + std::to_string(e)));
        return m + "e" + std::to_string(e);
    }
    const int dec = std::max(0, 2 - e);
    std::string t = FormatNumber(v, Decimals(dec));
    // 0.009996 rounds to 0.0100: one decimal fewer keeps three digits.
    if (dec > 0 && std::stod(t) >= std::stod("1e" + std::to_string(e + 1))) t = FormatNumber(v, Decimals(dec - 1));
    return t;
}

}  // namespace

clsTChances::clsTChances() {
    SetVote(VoteRecord{});
    SetStates(ResultStates{});
}

void clsTChances::SetVote(const VoteRecord& vote) {
    clsTMoney money;
    money.SetVote(vote);
    for (int g = 0; g < SingleGames; ++g) {
        double s[3];
        double sum = 0;
        bool valid = true;
        for (int c = 0; c < 3; ++c) {
            // Without any vote status the shares are all 0; the outcomes are then equally likely.
            s[c] = vote.DrawNo != 0 ? money.Share(g, c) : 1.0 / 3.0 * 100.0;
            valid = valid && s[c] >= 0;
            sum += s[c];
        }
        if (valid && std::fabs(sum - 100.0) <= 1e-9) {
            for (int c = 0; c < 3; ++c) p_[g][c] = s[c] / 100.0;
        } else {
            // Vote units with fractions or below zero give shares that are no probabilities
            // (their total is rounded to whole units first): the votes' own proportions then.
            double pos = 0;
            for (double& v : s) pos += v = std::max(v, 0.0);
            for (int c = 0; c < 3; ++c) p_[g][c] = pos > 0 ? s[c] / pos : 1.0 / 3.0;
        }
        // A miss is one of the other two outcomes: their sum, not 1 − p, so that a nearly
        // certain outcome's small miss keeps its digits.
        for (int c = 0; c < 3; ++c) miss_[g][c] = p_[g][(c + 1) % 3] + p_[g][(c + 2) % 3];
    }
}

void clsTChances::SetStates(const ResultStates& states) {
    const JudgeTable judge = GetJudgeTable(states);
    open_.clear();
    int rank[SingleGames];
    for (int g = 0; g < SingleGames; ++g) {
        rank[g] = -1;
        if (judge[g][0] == StateOpen) {
            rank[g] = static_cast<int>(open_.size());
            open_.push_back(g);
        }
    }
    auto split = [&](int32_t n, int from, int to) {
        uint8_t d[SingleGames];
        UnpackSingle(n, d);
        Split s{0, 0};
        for (int g = from; g < to; ++g) {
            // A decided match is a hit exactly where the judging counts one.
            if (rank[g] >= 0) s.pattern += static_cast<uint32_t>(d[g] * Power3(rank[g]));
            else s.misses = static_cast<uint8_t>(s.misses + (judge[g][d[g]] == 0));
        }
        return s;
    };
    for (int32_t n = 0; n < 243; ++n) lo_[n] = split(n, 0, 5);
    for (int32_t n = 0; n < 729; ++n) hi_[n] = split(n * 243, 5, SingleGames);
}

ChanceFigures clsTChances::Compute(const int32_t* singles, size_t count) const {
    ChanceFigures f;
    const int u = OpenMatches();
    f.OpenMatches = u;
    const size_t cube = static_cast<size_t>(Power3(u));

    // Singles grouped by their outcomes on the open matches and their misses so far.
    histogram_.assign(SingleSpace, 0);
    for (size_t i = 0; i < count; ++i)
        if (IsSingleNumber(singles[i])) ++histogram_[static_cast<size_t>(singles[i])];
    counts_.assign(cube * Grades, 0.0);
    best_.assign(cube, OutOfReach);
    for (int32_t s = 0; s < SingleSpace; ++s) {
        const int32_t h = histogram_[static_cast<size_t>(s)];
        if (h == 0) continue;
        const Split sp = At(s);
        if (sp.misses >= OutOfReach) continue;
        counts_[sp.pattern * Grades + sp.misses] += h;
        best_[sp.pattern] = std::min(best_[sp.pattern], sp.misses);
        if (sp.misses == 0) f.Grade1Open += h;
    }
    f.Grade1OneAway = u == 1 ? f.Grade1Open : 0;

    // The list's fewest misses under every combination of the open matches' outcomes: a
    // combination differing in one match from a group's pattern costs that group one miss.
    for (size_t stride = 1; stride < cube; stride *= 3) {
        for (size_t base = 0; base < cube; base += 3 * stride) {
            uint8_t* a = &best_[base];
            for (size_t i = 0; i < stride; ++i) {
                const uint8_t x0 = a[i], x1 = a[i + stride], x2 = a[i + 2 * stride];
                a[i] = std::min<uint8_t>(x0, static_cast<uint8_t>(std::min(x1, x2) + 1));
                a[i + stride] = std::min<uint8_t>(x1, static_cast<uint8_t>(std::min(x0, x2) + 1));
                a[i + 2 * stride] = std::min<uint8_t>(x2, static_cast<uint8_t>(std::min(x0, x1) + 1));
            }
        }
    }

    // Both sums over the combinations fold the open matches one at a time, the first (the
    // lowest digit of a pattern) first: each step weighs three neighbours by the match's
    // outcome probabilities, so no product of eleven factors is ever summed in a long row.
    double result[Bins] = {};
    if (u == 0) {
        result[best_[0]] = 1.0;
    } else {
        mass_.assign(cube / 3 * Bins, 0.0);
        const double* p = p_[open_[0]];
        for (size_t i = 0; i < cube / 3; ++i)
            for (int c = 0; c < 3; ++c) mass_[i * Bins + best_[3 * i + static_cast<size_t>(c)]] += p[c];
        for (size_t t = 1, n = cube / 9; t < open_.size(); ++t, n /= 3) {
            p = p_[open_[t]];
            for (size_t i = 0; i < n; ++i) {
                const double* m = &mass_[3 * i * Bins];
                double w[Bins];
                for (int d = 0; d < Bins; ++d) w[d] = p[0] * m[d] + p[1] * m[Bins + d] + p[2] * m[2 * Bins + d];
                std::copy(w, w + Bins, &mass_[i * Bins]);
            }
        }
        std::copy(mass_.begin(), mass_.begin() + Bins, result);
    }
    for (int k = 0; k < Grades; ++k) {
        double win = 0, lose = 0;
        for (int d = 0; d < Bins; ++d) (d <= k ? win : lose) += result[d];
        // Certain when no combination that can happen leaves the list without the grade.
        f.AtLeastOne[static_cast<size_t>(k)] = lose == 0 ? 1.0 : std::min(win, 1.0);
    }

    // Expected singles per grade: a group with m misses so far ends at grade k when it misses
    // k − 1 − m of the open matches; folding a match shifts the misses of its losing outcomes.
    for (size_t t = 0, n = cube / 3; t < open_.size(); ++t, n /= 3) {
        const double* p = p_[open_[t]];
        const double* q = miss_[open_[t]];
        for (size_t i = 0; i < n; ++i) {
            const double* v = &counts_[3 * i * Grades];
            double w[Grades];
            for (int j = 0; j < Grades; ++j) {
                double sum = 0;
                for (int c = 0; c < 3; ++c) {
                    sum += v[c * Grades + j] * p[c];
                    if (j > 0) sum += v[c * Grades + j - 1] * q[c];
                }
                w[j] = sum;
            }
            std::copy(w, w + Grades, &counts_[i * Grades]);
        }
    }
    std::copy(counts_.begin(), counts_.begin() + Grades, f.Expected.begin());
    return f;
}

std::array<double, ChanceFigures::Grades> clsTChances::SingleChances(int32_t single) const {
    std::array<double, Grades> out{};
    if (!IsSingleNumber(single)) return out;
    const Split sp = At(single);
    if (sp.misses >= OutOfReach) return out;
    uint8_t d[SingleGames];
    UnpackSingle(single, d);
    // The chances of 0..3 misses on the open matches.
    double m[Grades] = {1.0, 0, 0, 0};
    for (int g : open_) {
        const double hit = p_[g][d[g]], miss = miss_[g][d[g]];
        for (int j = Grades - 1; j > 0; --j) m[j] = m[j] * hit + m[j - 1] * miss;
        m[0] *= hit;
    }
    for (int j = 0; j + sp.misses < Grades; ++j) out[static_cast<size_t>(j + sp.misses)] = m[j];
    return out;
}

std::string clsTChances::PercentText(double probability) {
    if (!(probability > 0)) return "0%";
    if (probability >= 1) return "100%";
    std::string t = Significant3(probability * 100.0);
    // Only a certain win reads 100%.
    if (std::stod(t) >= 100.0) t = "99.9";
    return t + "%";
}

std::string clsTChances::ExpectedText(double expected) {
    if (!(expected > 0)) return "0.00";
    if (expected < 0.01) return Significant3(expected);
    return FormatNumber(expected, "#,##0.00");
}

std::string clsTChances::Grade1Text(const ChanceFigures& f) {
    return "1等の可能性が残るシングル：" + FormatNumber(f.Grade1Open, "#,##0") + "口（あと1試合：" +
           FormatNumber(f.Grade1OneAway, "#,##0") + "口）";
}

}  // namespace kujimate

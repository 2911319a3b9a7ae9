// The Check tab: handing the list over, judging after a change of the result grid, grade sort,
// and the live chances of the list.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "BenchLists.h"
#include "check/clsTChances.h"
#include "check/Judging.h"
#include "check/clsTResult.h"

using namespace kujimate;

namespace {

const ResultRecord NoResult{};

// No draw number: a user's click writes no cache file.
void Prepare(clsTResult& r, const std::vector<int32_t>& list) {
    r.Initialize();
    r.UseResultTemp(false);
    r.SetResultData(0, "", NoResult, false);
    r.SetSingle(static_cast<int32_t>(list.size()), list);
}

void HandOver(benchmark::State& state) {
    const auto list = bench::RandomSingles(bench::Million);
    const ResultRecord result = bench::TypicalResult();
    clsTResult r;
    r.Initialize();
    r.UseResultTemp(false);
    r.SetResultData(812, "", result, true);
    for (auto _ : state) {
        r.SetSingle(bench::Million, list);
        benchmark::DoNotOptimize(r.Counts());
    }
}
BENCHMARK(HandOver)->Unit(benchmark::kMillisecond);

void JudgeAfterGridChange(benchmark::State& state) {
    const auto list = bench::RandomSingles(bench::Million);
    clsTResult r;
    Prepare(r, list);
    int match = 0;
    for (auto _ : state) {
        // Each click marks or clears one match, and every single is judged again.
        r.MultiResultClick(clsTMultiResult::LeftButton, 1, 2 + match);
        match = (match + 1) % 11;
        benchmark::DoNotOptimize(r.Counts());
    }
}
BENCHMARK(JudgeAfterGridChange)->Unit(benchmark::kMillisecond);

void GradeSort(benchmark::State& state) {
    const auto list = bench::RandomSingles(bench::Million);
    const ResultRecord result = bench::TypicalResult();
    clsTResult r;
    r.Initialize();
    r.UseResultTemp(false);
    r.SetResultData(812, "", result, true);
    r.SetSingle(bench::Million, list);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<int32_t> work = list;
        state.ResumeTiming();
        r.GradeSort(work, true);
        benchmark::DoNotOptimize(work.data());
    }
}
BENCHMARK(GradeSort)->Unit(benchmark::kMillisecond);

// The first n official results of the typical draw, as the grid holds them once revealed.
ResultStates FirstResults(int n) {
    const ResultRecord r = bench::TypicalResult();
    ResultStates states{};
    for (int g = 0; g < n; ++g) states[static_cast<size_t>(g)][r.Games[g + 1].Outcome] = StateOfficial;
    return states;
}

// The figures of a million singles with the given number of matches open, the rest revealed.
void Chances(benchmark::State& state) {
    const auto list = bench::RandomSingles(bench::Million);
    clsTChances chances;
    chances.SetVote(bench::TypicalVote());
    const ResultStates states = FirstResults(11 - static_cast<int>(state.range(0)));
    for (auto _ : state) {
        chances.SetStates(states);
        benchmark::DoNotOptimize(chances.Compute(list));
    }
}
BENCHMARK(Chances)->Arg(11)->Arg(6)->ArgName("open")->Unit(benchmark::kMillisecond);

// What the companion's chances does once its files are read: the first results revealed as the
// Check tab reveals them (none: all eleven open, the most work), the figures and their lines.
void ChancesCompanion(benchmark::State& state) {
    const auto list = bench::RandomSingles(bench::Million);
    const VoteRecord vote = bench::TypicalVote();
    const ResultRecord result = bench::TypicalResult();
    for (auto _ : state) {
        clsTChances chances;
        chances.SetVote(vote);
        chances.SetStates(RevealedStates(result, static_cast<int>(state.range(0))));
        const ChanceFigures f = chances.Compute(list);
        std::string out;
        char buf[64];
        for (size_t k = 0; k < 4; ++k) {
            std::snprintf(buf, sizeof buf, "%zu\t%.10g\t%.10g\n", k + 1, f.Expected[k], f.AtLeastOne[k]);
            out += buf;
        }
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(ChancesCompanion)->Arg(0)->Arg(5)->ArgName("reveal")->Unit(benchmark::kMillisecond);

}  // namespace

// Singles file load and save at a million lines. KUJIMATE_BENCH_CSV=FILE makes CsvLoad read
// FILE (written first when missing, and kept), so another reader can be timed on the same bytes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "BenchLists.h"
#include "shell/clsTDocument.h"
#include "singles/clsTFileCSV.h"

using namespace kujimate;

namespace {

std::string TempFile(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::string("kujimate-bench-") + name)).string();
}

void CsvLoad(benchmark::State& state) {
    const char* given = std::getenv("KUJIMATE_BENCH_CSV");
    const std::string path = given && *given ? given : TempFile("load.csv");
    clsTFileCSV csv;
    if (!given || !std::filesystem::exists(path)) csv.CsvSave(path, bench::Million, bench::RandomSingles(bench::Million));
    for (auto _ : state) {
        int32_t count = 0;
        std::vector<int32_t> back;
        csv.CsvLoad(path, count, back);
        benchmark::DoNotOptimize(back.data());
        if (count != bench::Million) state.SkipWithError("wrong count");
    }
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    if (!given || !*given) std::filesystem::remove(path);
}
BENCHMARK(CsvLoad)->Unit(benchmark::kMillisecond);

// arg 0: the temporary folder, on disk; arg 1: a memory-backed folder, where the sync costs
// nothing, so what is left is the save's own work.
void CsvSave(benchmark::State& state) {
    const bool memory = state.range(0) == 1;
    if (memory && !std::filesystem::is_directory("/dev/shm")) {
        state.SkipWithError("no /dev/shm");
        return;
    }
    const std::string path = memory ? "/dev/shm/kujimate-bench-save.csv" : TempFile("save.csv");
    const auto list = bench::RandomSingles(bench::Million);
    clsTFileCSV csv;
    for (auto _ : state) {
        if (!csv.CsvSave(path, bench::Million, list)) state.SkipWithError("save failed");
    }
    std::filesystem::remove(path);
}
BENCHMARK(CsvSave)->ArgName("memory")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The document's history: a mark press with its step, and undo and redo of a sort.
void DocumentMarkPress(benchmark::State& state) {
    clsTDocument doc;
    doc.Load(bench::RandomSingles(bench::Million), "");
    int32_t i = 0;
    for (auto _ : state) {
        doc.ChangeValue(i, (doc.Singles()[static_cast<size_t>(i)] + 1) % SingleSpace);
        i = (i + 7919) % bench::Million;
    }
    state.counters["history_MiB"] = static_cast<double>(doc.HistoryBytes()) / (1 << 20);
}
BENCHMARK(DocumentMarkPress)->Unit(benchmark::kMicrosecond);

void DocumentUndoRedoSort(benchmark::State& state) {
    clsTDocument doc;
    doc.Load(bench::RandomSingles(bench::Million), "");
    doc.Reorder([](std::vector<int32_t>& l) {
        std::sort(l.begin(), l.end());
        return true;
    });
    for (auto _ : state) {
        doc.Undo();
        doc.Redo();
    }
}
BENCHMARK(DocumentUndoRedoSort)->Unit(benchmark::kMillisecond);

// The recovery copy the window writes two seconds after a change.
void RecoveryCopyWrite(benchmark::State& state) {
    RecoveryCopy copy{812, "KMATE-812.csv", bench::RandomSingles(static_cast<int32_t>(state.range(0)))};
    const std::string path = TempFile("recovery.dat");
    for (auto _ : state)
        if (!WriteRecoveryCopy(path, copy)) state.SkipWithError("write failed");
    std::filesystem::remove(path);
}
BENCHMARK(RecoveryCopyWrite)->ArgName("singles")->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);

}  // namespace

// The window's File > Open, Save and Save As of big lists, showing the Check tab and the
// clipboard import, on the offscreen platform with the window's own progress dialog and event
// processing: what the user waits for, from the command to the painted window.
// TMPDIR=/dev/shm leaves the disk's sync out of the saves.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <filesystem>
#include <map>

#include "BenchLists.h"
#include "BenchWindow.h"
#include "shell/gui/GuiServices.h"
#include "shell/gui/clsCommonDialog.h"
#include "shell/gui/frmMain.h"
#include "singles/clsTFileCSV.h"
#include "singles/clsTNumber.h"
#include "shell/gui/QtReporter.h"

using namespace kujimate;
namespace fs = std::filesystem;

namespace {

// The shared window, the window's reporter and a file per list size. Each benchmark installs
// the reporter while it runs (Boxes).
struct Harness {
    Harness() : b(bench::SharedWindow()) { reporter.SetOwner(b.w.get()); }
    ServiceHooks Boxes() { return {.reporter = &reporter}; }
    const std::string& File(int64_t singles) {
        std::string& path = files[singles];
        if (path.empty()) {
            path = b.UserFile("KMATE-812-" + std::to_string(singles) + ".csv");
            std::vector<int32_t> list;
            for (int64_t left = singles; left > 0; left -= bench::Million) {
                const auto part = bench::RandomSingles(static_cast<int32_t>(std::min<int64_t>(left, bench::Million)));
                list.insert(list.end(), part.begin(), part.end());
            }
            QuietReports quiet;
            clsTFileCSV().CsvSave(path, static_cast<int32_t>(singles), list);
        }
        return path;
    }
    // Runs a menu command whose file dialog answers path, and paints what it changed.
    void Command(const char* action, const std::string& path) {
        const GuiServices dialog({}, [path](const clsCommonDialog::Request&) { return QString::fromStdString(path); });
        b.w->Commands().Trigger(QString::fromLatin1(action));
        QApplication::processEvents();
    }
    void Open(int64_t singles) {
        Command("mnuFile_Open", File(singles));
        if (static_cast<int64_t>(b.w->Document().Singles().size()) != singles) std::abort();
    }

    bench::BenchWindow& b;
    QtReporter reporter;
    std::map<int64_t, std::string> files;
};

Harness& H() {
    static Harness h;
    return h;
}

void WindowOpen(benchmark::State& state) {
    Harness& h = H();
    const Services boxes(h.Boxes());
    h.File(state.range(0));
    for (auto _ : state) h.Open(state.range(0));
}
BENCHMARK(WindowOpen)->ArgName("singles")->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);

void WindowSave(benchmark::State& state) {
    Harness& h = H();
    const Services boxes(h.Boxes());
    h.Open(state.range(0));
    for (auto _ : state) h.Command("mnuFile_Save", {});
}
BENCHMARK(WindowSave)->ArgName("singles")->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);

void WindowSaveAs(benchmark::State& state) {
    Harness& h = H();
    const Services boxes(h.Boxes());
    h.Open(state.range(0));
    const std::string path = h.b.UserFile("saved-as.csv");
    for (auto _ : state) h.Command("mnuFile_SaveAs", path);
    fs::remove(path);
}
BENCHMARK(WindowSaveAs)->ArgName("singles")->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);

// The hand-over to the Check tab with its progress dialog, judging, every result shown.
void WindowCheckTab(benchmark::State& state) {
    Harness& h = H();
    const Services boxes(h.Boxes());
    h.Open(bench::Million);
    h.b.w->SelectTab(2);
    qobject_cast<QCheckBox*>(bench::Named(h.b.w.get(), QStringLiteral("常に全ての結果を表示する")))->setChecked(true);
    for (auto _ : state) {
        state.PauseTiming();
        h.b.w->SelectTab(0);
        QApplication::processEvents();
        state.ResumeTiming();
        h.b.w->SelectTab(2);
        QApplication::processEvents();
    }
}
BENCHMARK(WindowCheckTab)->Unit(benchmark::kMillisecond);

// Tools > clipboard import of 1,000,000 lines with LF line ends, as Qt hands the clipboard:
// the read, the import, the list replaced and the Check tab shown.
void WindowClipboardImport(benchmark::State& state) {
    Harness& h = H();
    QString text;
    text.reserve(bench::Million * 15);
    for (int32_t s : bench::RandomSingles(bench::Million)) {
        uint8_t d[SingleGames];
        UnpackSingle(s, d);
        for (uint8_t x : d) text += QLatin1Char(static_cast<char>('0' + x));
        text += QLatin1Char('\n');
    }
    QApplication::clipboard()->setText(text);
    QuietReports quiet;  // the count's box would wait for a click
    for (auto _ : state) {
        h.b.w->Commands().Trigger(QStringLiteral("mnuTool_ClipImport_Class"), 0);
        QApplication::processEvents();
        if (h.b.w->Document().Singles().size() != static_cast<size_t>(bench::Million)) std::abort();
    }
}
BENCHMARK(WindowClipboardImport)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunGuiBenchmarks(argc, argv); }

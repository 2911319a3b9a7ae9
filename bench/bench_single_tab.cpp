// The Single tab with a million singles and draw 812's vote figures, on the offscreen
// platform: what the window does for each user action, without the event loop's painting.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>

#include "BenchWindow.h"
#include "shell/gui/SingleTabController.h"

using namespace kujimate;

namespace {

// Events the window posts (shows, hides, repaints) run between the measured actions, as the
// event loop would run them between clicks; left to pile up, they would slow every later
// benchmark of the program.
void LetEventsRun() { QCoreApplication::processEvents(); }

frmMain& Window() {
    LetEventsRun();
    return *bench::SharedWindow().w;
}

void ShowSingleTab(benchmark::State& state) {
    frmMain& w = Window();
    for (auto _ : state) {
        state.PauseTiming();
        LetEventsRun();
        w.SelectTab(0);
        LetEventsRun();
        state.ResumeTiming();
        w.SelectTab(1);
    }
    state.counters["singles"] = static_cast<double>(w.Single().Presenter().Count());
}
BENCHMARK(ShowSingleTab)->Unit(benchmark::kMillisecond);

void SetSingleFirstPage(benchmark::State& state) {
    frmMain& w = Window();
    w.SelectTab(1);
    const std::vector<int32_t>& list = w.Document().Singles();  // the tab reads it where it lies
    for (auto _ : state) {
        w.Single().Presenter().SetSingle(static_cast<int32_t>(list.size()), list);
        w.Single().Presenter().MovePage(0);
    }
}
BENCHMARK(SetSingleFirstPage)->Unit(benchmark::kMillisecond);

void PageFlip(benchmark::State& state) {
    frmMain& w = Window();
    w.SelectTab(1);
    bool forward = true;
    for (auto _ : state) {
        if (forward) w.Single().Presenter().MoveNext();
        else w.Single().Presenter().MovePrevious();
        forward = !forward;
    }
}
BENCHMARK(PageFlip)->Unit(benchmark::kMillisecond);

void MarkPress(benchmark::State& state) {
    frmMain& w = Window();
    w.SelectTab(1);
    int code = 0;
    for (auto _ : state) {
        w.Single().Presenter().MouseDown(3, code, 5, 1);
        code = (code + 1) % 3;
    }
}
BENCHMARK(MarkPress)->Unit(benchmark::kMillisecond);

// Undo and redo of a sort of the whole list, the Single tab taking the list again each time.
void UndoRedoSort(benchmark::State& state) {
    frmMain& w = Window();
    w.SelectTab(1);
    w.Commands().Trigger(QStringLiteral("mnuEdit_Sort_Mark"), 0);  // home wins
    QAction* step = w.Commands().Action(QString::fromUtf8(state.range(0) ? "mnuEdit_Redo" : "mnuEdit_Undo"));
    QAction* back = w.Commands().Action(QString::fromUtf8(state.range(0) ? "mnuEdit_Undo" : "mnuEdit_Redo"));
    if (state.range(0)) back->trigger();
    for (auto _ : state) {
        step->trigger();
        state.PauseTiming();
        back->trigger();
        state.ResumeTiming();
    }
}
BENCHMARK(UndoRedoSort)->ArgName("redo")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The keyboard's cursor over the card area: a move alone, and a move with Space, which changes
// the single's outcome each time (the cursor goes back and forth between two marks of a match).
void SendKey(QWidget* to, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(to, &press);
}

void CursorKey(benchmark::State& state) {
    frmMain& w = Window();
    w.SelectTab(1);
    QWidget* cards = bench::Named(&w, QStringLiteral("シングル"));
    cards->setFocus();
    for (int i = 0; i < 3 * 10; ++i) SendKey(cards, Qt::Key_Left);  // the first card's first mark
    bool right = true;
    for (auto _ : state) {
        SendKey(cards, right ? Qt::Key_Right : Qt::Key_Left);
        if (state.range(0)) SendKey(cards, Qt::Key_Space);
        right = !right;
    }
}
BENCHMARK(CursorKey)->ArgName("space")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void Selection(benchmark::State& state) {
    frmMain& w = Window();
    w.SelectTab(1);
    for (auto _ : state) w.Single().Presenter().NoClick(4);
}
BENCHMARK(Selection)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunGuiBenchmarks(argc, argv); }

// The Check tab on the offscreen platform with 1,000,000 singles: showing the tab, a click on
// the multi-result grid (with the panel of chances) and its undo and redo, a page flip and the
// grade sort from its button, each with the repaint that follows.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <memory>

#include "BenchWindow.h"
#include "shell/gui/frmMain.h"

using namespace kujimate;

namespace {

// The shared window on the Check tab.
struct Harness {
    Harness() : b(bench::SharedWindow()), w(b.w) { Show(true); }
    void Reload() { b.Reload(); }
    void Show(bool all) {
        w->SelectTab(2);
        SetAll(all);
        w->SelectTab(2);
        QApplication::processEvents();
    }
    // The tick of "常に全ての結果を表示する", taken by the next show.
    void SetAll(bool all) {
        qobject_cast<QCheckBox*>(bench::Named(w.get(), QStringLiteral("常に全ての結果を表示する")))->setChecked(all);
    }
    bench::BenchWindow& b;
    std::unique_ptr<frmMain>& w;
};

Harness& H() {
    static Harness h;
    return h;
}

void ShowCheckTab(benchmark::State& state) {
    Harness& h = H();
    h.Show(true);
    for (auto _ : state) {
        state.PauseTiming();
        h.w->SelectTab(0);
        QApplication::processEvents();
        state.ResumeTiming();
        h.w->SelectTab(2);
        QApplication::processEvents();
    }
}
BENCHMARK(ShowCheckTab)->Unit(benchmark::kMillisecond);

// With the official result, and for a draw without one, where every click also writes the
// user's marks to the cache file.
void MultiResultClick(benchmark::State& state) {
    Harness& h = H();
    if (state.range(0) == 0) h.w->Draw().SetKaisaikai(813);
    h.Show(false);
    // The cells of outcome 1, as a click or a screen reader's press reaches them.
    QAccessibleTableInterface* grid = QAccessible::queryAccessibleInterface(bench::Named(h.w.get(), QStringLiteral("結果")))->tableInterface();
    std::vector<QAccessibleInterface*> cells;
    for (int m = 0; m < 11; ++m) cells.push_back(grid->cellAt(1 + m, 0));
    int match = 0;
    for (auto _ : state) {
        cells[static_cast<size_t>(match)]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QApplication::processEvents();
        match = (match + 1) % 11;
    }
    h.w->Draw().SetKaisaikai(812);
}
BENCHMARK(MultiResultClick)->Arg(1)->Arg(0)->ArgName("official")->Unit(benchmark::kMillisecond);

// Undo (redo:0) or redo (redo:1) of a click on the grid of a draw without a result: the grid
// takes the entries back, the list is judged again and the cache file written, as a click does.
void MultiResultUndo(benchmark::State& state) {
    Harness& h = H();
    h.w->Draw().SetKaisaikai(813);
    h.Show(false);
    QAccessible::queryAccessibleInterface(bench::Named(h.w.get(), QStringLiteral("結果")))
        ->tableInterface()
        ->cellAt(3, 0)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
    QAction* step = h.w->Commands().Action(QString::fromUtf8(state.range(0) ? "mnuEdit_Redo" : "mnuEdit_Undo"));
    QAction* back = h.w->Commands().Action(QString::fromUtf8(state.range(0) ? "mnuEdit_Undo" : "mnuEdit_Redo"));
    if (state.range(0)) back->trigger();
    for (auto _ : state) {
        step->trigger();
        QApplication::processEvents();
        state.PauseTiming();
        back->trigger();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (!state.range(0)) step->trigger();  // the click undone: the grid as it was
    h.w->Draw().SetKaisaikai(812);
}
BENCHMARK(MultiResultUndo)->ArgName("redo")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The worst case for the panel "当せん見込み": nothing known, so each click leaves ten or eleven
// matches open.
void MultiResultClickAllOpen(benchmark::State& state) {
    Harness& h = H();
    h.Show(false);
    QAccessibleInterface* cell =
        QAccessible::queryAccessibleInterface(bench::Named(h.w.get(), QStringLiteral("結果")))->tableInterface()->cellAt(1, 0);
    for (auto _ : state) {
        cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QApplication::processEvents();
    }
}
BENCHMARK(MultiResultClickAllOpen)->Unit(benchmark::kMillisecond);

void PageFlip(benchmark::State& state) {
    Harness& h = H();
    h.Show(true);
    QWidget* next = bench::Named(h.w.get(), QStringLiteral("次のページ"));
    const QPointF at(5, 5);
    for (auto _ : state) {
        QMouseEvent press(QEvent::MouseButtonPress, at, next->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, next->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(next, &press);
        QApplication::sendEvent(next, &release);
        QApplication::processEvents();
    }
}
BENCHMARK(PageFlip)->Unit(benchmark::kMicrosecond);

void GradeSortButton(benchmark::State& state) {
    Harness& h = H();
    QWidget* sort = bench::Named(h.w.get(), QStringLiteral("当せん数順"));
    for (auto _ : state) {
        state.PauseTiming();
        h.Reload();
        h.Show(true);
        state.ResumeTiming();
        static_cast<QPushButton*>(sort)->click();
        QApplication::processEvents();
    }
}
BENCHMARK(GradeSortButton)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunGuiBenchmarks(argc, argv); }

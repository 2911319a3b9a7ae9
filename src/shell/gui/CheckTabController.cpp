#include "shell/gui/CheckTabController.h"

#include <QCheckBox>
#include <QPushButton>

#include "check/gui/ChancesPanel.h"
#include "check/gui/CheckTab.h"
#include "shell/gui/CommandTable.h"

namespace kujimate {

CheckTabController::CheckTabController(QWidget* page, MainContext& context)
    : TabController(context, CheckTabIndex, page),
      widgets_(new CheckTab(page, presenter_, context.commands.Menu(QStringLiteral("mnuPopup7")))) {
    clsTDocument& doc = ctx_.document;
    doc.ChangeFrame.Connect([this](const SingleFrame& frame) {
        if (Shown()) presenter_.SetSingleFrame(frame, ctx_.document.FrameZero());
    });
    doc.ListReplaced.Connect([this] {
        presenter_.Clear();
        waiting_ = Shown();
    });
    doc.HistoryMoved.Connect([this] {
        if (!Shown()) return;
        const int32_t page = presenter_.Page();
        HandOver();
        presenter_.MovePage(page);
        SetResultViewButtons();
    });
    // The list's file and the draw judged against: the red line when they disagree.
    doc.StateChanged.Connect([this] { widgets_->ShowListDraw(ListDrawLine()); });
    // The user's result entries are steps of the list's history.
    presenter_.Entered.Connect([this](const ResultEntry& entry) { ctx_.document.EnterResult(entry); });
    doc.ResultMoved.Connect([this](const ResultEntry& entry, bool undone) { TakeEntries(entry, undone); });
    // Another draw while shown: its results and the game table, the list judged anew.
    ctx_.draw.KaisaikaiChange.Connect([this](int32_t, const std::string&) {
        // Its official result replaces the user's entries for good (the cache file goes the
        // next time the tab shows it): undo has nothing left to take back there.
        if (ctx_.draw.Result().DrawNo > 0) ctx_.document.DropResultEntries(ctx_.draw.Kaisaikai(), ctx_.draw.Kumi());
        widgets_->ShowListDraw(ListDrawLine());
        if (!Shown() || waiting_) return;
        ShowDraw();
        SetResultViewButtons();
    });

    CommandTable& c = ctx_.commands;
    c.Bind(widgets_->cmdResultViewNext(), QStringLiteral("cmdResultViewNext"));
    c.On(QStringLiteral("cmdResultViewNext"), [this] {
        presenter_.SetNextData();
        SetResultViewButtons();
    });
    c.Bind(widgets_->cmdResultViewAll(), QStringLiteral("cmdResultViewAll"));
    c.On(QStringLiteral("cmdResultViewAll"), [this] {
        presenter_.SetAlltData();
        SetResultViewButtons();
    });
    c.Bind(widgets_->cmdSortResult(), QStringLiteral("mnuEdit_Sort_Result"));
    c.On(QStringLiteral("mnuEdit_Sort_Result"), [this] { SortResult(); });
    c.On(QStringLiteral("mnuPopup7_Class"), 0, [this] { presenter_.SetPopup(0); });
    c.On(QStringLiteral("mnuView_SinglePercent"),
         [this] { presenter_.Percent(ctx_.commands.IsChecked(QStringLiteral("mnuView_SinglePercent"))); });
    SetResultViewButtons();
}

void CheckTabController::Bind() { widgets_->chkResultAll()->setChecked(ctx_.settings.ResultAll); }

void CheckTabController::ApplyColorScheme() { widgets_->ApplyColorScheme(); }

const clsTResultGrid& CheckTabController::ResultPage() const { return widgets_->ResultPage(); }

bool CheckTabController::AllResults() const { return widgets_->chkResultAll()->isChecked(); }

void CheckTabController::Show() {
    waiting_ = false;
    ShowDraw();
    HandOver();
    presenter_.SetSingleFrame(ctx_.document.Frame(), ctx_.document.FrameZero());
    SetResultViewButtons();
}

void CheckTabController::ShowDraw() {
    widgets_->Game().Schedure(ctx_.draw.Schedule());
    widgets_->Game().Vote(ctx_.draw.Vote());
    widgets_->Chances()->SetVote(ctx_.draw.Vote());
    presenter_.SetResultData(ctx_.draw.Kaisaikai(), ctx_.draw.Kumi(), ctx_.draw.Result(), AllResults());
}

void CheckTabController::HandOver() {
    BusyScope busy(ctx_);
    presenter_.SetSingle(ctx_.document.Count(), ctx_.document.Singles());
}

// Both reveal buttons are enabled while official results remain hidden.
void CheckTabController::SetResultViewButtons() {
    const bool on = presenter_.RevealButtonsEnabled();
    ctx_.commands.SetEnabled(QStringLiteral("cmdResultViewNext"), -1, on);
    ctx_.commands.SetEnabled(QStringLiteral("cmdResultViewAll"), -1, on);
}

// An entry belongs to its draw: on the grid when the tab shows that draw, else into the draw's
// cache file, which the tab reads the next time it shows the draw; the status bar says so then.
void CheckTabController::TakeEntries(const ResultEntry& entry, bool undone) {
    const ResultStates& states = undone ? entry.Before : entry.After;
    if (Shown() && presenter_.Kaisaikai() == entry.Kaisaikai && presenter_.Kumi() == entry.Kumi) {
        presenter_.SetEntries(states);
        return;
    }
    clsTResult::WriteResultTemp(entry.Kaisaikai, entry.Kumi, states);
    ctx_.Note(QStringLiteral("第%1回の結果の入力を%2")
                  .arg(entry.Kaisaikai)
                  .arg(undone ? QStringLiteral("元に戻しました") : QStringLiteral("やり直しました")));
}

void CheckTabController::SortResult() {
    clsTDocument& doc = ctx_.document;
    if (doc.Count() == 0 || ctx_.busy) return;
    const bool ascending = ctx_.commands.IsChecked(QStringLiteral("mnuEdit_Sort_Order"));
    if (!doc.Reorder([&](std::vector<int32_t>& list) { return presenter_.GradeSort(list, ascending); })) return;
    HandOver();
}

}  // namespace kujimate

/*
 * Builds the Single tab's widgets and card presenter, and routes the presenter's edits into the
 * user's document. The document's signals then bring changes back to the presenter. Most handlers
 * do nothing while the tab is hidden, because Show rebuilds the whole view when the tab becomes
 * current. ListReplaced is handled even while the tab is hidden, so the presenter never keeps a
 * list that was replaced. Edit commands also refuse to act while the context is busy.
 */
#include "shell/gui/SingleTabController.h"

#include <QMenu>
#include <QPushButton>
#include <algorithm>

#include "shell/gui/CommandTable.h"
#include "singles/gui/frmNumbers.h"
#include "ui/gui/Paint.h"
#include "views/gui/SingleTab.h"
#include "views/gui/ViewColors.h"

namespace kujimate {

SingleTabController::SingleTabController(QWidget* page, MainContext& context)
    : TabController(context, SingleTabIndex, page), widgets_(new SingleTab(page, this)) {
    // The widgets get the presenter and a way to ask whether a long operation is running.
    widgets_->Initialize(&presenter_, [this] { return ctx_.busy; });
    clsTDocument& doc = ctx_.document;
    presenter_.ChangeValue = [&doc](int32_t index, int32_t single) { doc.ChangeValue(index, single); };
    // A count edit either removes the flagged singles or appends new ones. The presenter is then
    // handed the list again because its length changed.
    presenter_.ChangeCount = [this, &doc](const clsTSingle::CountEdit& edit) {
        if (edit.removed) doc.RemoveFlagged(*edit.removed);
        else doc.Append(edit.appended);
        presenter_.SetSingle(doc.Count(), doc.Singles());
    };
    // While the tab is hidden a frame change is skipped; Show reads the document's frame afresh.
    doc.ChangeFrame.Connect([this](const SingleFrame& frame) {
        if (Shown()) presenter_.SetSingleFrame(frame, ctx_.document.FrameZero());
    });
    // The presenter never reads a list that is gone.
    doc.ListReplaced.Connect([this] { presenter_.SetSingle(ctx_.document.Count(), ctx_.document.Singles()); });
    // Undo and redo reshape the list. A hidden tab picks up the new list at its next Show.
    doc.HistoryMoved.Connect([this] {
        if (Shown()) TakeListAgain();
    });
    // The list's file and the draw shown: the red line when they disagree.
    doc.StateChanged.Connect([this] { widgets_->ShowListDraw(ListDrawLine()); });
    // The red line is kept up even while hidden. Schedule, vote and page are redrawn only while
    // shown, and the page is clamped: on page 5 with a last page of 3, it moves to 3.
    ctx_.draw.KaisaikaiChange.Connect([this](int32_t, const std::string&) {
        widgets_->ShowListDraw(ListDrawLine());
        if (!Shown()) return;
        widgets_->Schedure(ctx_.draw.Schedule());
        presenter_.SetVote(ctx_.draw.Vote());
        presenter_.MovePage(std::min(presenter_.Page(), presenter_.LastPage()));
    });

    // The tab's commands act only while it is shown: the presenter's list is current only then.
    CommandTable& c = ctx_.commands;
    // Two entries of one menu command: index 0 selects all and index 1 clears the selection.
    for (int i = 0; i < 2; ++i)
        c.On(QStringLiteral("mnuEdit_Select"), i, [this, i] {
            if (Shown()) presenter_.SetAllSelect(i == 0);
        });
    c.Bind(widgets_->cmdSingleAdd(), QStringLiteral("mnuEdit_SingleAdd"));
    c.On(QStringLiteral("mnuEdit_SingleAdd"), [this] {
        if (Shown() && !ctx_.busy) presenter_.Add();
    });
    c.Bind(widgets_->cmdSingleAdd2(), QStringLiteral("mnuEdit_SingleAdd2"));
    c.On(QStringLiteral("mnuEdit_SingleAdd2"), [this] { AddByNumber(); });
    c.Bind(widgets_->cmdSingleDel(), QStringLiteral("mnuEdit_SingleDel"));
    c.On(QStringLiteral("mnuEdit_SingleDel"), [this] {
        if (Shown() && !ctx_.busy) presenter_.SelectDelete();
    });
    c.Bind(widgets_->cmdSort(), QStringLiteral("cmdSort"));
    // Refresh runs before the popup so the sort menu's item states are current when it opens.
    c.On(QStringLiteral("cmdSort"), [this] {
        ctx_.commands.Refresh();
        ctx_.commands.Menu(QStringLiteral("mnuEdit_Sort"))->popup(widgets_->SortMenuPosition());
    });
    // This handler has no Shown check, so the percent setting reaches the presenter even while the
    // tab is hidden.
    c.On(QStringLiteral("mnuView_SinglePercent"),
         [this] { presenter_.SinglePercent(ctx_.commands.IsChecked(QStringLiteral("mnuView_SinglePercent"))); });
}

void SingleTabController::ApplyColorScheme() {
    for (const char* name : {"picSingleBase", "picSinglePage", "picComment1"}) Paint(widgets_->Panel(name), PanelColor);
}

// Schedule and vote are set before the list, and the frame after it. The view ends on the first
// page.
void SingleTabController::Show() {
    widgets_->Schedure(ctx_.draw.Schedule());
    presenter_.SetVote(ctx_.draw.Vote());
    presenter_.SetSingle(ctx_.document.Count(), ctx_.document.Singles());
    presenter_.MovePage(0);
    presenter_.SetSingleFrame(ctx_.document.Frame(), ctx_.document.FrameZero());
    presenter_.MovePage(0);
}

// The selection is gone, as after any change of the count.
void SingleTabController::TakeListAgain() {
    // The page is read before SetSingle and then clamped. On page 4 with the list shrunk to a last
    // page of 2, it lands on 2.
    const int32_t page = presenter_.Page();
    presenter_.SetSingle(ctx_.document.Count(), ctx_.document.Singles());
    presenter_.MovePage(std::min(page, presenter_.LastPage()));
}

void SingleTabController::AddByNumber() {
    if (!Shown() || ctx_.busy) return;
    // An empty result, such as a cancelled dialog, adds nothing.
    const std::string digits = frmNumbers::ShowDialog(ctx_.window);
    if (!digits.empty()) presenter_.AddEx(digits);
}

}  // namespace kujimate

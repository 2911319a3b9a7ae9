#pragma once
// The Check tab: owns the result controller (clsTResult) and the tab's panels, hands them
// the current draw and the user's list when shown, follows the document (its composition,
// another list, undo and redo) and the draw, and runs the tab's commands: the reveal
// buttons, the grade sort and "中止" of the result grid's pop-up menu. The user's entries on
// the result grid go into the document's history as steps, and come back from it. The panels are the
// widgets' (CheckTab); a panel of another kind, as the chances panel, is a widget of its own
// on the page that follows the presenter's Judged and takes from Show what it needs of the draw.
#include "check/clsTResult.h"
#include "check/clsTResultGrid.h"
#include "shell/gui/TabController.h"

class QWidget;

namespace kujimate {

class CheckTab;

class CheckTabController : public TabController {
    Q_OBJECT
public:
    CheckTabController(QWidget* page, MainContext& context);

    // At load: the tick of "常に全ての結果を表示する" as the settings say.
    void Bind();
    void Show() override;
    void ApplyColorScheme();

    // The tick of "常に全ての結果を表示する": every official result shows at once.
    bool AllResults() const;
    // The result controller's public state: what is known, grades, tables, the page.
    const clsTResult& Presenter() const { return presenter_; }
    clsTResult& Presenter() { return presenter_; }
    // The page of results as drawn: each cell's digit and its background.
    const clsTResultGrid& ResultPage() const;

private:
    // The list, judged anew; held on the busy flag, since events run meanwhile.
    void HandOver();
    void ShowDraw();
    void SetResultViewButtons();
    void SortResult();
    // Undo (undone) or redo of a result entry.
    void TakeEntries(const ResultEntry& entry, bool undone);

    clsTResult presenter_;
    CheckTab* widgets_;
    // The list was replaced while shown: the next show takes it, whatever happens meanwhile.
    bool waiting_ = false;
};

}  // namespace kujimate

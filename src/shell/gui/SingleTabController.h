#pragma once
// The Single tab: owns the presenter of the cards (clsTSingle) and the tab's widgets, sends
// the presenter's edits to the user's document, follows the document (its composition,
// another list, undo and redo) and the draw, and runs the tab's commands: selection, adding
// singles by card or by number, deleting the selected ones, the sort menu.
#include "shell/gui/TabController.h"
#include "views/clsTSingle.h"

class QWidget;

namespace kujimate {

class SingleTab;

class SingleTabController : public TabController {
    Q_OBJECT
public:
    SingleTabController(QWidget* page, MainContext& context);

    void Show() override;
    void ApplyColorScheme();

    // The presenter's public state: pages, selection, the list it shows.
    const clsTSingle& Presenter() const { return presenter_; }
    clsTSingle& Presenter() { return presenter_; }

private:
    // The list took another shape: taken again, on the page it was on where that still is.
    void TakeListAgain();
    void AddByNumber();

    clsTSingle presenter_;
    SingleTab* widgets_;
};

}  // namespace kujimate

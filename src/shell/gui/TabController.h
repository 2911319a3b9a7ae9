#pragma once
// What the window's tab switch asks of a tab: draw yourself anew when shown. Between shows a
// tab follows the draw's and the list's notifications itself, as far as it is shown.
#include <QObject>

#include "shell/HomeTexts.h"
#include "shell/gui/MainContext.h"

namespace kujimate {

class TabController : public QObject {
public:
    TabController(MainContext& context, int index, QObject* parent) : QObject(parent), ctx_(context), index_(index) {}

    // The tab became the shown one: it takes the draw and the list and draws them.
    virtual void Show() = 0;
    // Whether a reordered list shows here, so that the tab is drawn again after a sort.
    virtual bool ShowsTheList() const { return true; }
    bool Shown() const { return ctx_.tabs.CurrentTab() == index_; }

protected:
    // The red line of the Single and Check tabs when the list's file is of another draw than
    // the one shown; empty when they agree.
    QString ListDrawLine() const {
        return QString::fromStdString(ListDrawText(ctx_.document.CurrentFile(), ctx_.draw.Kaisaikai()));
    }

    MainContext& ctx_;

private:
    const int index_;
};

}  // namespace kujimate

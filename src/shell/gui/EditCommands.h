#pragma once
// The commands that work on the whole list, whichever tab is shown: undo and redo (of the
// list's steps and of the Check tab's result entries), the sorts by payout, marks and
// popularity, duplicate removal, and the clipboard's copy and import. Each change is an edit
// of the user's document; the tabs follow it.
#include <QObject>

#include "shell/gui/MainContext.h"

namespace kujimate {

class EditCommands : public QObject {
    Q_OBJECT
public:
    explicit EditCommands(MainContext& context, QObject* parent = nullptr);

private:
    // sortKind: 0 payout, 1 marks, 2 popularity; index the item of its kind.
    void Sort(int sortKind, int index);
    void DeleteDuplicates();
    void ClipboardCopy(int index);
    void ClipboardImport(int index);
    // The undo and redo items name the step they would take back or put back.
    void NameSteps();

    MainContext& ctx_;
};

}  // namespace kujimate

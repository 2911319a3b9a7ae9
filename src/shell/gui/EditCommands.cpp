/*
 * Registers the Edit and Tool list commands with the context's command table and carries them out
 * on the shared document. Undo, redo, duplicate removal and import are ignored while ctx_.busy is
 * set. After a change the tabs are told to redisplay or switch. The undo and redo captions are
 * renamed each time the document reports a state change.
 */
#include "shell/gui/EditCommands.h"

#include <QApplication>
#include <QClipboard>

#include "analysis/clsTClipboard.h"
#include "analysis/clsTSingleSort.h"
#include "shell/ListCommands.h"
#include "shell/gui/CommandTable.h"
#include "singles/clsTClipImport.h"
#include "support/NumberText.h"
#include "support/Report.h"

namespace kujimate {

EditCommands::EditCommands(MainContext& context, QObject* parent) : QObject(parent), ctx_(context) {
    CommandTable& c = ctx_.commands;
    c.On(QStringLiteral("mnuEdit_Undo"), [this] {
        if (!ctx_.busy) ctx_.document.Undo();
    });
    c.On(QStringLiteral("mnuEdit_Redo"), [this] {
        if (!ctx_.busy) ctx_.document.Redo();
    });
    const char* sorts[] = {"mnuEdit_Sort_Money", "mnuEdit_Sort_Mark", "mnuEdit_Sort_Ninki"};
    // Counts of the indices 0.. registered per kind; each pair must exist in the command table, or
    // Action aborts.
    const int items[] = {3, 4, 4};  // the fourth mark and popularity items are hidden
    for (int kind = 0; kind < 3; ++kind)
        for (int i = 0; i < items[kind]; ++i) c.On(QString::fromUtf8(sorts[kind]), i, [this, kind, i] { Sort(kind, i); });
    c.On(QStringLiteral("mnuEdit_JSingleDel"), [this] { DeleteDuplicates(); });
    for (int i = 3; i <= 4; ++i) c.On(QStringLiteral("mnuTool_Clipboard_Class"), i, [this, i] { ClipboardCopy(i); });
    c.On(QStringLiteral("mnuTool_ClipImport_Class"), 0, [this] { ClipboardImport(0); });
    // Keeps the captions in step with every undo, redo and edit.
    ctx_.document.StateChanged.Connect([this] { NameSteps(); });
}

void EditCommands::NameSteps() {
    const clsTDocument& doc = ctx_.document;
    auto name = [this](const char* id, std::optional<StepKind> kind) {
        // The caption is taken from the table, not the action, so the step's noun replaces the
        // previous one instead of piling up; with no step the plain caption returns.
        const QString caption = CommandTable::TableCaption(QString::fromUtf8(id));
        ctx_.commands.SetCaption(QString::fromUtf8(id), -1,
                                 kind ? caption + QLatin1Char(' ') + QString::fromUtf8(StepNoun(*kind)) : caption);
    };
    name("mnuEdit_Undo", doc.UndoKind());
    name("mnuEdit_Redo", doc.RedoKind());
}

void EditCommands::Sort(int sortKind, int index) {
    clsTDocument& doc = ctx_.document;
    // An empty list is not reordered, but the list is still redisplayed below.
    if (doc.Count() > 0) {
        BusyPointer busy;
        // The direction comes from the tick item, read at the time of each sort.
        const bool ascending = ctx_.commands.IsChecked(QStringLiteral("mnuEdit_Sort_Order"));
        doc.Reorder([&](std::vector<int32_t>& list) {
            clsTSingleSort s;
            // The vote figures of the current draw feed the payout and popularity sorts.
            s.SetVote(ctx_.draw.Vote());
            if (sortKind == 0) s.MoneySort(list, index, ascending);
            else if (sortKind == 1) s.MarkSort(list, index, ascending);
            else s.NinkiSort(list, index, ascending);
            return true;
        });
    }
    ctx_.tabs.RedisplayList();
}

void EditCommands::DeleteDuplicates() {
    // Moves to the Check tab only when JSingleDel reports true.
    if (!ctx_.busy && JSingleDel(ctx_.document)) ctx_.tabs.SelectTab(CheckTabIndex);
}

void EditCommands::ClipboardCopy(int index) {
    bool copied = false;
    // The callback runs only when the copy produces text; copied stays false otherwise, and no
    // note is shown.
    clsTClipboard().Run(index, ctx_.document.Singles(), [&copied](const std::string& text) {
        QClipboard* cb = QApplication::clipboard();
        cb->clear();
        cb->setText(QString::fromStdString(text));
        copied = true;
    });
    const char* layouts[] = {"買い目（１口が行）", "買い目（１口が列）"};
    // The column layout picks the second caption, any other index the first. The count is
    // formatted "#,##0", so 12345 reads "12,345".
    if (copied)
        ctx_.Note(QStringLiteral("%1 %2口をクリップボードへコピーしました")
                      .arg(QString::fromUtf8(layouts[index == clsTClipboard::ColumnLayout ? 1 : 0]),
                           QString::fromStdString(FormatNumber(static_cast<int64_t>(ctx_.document.Count()), "#,##0"))));
}

// The busy pointer covers only the clipboard read and parse; it ends before the singles are handed
// to TakeImportedSingles, whose callback selects the Check tab.
void EditCommands::ClipboardImport(int index) {
    if (ctx_.busy) return;
    std::vector<int32_t> imported;
    {
        // From the read on: a clipboard of a million lines takes a moment to arrive.
        BusyPointer busy;
        const std::string text = QApplication::clipboard()->text().toStdString();
        // Qt hands the clipboard's text with LF line ends (on Windows too, where the clipboard
        // holds CR LF): the import takes the lines the user sees.
        imported = clsTClipImport().ClipImport(index, text, clsTClipImport::LineEnds::Any);
    }
    TakeImportedSingles(std::move(imported), ctx_.document, [this] { ctx_.tabs.SelectTab(CheckTabIndex); });
}

}  // namespace kujimate

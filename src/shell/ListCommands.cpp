/*
 * Carries out the two commands that replace the document's singles: dropping later copies of
 * duplicate singles, and taking an imported list in place of the current one; both tell the user
 * the resulting count by message box.
 */
#include "shell/ListCommands.h"

#include <algorithm>

#include "singles/FailureText.h"
#include "singles/basSingles.h"
#include "singles/clsTClipImport.h"
#include "singles/clsTNumber.h"
#include "support/NumberText.h"
#include "support/Report.h"
#include "support/Text.h"

namespace kujimate {

bool JSingleDel(clsTDocument& doc) {
    const std::vector<int32_t>& list = doc.Singles();
    if (list.empty()) return false;
    // One flag per single, true for a later copy; no value means the count overflowed, reported as
    // a failure while the list stays untouched.
    const std::optional<std::vector<bool>> later = DuplicateSingles(list);
    if (!later) {
        ClassFailure("frmMain", "mnuEdit_JSingleDel", ErrOverflow.Description, ErrOverflow.Number);
        return false;
    }
    // Nothing to remove still returns true, so the Check tab is shown all the same.
    if (std::find(later->begin(), later->end(), true) == later->end()) {
        AppMessage("重複したシングルは存在しません", MsgIcon::Information);
        return true;
    }
    // Taken before removal for the "old → new" count in the message.
    const auto oldCount = static_cast<int64_t>(list.size());
    doc.RemoveDuplicates(*later);
    AppMessage("重複したシングルを消去しました" + std::string(CrLf) + "シングル総数：" + FormatNumber(oldCount, "#,##0") +
                   " → " + FormatNumber(static_cast<int64_t>(doc.Count()), "#,##0"),
               MsgIcon::Information);
    return true;
}

bool TakeImportedSingles(std::vector<int32_t> imported, clsTDocument& doc, const std::function<void()>& beforeMessage) {
    // An empty import leaves the current list as it was.
    if (imported.empty()) return false;
    doc.Replace(std::move(imported));
    if (beforeMessage) beforeMessage();
    AppMessage(clsTClipImport::DoneMessage(static_cast<int64_t>(doc.Count())), MsgIcon::Information);
    return true;
}

}  // namespace kujimate

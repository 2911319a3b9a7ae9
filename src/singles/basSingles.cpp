/*
 * Finds repeated singles in a list with one flag per possible single, and holds the number
 * dialog's key, OK and accept rules.
 */
#include "singles/basSingles.h"

#include "singles/FailureText.h"
#include "singles/clsTNumber.h"
#include "singles/clsTClipImport.h"
#include "support/NumberText.h"
#include "support/Report.h"
#include "support/Text.h"

namespace kujimate {

// seen has one slot per possible single, so indexing by s is in range once IsSingleNumber holds.
// Example: {5, 7, 5} gives {false, false, true}.
std::optional<std::vector<bool>> DuplicateSingles(const std::vector<int32_t>& list) {
    std::vector<bool> seen(SingleSpace, false);
    std::vector<bool> later(list.size(), false);
    for (size_t i = 0; i < list.size(); ++i) {
        const int32_t s = list[i];
        // One number that is no single rejects the whole list; no partial result is returned.
        if (!IsSingleNumber(s)) return std::nullopt;
        later[i] = seen[static_cast<size_t>(s)];
        seen[static_cast<size_t>(s)] = true;
    }
    return later;
}

std::optional<std::vector<int32_t>> RemoveDuplicateSingles(const std::vector<int32_t>& list) {
    const auto later = DuplicateSingles(list);
    if (!later) return std::nullopt;
    std::vector<int32_t> out;
    out.reserve(list.size());
    // Kept singles stay in their original order.
    for (size_t i = 0; i < list.size(); ++i)
        if (!(*later)[i]) out.push_back(list[i]);
    return out;
}

namespace NumbersDialog {

// Backspace passes so typed digits can be deleted.
bool KeyAccepted(char32_t key) { return key == U'0' || key == U'1' || key == U'2' || key == U'\b'; }

// OK is enabled only at exactly MaxLength characters, counted as characters, not bytes.
bool OkEnabled(const std::string& text) { return CharLength(text) == static_cast<size_t>(MaxLength); }

bool Accept(const std::string& text) {
    if (IsSingleDigits(text)) return true;
    AppMessage("入力データが異常です。", MsgIcon::Warning);
    return false;
}

}  // namespace NumbersDialog
}  // namespace kujimate

/*
 * Holds the result grid's cell states and turns clicks into state changes. Every change goes
 * through Refresh. Refresh redraws, then raises Change only when the states differ from the last
 * snapshot, and it keeps the snapshot before that one as Previous. record_ decides whether a left
 * click marks an official ◎ or the user's ○.
 */
#include "check/clsTMultiResult.h"

namespace kujimate {

void clsTMultiResult::Refresh(bool byUser) {
    // Redraw runs on every call, even when nothing changed.
    if (Redraw) Redraw();
    if (states_ == snapshot_) return;
    previous_ = snapshot_;
    snapshot_ = states_;
    if (Change) Change(byUser);
}

void clsTMultiResult::Clear() {
    states_ = ResultStates{};
    Refresh(false);
}

void clsTMultiResult::SetValue(const ResultStates& states) {
    states_ = states;
    Refresh(false);
}

void clsTMultiResult::GetVisible(SingleFrameFlags& visible) const {
    for (int g = 0; g < SingleGames; ++g)
        for (int k = 0; k < 3; ++k) visible[k][g] = states_[g][k] > 0;
}

// lastMatch_ is set by either button, so the popup's 中止 applies to the match that was
// right-clicked.
void clsTMultiResult::MouseClick(int button, int column, int row) {
    if (column < 1 || column > 3 || row < 2 || row > SingleGames + 1) return;
    const int code = CodeOfColumn(column);
    const int g = row - 2;
    lastMatch_ = g;
    if (button == RightButton) {
        if (ShowPopup) ShowPopup();
        return;
    }
    if (button != LeftButton) return;
    const int32_t s = states_[g][code];
    // A match holds at most one mark. Clicking a marked cell clears the whole match, including a
    // void one. Clicking an empty cell clears the others and marks it; for example, clicking
    // outcome 0 on a match marked 1 leaves only 0 marked.
    states_[g] = {0, 0, 0};
    if (s == StateEmpty) {
        // ◎ only when the record has a draw number and its outcome for this match is the clicked
        // code; otherwise ○.
        const bool official = record_->DrawNo >= 1 && record_->Games[g + 1].Outcome == code;
        states_[g][code] = official ? StateOfficial : StateUser;
    }
    Refresh(true);
}

void clsTMultiResult::SetPopup(int index) {
    // Only index 0 acts, and only after some cell of a match has been clicked.
    if (index != 0 || lastMatch_ < 0) return;
    states_[lastMatch_] = {StateVoid, StateVoid, StateVoid};
    Refresh(true);
}

std::string clsTMultiResult::Text(int column, int row) const {
    if (column < 1 || column > 3 || row < 2 || row > SingleGames + 1) return {};
    switch (states_[row - 2][CodeOfColumn(column)]) {
        case StateOfficial: return "◎";
        case StateUser: return "○";
        case StateVoid:
        case StateOpen: return "－";
        default: return {};
    }
}

}  // namespace kujimate

#pragma once
// The user's singles list, owned once for the whole window: the list, its composition
// table, the file it belongs to, whether it differs from that file, and the steps that
// can be undone and redone. Every change of the list goes through here, so the views
// only read it. The user's entries on the Check tab's result grid are steps of the same
// history; they change no list, so they never make it differ from its file.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/clsTSingleFrame.h"
#include "check/ResultStates.h"
#include "support/Event.h"

namespace kujimate {

// What a step of the history did, as the Edit menu names it.
enum class StepKind { Mark, Add, Delete, Dedupe, Sort, Import, ResultEntry };
// The short noun the undo and redo items show after their caption: one per kind.
const char* StepNoun(StepKind kind);

class clsTDocument {
public:
    static constexpr size_t DefaultHistoryLimit = size_t{64} << 20;

    // The composition table has new counts.
    Event<const SingleFrame&> ChangeFrame;
    // After every edit, undo and redo.
    Event<> Edited;
    // The changed state, the file or what can be undone or redone changed.
    Event<> StateChanged;
    // Another list took the place of the old one: New, Open, a restored copy. Views drop
    // what they held of the old one.
    Event<> ListReplaced;
    // Undo or redo took the list back or forth by one step; views take it again.
    Event<> HistoryMoved;
    // Undo (true) or redo (false) of a result entry: the draw's entries are to be the
    // entry's Before or After again. The list stays as it is.
    Event<const ResultEntry&, bool> ResultMoved;

    const std::vector<int32_t>& Singles() const { return singles_; }
    int32_t Count() const { return static_cast<int32_t>(singles_.size()); }
    const SingleFrame& Frame() const { return frame_; }
    const SingleFrameFlags& FrameZero() const { return frameZero_; }
    const std::string& CurrentFile() const { return currentFile_; }
    bool IsChanged() const { return CurrentId() != savedId_; }
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // The kind of step that undo or redo would take back or put back.
    std::optional<StepKind> UndoKind() const;
    std::optional<StepKind> RedoKind() const;
    // Bytes the history holds now, as counted along the way.
    size_t HistoryBytes() const { return historyBytes_; }
    // The same summed afresh over the held steps: the count must never drift from it.
    size_t HeldStepBytes() const;
    void SetHistoryLimit(size_t bytes);

    // A new empty list, no file, no history: the state of New and of a fresh start.
    void Clear();
    // A list just read from file (empty when the read failed: no file then), unchanged.
    void Load(std::vector<int32_t> list, const std::string& file);
    // A list restored from a recovery copy: it differs from its file until saved.
    void Restore(std::vector<int32_t> list, const std::string& file);
    // The list was written to file: that is the clean point now.
    void Saved(const std::string& file);

    // Edits, each one step of the history. False when nothing changed.
    bool ChangeValue(int32_t index, int32_t single);
    void Append(int32_t single);
    // Removes the singles whose flag is set (the flags run along the list).
    int32_t RemoveFlagged(const std::vector<bool>& flags) { return Remove(flags, StepKind::Delete); }
    // The same for the later copies of singles that duplicate removal found.
    int32_t RemoveDuplicates(const std::vector<bool>& later) { return Remove(later, StepKind::Dedupe); }
    // The whole list replaced (clipboard import).
    void Replace(std::vector<int32_t> list);
    // sort reorders the list in place; false leaves it as it was. Only a reordering of the
    // same singles is accepted.
    bool Reorder(const std::function<bool(std::vector<int32_t>&)>& sort);

    // A user's entry on the result grid, one step; nothing when it changed nothing.
    void EnterResult(const ResultEntry& entry);
    // The draw's entries are gone (its official result came): their steps go too.
    void DropResultEntries(int32_t kaisaikai, const std::string& kumi);

    bool Undo();
    bool Redo();

private:
    struct Step {
        StepKind kind = StepKind::Mark;
        // The list's state after the step; a result entry keeps the one before it.
        uint64_t id = 0;
        int32_t index = 0;                // Mark
        int32_t before = 0, after = 0;    // Mark; Add: after
        std::vector<int32_t> positions;   // Delete, Dedupe: positions in the longer list; Sort: new[i] = old[positions[i]]
        std::vector<int32_t> values;      // Delete, Dedupe: the removed singles; Import: the other list
        std::unique_ptr<const ResultEntry> entry;  // ResultEntry
        size_t Bytes() const;
    };

    uint64_t CurrentId() const { return undo_.empty() ? baseId_ : undo_.back().id; }
    int32_t Remove(const std::vector<bool>& flags, StepKind kind);
    void Push(Step step);
    // Drops the oldest steps while the history is above its bound.
    void Trim();
    // Undo (forward false) or redo: the newest step of one side applied and put on the other.
    template <class From, class To>
    bool MoveStep(From& from, To& to, bool forward);
    void Apply(Step& step, bool forward);
    // Apply for a step the history holds: an Import step swaps its list with the list's,
    // so its size is counted again.
    void ApplyHeld(Step& step, bool forward);
    void ResetHistory();
    void TakeList(std::vector<int32_t> list, const std::string& file);
    void Recount();
    void AddToFrame(int32_t single, int delta);
    void FrameChanged();
    void Done();

    std::vector<int32_t> singles_;
    SingleFrame frame_{};
    SingleFrameFlags frameZero_{};
    std::string currentFile_;
    std::deque<Step> undo_;
    std::vector<Step> redo_;
    size_t historyBytes_ = 0;
    size_t historyLimit_ = DefaultHistoryLimit;
    uint64_t nextId_ = 1;
    uint64_t baseId_ = 0;
    uint64_t savedId_ = 0;
};

// A recovery copy of an unsaved list: what it takes to open it again as it was.
struct RecoveryCopy {
    int32_t Kaisaikai = 0;
    std::string File;
    std::vector<int32_t> Singles;
};

// Compact binary with a header and a checksum; written beside its target and renamed over it.
bool WriteRecoveryCopy(const std::string& fullPath, const RecoveryCopy& copy);
// Empty for a missing, short, damaged or foreign file, and for anything that cannot be read.
std::optional<RecoveryCopy> ReadRecoveryCopy(const std::string& fullPath);

}  // namespace kujimate

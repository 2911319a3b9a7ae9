/*
 * Keeps the singles list and its composition table in step with an undo history. Each list edit
 * builds a Step, runs it forward through Apply, and Push puts it on the undo deque, clearing redo
 * and trimming to the byte limit. Undo and Redo move the newest step to the other stack with
 * MoveStep, running it the other way. Each state of the list carries an id: CurrentId is the top
 * undo step's id or baseId_, and IsChanged compares it with savedId_. A StateWatch made at the
 * start of an operation raises StateChanged when it ends, if anything it watches flipped. The file
 * also writes and reads the binary recovery copy.
 */
#include "shell/clsTDocument.h"

#include <algorithm>
#include <cstring>

#include "support/clsAtomicFileWriter.h"
#include "support/clsFileStream.h"

namespace kujimate {

namespace {
// Tells the window once an operation is over, and only when what it shows flipped.
class StateWatch {
public:
    // Snapshots the four things StateChanged covers, so it must be made before the operation
    // touches them; the destructor compares them when the enclosing scope ends.
    StateWatch(const clsTDocument& d)
        : d_(d), changed_(d.IsChanged()), undo_(d.UndoKind()), redo_(d.RedoKind()), file_(d.CurrentFile()) {}
    ~StateWatch() {
        if (changed_ != d_.IsChanged() || undo_ != d_.UndoKind() || redo_ != d_.RedoKind() || file_ != d_.CurrentFile())
            d_.StateChanged();
    }

private:
    const clsTDocument& d_;
    bool changed_;
    std::optional<StepKind> undo_, redo_;
    std::string file_;
};
}  // namespace

const char* StepNoun(StepKind kind) {
    switch (kind) {
        case StepKind::Mark: return "マーク";
        case StepKind::Add: return "追加";
        case StepKind::Delete: return "削除";
        case StepKind::Dedupe: return "重複削除";
        case StepKind::Sort: return "並び替え";
        case StepKind::Import: return "取り込み";
        case StepKind::ResultEntry: return "結果の入力";
    }
    return "";
}

// Counts vector capacity rather than size, so the figure can change when a vector is swapped or
// reallocated; ApplyHeld counts again around such a change.
size_t clsTDocument::Step::Bytes() const {
    return sizeof(Step) + positions.capacity() * sizeof(int32_t) + values.capacity() * sizeof(int32_t) +
           (entry ? sizeof(ResultEntry) + entry->Kumi.capacity() : 0);
}

std::optional<StepKind> clsTDocument::UndoKind() const {
    if (undo_.empty()) return std::nullopt;
    return undo_.back().kind;
}

std::optional<StepKind> clsTDocument::RedoKind() const {
    if (redo_.empty()) return std::nullopt;
    return redo_.back().kind;
}

// Walks both stacks afresh; comparing the result with historyBytes_ checks that Push, Trim,
// ApplyHeld and DropResultEntries kept the running count exact.
size_t clsTDocument::HeldStepBytes() const {
    size_t n = 0;
    for (const Step& s : undo_) n += s.Bytes();
    for (const Step& s : redo_) n += s.Bytes();
    return n;
}

// Lowering the limit can drop the oldest steps at once; the watch then reports any change in the
// undo and redo kinds.
void clsTDocument::SetHistoryLimit(size_t bytes) {
    StateWatch watch(*this);
    historyLimit_ = bytes;
    Trim();
}

// A fresh id from nextId_ cannot match any id held by a dropped step or an earlier list; making
// savedId_ equal to it makes the new list count as unchanged.
void clsTDocument::ResetHistory() {
    undo_.clear();
    redo_.clear();
    historyBytes_ = 0;
    baseId_ = nextId_++;
    savedId_ = baseId_;
}

void clsTDocument::FrameChanged() { ChangeFrame(frame_); }

void clsTDocument::Done() { Edited(); }

// UnpackSingle yields one value per game, and frame_[value][game] moves by delta; a value failing
// IsSingleNumber leaves the table as it is.
void clsTDocument::AddToFrame(int32_t single, int delta) {
    if (!IsSingleNumber(single)) return;
    uint8_t d[SingleGames];
    UnpackSingle(single, d);
    for (int g = 0; g < SingleGames; ++g) frame_[d[g]][g] += delta;
}

// Rebuilds the whole table from the list, for changes too large to adjust single by single, such
// as an Import or a newly taken list.
void clsTDocument::Recount() {
    clsTSingleFrame().GetSingleFrame(Count(), singles_, frame_);
}

void clsTDocument::Clear() {
    {
        // The inner scope ends the watch before ListReplaced, so StateChanged is raised first.
        StateWatch watch(*this);
        singles_ = {};
        frame_ = {};
        frameZero_ = {};
        currentFile_.clear();
        ResetHistory();
        FrameChanged();
    }
    ListReplaced();
}

void clsTDocument::Load(std::vector<int32_t> list, const std::string& file) {
    {
        StateWatch watch(*this);
        TakeList(std::move(list), file);
    }
    ListReplaced();
}

void clsTDocument::Restore(std::vector<int32_t> list, const std::string& file) {
    {
        StateWatch watch(*this);
        TakeList(std::move(list), file);
        savedId_ = 0;  // no state has that id
    }
    ListReplaced();
}

void clsTDocument::TakeList(std::vector<int32_t> list, const std::string& file) {
    singles_ = std::move(list);
    singles_.shrink_to_fit();
    frameZero_ = {};
    currentFile_ = file;
    Recount();
    ResetHistory();
    FrameChanged();
}

// Marking the present id as saved makes IsChanged true after an undo or redo away from it, and
// false again on coming back.
void clsTDocument::Saved(const std::string& file) {
    StateWatch watch(*this);
    currentFile_ = file;
    savedId_ = CurrentId();
}

void clsTDocument::Push(Step step) {
    // A new edit ends every redo branch.
    for (const Step& r : redo_) historyBytes_ -= r.Bytes();
    redo_.clear();
    // Bytes is taken before the move, while the step still owns its vectors.
    historyBytes_ += step.Bytes();
    undo_.push_back(std::move(step));
    // A step larger than the whole limit is dropped at once; baseId_ then takes its id, so
    // CurrentId still names the state the list is in.
    Trim();
}

void clsTDocument::Trim() {
    while (historyBytes_ > historyLimit_ && !undo_.empty()) {
        historyBytes_ -= undo_.front().Bytes();
        // The dropped step's id is the state reached after it, so when the deque empties CurrentId
        // still names the present list and IsChanged does not flip.
        baseId_ = undo_.front().id;
        undo_.pop_front();
    }
    // Redo steps are dropped only once undo is empty; the front one is the farthest from the
    // present state.
    while (historyBytes_ > historyLimit_ && !redo_.empty()) {
        historyBytes_ -= redo_.front().Bytes();
        redo_.erase(redo_.begin());
    }
}

bool clsTDocument::ChangeValue(int32_t index, int32_t single) {
    // An index outside the list or a value failing IsSingleNumber is rejected with no step and no
    // event.
    if (index < 0 || index >= Count() || !IsSingleNumber(single)) return false;
    if (singles_[static_cast<size_t>(index)] == single) return false;  // no step for no change
    StateWatch watch(*this);
    Step s;
    s.kind = StepKind::Mark;
    s.id = nextId_++;
    s.index = index;
    // Both values go into the step so that Apply can run it either way.
    s.before = singles_[static_cast<size_t>(index)];
    s.after = single;
    Apply(s, true);
    Push(std::move(s));
    FrameChanged();
    Done();
    return true;
}

void clsTDocument::Append(int32_t single) {
    StateWatch watch(*this);
    Step s;
    s.kind = StepKind::Add;
    s.id = nextId_++;
    s.after = single;
    Apply(s, true);
    Push(std::move(s));
    FrameChanged();
    Done();
}

// Positions come out in ascending order, which the merge walks in Apply rely on; flags past the
// list's end are ignored. Example: list [a,b,c,d] with flags [0,1,0,1] gives positions [1,3] and
// values [b,d].
int32_t clsTDocument::Remove(const std::vector<bool>& flags, StepKind kind) {
    Step s;
    s.kind = kind;
    const size_t n = std::min(flags.size(), singles_.size());
    for (size_t i = 0; i < n; ++i)
        if (flags[i]) s.positions.push_back(static_cast<int32_t>(i));
    // No flag set: returns 0 with no step and no event.
    if (s.positions.empty()) return 0;
    StateWatch watch(*this);
    s.id = nextId_++;
    s.values.reserve(s.positions.size());
    for (int32_t p : s.positions) s.values.push_back(singles_[static_cast<size_t>(p)]);
    Apply(s, true);
    const auto removed = static_cast<int32_t>(s.positions.size());
    Push(std::move(s));
    FrameChanged();
    Done();
    return removed;
}

void clsTDocument::Replace(std::vector<int32_t> list) {
    StateWatch watch(*this);
    Step s;
    s.kind = StepKind::Import;
    s.id = nextId_++;
    // The step holds the new list; Apply swaps it with the current one, so afterwards values holds
    // the old list and undo swaps them back.
    s.values = std::move(list);
    Apply(s, true);
    Push(std::move(s));
    FrameChanged();
    Done();
}

bool clsTDocument::Reorder(const std::function<bool(std::vector<int32_t>&)>& sort) {
    if (singles_.empty()) return false;
    std::vector<int32_t> sorted = singles_;
    // A failing sort or a changed length leaves everything as it was. With equal lengths, the
    // per-value check further down is enough, because any difference between the lists leaves some
    // value with more copies in the old one.
    if (!sort(sorted) || sorted.size() != singles_.size()) return false;
    // Equal singles cannot be told apart, so any pairing of equal values restores the old
    // order exactly: the new positions of each value, handed out in old order.
    std::vector<int32_t> first(static_cast<size_t>(SingleSpace) + 1, 0);
    // Counting sort: each value is counted at v+1, so after the prefix sums first[v] is the number
    // of values smaller than v, which is where v's run in byValue starts.
    for (int32_t v : sorted) {
        if (!IsSingleNumber(v)) return false;
        ++first[static_cast<size_t>(v) + 1];
    }
    for (size_t v = 1; v < first.size(); ++v) first[v] += first[v - 1];
    std::vector<int32_t> byValue(sorted.size());
    std::vector<int32_t> next(first);
    // byValue then lists, value by value, the new positions that hold that value, in ascending
    // order.
    for (size_t i = 0; i < sorted.size(); ++i)
        byValue[static_cast<size_t>(next[static_cast<size_t>(sorted[i])]++)] = static_cast<int32_t>(i);
    Step s;
    s.kind = StepKind::Sort;
    s.positions.resize(sorted.size());
    next = first;
    // positions[newPos] = old index matches Sort's rule new[i] = old[positions[i]]. Example: old
    // [7,3,7] sorted to [3,7,7] gives byValue [0,1,2] and positions [1,0,2].
    for (size_t i = 0; i < singles_.size(); ++i) {
        const int32_t v = singles_[i];
        // Not the same singles: a value the new order lacks, or has fewer of.
        if (!IsSingleNumber(v) || next[static_cast<size_t>(v)] >= first[static_cast<size_t>(v) + 1]) return false;
        const int32_t newPos = byValue[static_cast<size_t>(next[static_cast<size_t>(v)]++)];
        s.positions[static_cast<size_t>(newPos)] = static_cast<int32_t>(i);
    }
    // The watch starts only after every check has passed, so a rejected sort raises nothing.
    StateWatch watch(*this);
    s.id = nextId_++;
    // The list takes the sorted copy directly, without Apply, and no FrameChanged is raised, since
    // reordering leaves every count the same.
    singles_ = std::move(sorted);
    Push(std::move(s));
    Done();
    return true;
}

// Runs a step forward (done) or backward (undone) and keeps the table in step. Backward expects
// the list to be in the state the step left it, which the undo and redo order provides.
void clsTDocument::Apply(Step& s, bool forward) {
    switch (s.kind) {
        case StepKind::Mark: {
            const int32_t from = forward ? s.before : s.after;
            const int32_t to = forward ? s.after : s.before;
            singles_[static_cast<size_t>(s.index)] = to;
            AddToFrame(from, -1);
            AddToFrame(to, +1);
            break;
        }
        case StepKind::Add:
            if (forward) {
                singles_.push_back(s.after);
                AddToFrame(s.after, +1);
            } else {
                // The added single is the last one, because every later list step was undone
                // before this one.
                singles_.pop_back();
                AddToFrame(s.after, -1);
            }
            break;
        case StepKind::Delete:
        case StepKind::Dedupe: {
            std::vector<int32_t> out;
            if (forward) {
                out.reserve(singles_.size() - s.positions.size());
                size_t k = 0;
                for (size_t i = 0; i < singles_.size(); ++i) {
                    if (k < s.positions.size() && static_cast<size_t>(s.positions[k]) == i) {
                        ++k;
                        continue;
                    }
                    out.push_back(singles_[i]);
                }
                for (int32_t v : s.values) AddToFrame(v, -1);
            } else {
                out.reserve(singles_.size() + s.positions.size());
                size_t k = 0, from = 0;
                // Positions index the longer list, so the walk covers its full length and puts
                // each removed value back at its place. Example: [a,c] with positions [1,3] and
                // values [b,d] gives [a,b,c,d].
                const size_t total = singles_.size() + s.positions.size();
                for (size_t i = 0; i < total; ++i) {
                    if (k < s.positions.size() && static_cast<size_t>(s.positions[k]) == i) out.push_back(s.values[k++]);
                    else out.push_back(singles_[from++]);
                }
                for (int32_t v : s.values) AddToFrame(v, +1);
            }
            singles_ = std::move(out);
            break;
        }
        case StepKind::Import:
            // A swap works in both directions, so undo and redo of an Import run the same code.
            std::swap(singles_, s.values);
            Recount();
            break;
        case StepKind::ResultEntry: break;  // the list stays; ResultMoved carries the entry
        case StepKind::Sort: {
            std::vector<int32_t> out(singles_.size());
            const size_t n = std::min(out.size(), s.positions.size());
            // Forward gathers old entries into the new order; backward scatters them back to their
            // old places.
            if (forward)
                for (size_t i = 0; i < n; ++i) out[i] = singles_[static_cast<size_t>(s.positions[i])];
            else
                for (size_t i = 0; i < n; ++i) out[static_cast<size_t>(s.positions[i])] = singles_[i];
            singles_ = std::move(out);
            break;
        }
    }
}

void clsTDocument::ApplyHeld(Step& s, bool forward) {
    // Bytes is taken before and after Apply because an Import swap can change the held vector's
    // capacity; this keeps historyBytes_ equal to HeldStepBytes.
    historyBytes_ -= s.Bytes();
    Apply(s, forward);
    historyBytes_ += s.Bytes();
}

void clsTDocument::EnterResult(const ResultEntry& entry) {
    if (entry.Before == entry.After) return;
    StateWatch watch(*this);
    Step s;
    s.kind = StepKind::ResultEntry;
    // The step takes the present id instead of a new one, so CurrentId and IsChanged stay as they
    // were; no Apply runs and no list event is raised.
    s.id = CurrentId();
    s.entry = std::make_unique<const ResultEntry>(entry);
    Push(std::move(s));
}

void clsTDocument::DropResultEntries(int32_t kaisaikai, const std::string& kumi) {
    StateWatch watch(*this);
    // Subtracts the step's bytes while the step is still there, then returns true so that erase_if
    // removes it.
    auto drop = [&](const Step& s) {
        if (!s.entry || s.entry->Kaisaikai != kaisaikai || s.entry->Kumi != kumi) return false;
        historyBytes_ -= s.Bytes();
        return true;
    };
    // The list's states stay as they were: an entry carries the id of the state under it.
    std::erase_if(undo_, drop);
    std::erase_if(redo_, drop);
}

bool clsTDocument::Undo() { return MoveStep(undo_, redo_, false); }
bool clsTDocument::Redo() { return MoveStep(redo_, undo_, true); }

template <class From, class To>
bool clsTDocument::MoveStep(From& from, To& to, bool forward) {
    if (from.empty()) return false;
    // The entry is copied out because the step moves into the other stack, where Trim may drop it
    // before ResultMoved is raised.
    std::optional<ResultEntry> entry;
    {
        StateWatch watch(*this);
        Step s = std::move(from.back());
        from.pop_back();
        if (s.entry) entry = *s.entry;
        else ApplyHeld(s, forward);
        to.push_back(std::move(s));
        // Trim follows because an Import swap may have grown the held bytes.
        Trim();
        if (!entry) {
            FrameChanged();
            Done();
        }
    }
    // Raised after the watch has ended, so StateChanged comes first; on undo forward is false, so
    // ResultMoved gets true.
    if (entry) ResultMoved(*entry, !forward);
    else HistoryMoved();
    return true;
}

// Recovery copy: magic, version, draw, file name length and bytes, count, singles (each
// little-endian 32 bits), then a 64-bit checksum of everything before it.
namespace {
constexpr char Magic[8] = {'K', 'J', 'M', 'R', 'E', 'C', 'V', '1'};
constexpr uint32_t Version = 1;
// When writing, a file name longer than this is cut to this many bytes; when reading, a larger
// stored length makes the read fail.
constexpr size_t MaxPathBytes = 1 << 16;

void PutU32(std::string& out, uint32_t v) {
    for (int b = 0; b < 4; ++b) out += static_cast<char>((v >> (8 * b)) & 0xff);
}
uint32_t GetU32(const unsigned char* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
// FNV-1a over 32-bit words (a trailing partial word byte by byte): fast and enough to tell
// a torn or foreign file from ours.
uint64_t Checksum(const unsigned char* p, size_t n) {
    uint64_t h = 1469598103934665603ull;
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        h ^= GetU32(p + i);
        h *= 1099511628211ull;
    }
    for (; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}
}  // namespace

bool WriteRecoveryCopy(const std::string& fullPath, const RecoveryCopy& copy) {
    std::string bytes(Magic, sizeof Magic);
    PutU32(bytes, Version);
    // A negative draw keeps its bit pattern through the unsigned cast and comes back when read as
    // int32_t.
    PutU32(bytes, static_cast<uint32_t>(copy.Kaisaikai));
    const size_t pathBytes = std::min(copy.File.size(), MaxPathBytes);
    PutU32(bytes, static_cast<uint32_t>(pathBytes));
    bytes.append(copy.File, 0, pathBytes);
    PutU32(bytes, static_cast<uint32_t>(copy.Singles.size()));
    const size_t head = bytes.size();
    // The singles area is sized once and then filled in place, four bytes per single.
    bytes.resize(head + copy.Singles.size() * 4);
    auto* out = reinterpret_cast<unsigned char*>(bytes.data() + head);
    for (int32_t v : copy.Singles) {
        const auto u = static_cast<uint32_t>(v);
        out[0] = static_cast<unsigned char>(u);
        out[1] = static_cast<unsigned char>(u >> 8);
        out[2] = static_cast<unsigned char>(u >> 16);
        out[3] = static_cast<unsigned char>(u >> 24);
        out += 4;
    }
    // The checksum covers every byte before it, header included, and is stored low word first.
    const uint64_t sum = Checksum(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    PutU32(bytes, static_cast<uint32_t>(sum));
    PutU32(bytes, static_cast<uint32_t>(sum >> 32));
    clsAtomicFileWriter w;
    // True only when opening, writing and committing all return 0.
    return w.Open(fullPath) == 0 && w.Write(bytes) == 0 && w.Commit() == 0;
}

std::optional<RecoveryCopy> ReadRecoveryCopy(const std::string& fullPath) {
    std::string bytes;
    if (ReadFileBytes(fullPath, bytes) != 0) return std::nullopt;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t n = bytes.size();
    // The shortest file is the magic, four header words (16 bytes) and the 8-byte checksum.
    // Example: an empty name with two singles takes 8+16+0+8+8 = 40 bytes.
    if (n < sizeof Magic + 16 + 8 || std::memcmp(p, Magic, sizeof Magic) != 0) return std::nullopt;
    const uint64_t stored = uint64_t{GetU32(p + n - 8)} | uint64_t{GetU32(p + n - 4)} << 32;
    // From here on n leaves out the checksum, so it bounds every later check.
    n -= 8;
    // The checksum is checked before any field after the magic is read.
    if (Checksum(p, n) != stored) return std::nullopt;
    size_t at = sizeof Magic;
    if (GetU32(p + at) != Version) return std::nullopt;
    RecoveryCopy copy;
    copy.Kaisaikai = static_cast<int32_t>(GetU32(p + at + 4));
    const size_t pathBytes = GetU32(p + at + 8);
    at += 12;
    // The name and the count word after it must both fit before the checksum.
    if (pathBytes > MaxPathBytes || at + pathBytes + 4 > n) return std::nullopt;
    copy.File.assign(bytes, at, pathBytes);
    at += pathBytes;
    const size_t count = GetU32(p + at);
    at += 4;
    // Dividing avoids multiplying count by 4, which could overflow; the rest must be exactly count
    // whole words.
    if ((n - at) / 4 != count || (n - at) % 4 != 0) return std::nullopt;
    copy.Singles.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const auto v = static_cast<int32_t>(GetU32(p + at + 4 * i));
        // One value failing IsSingleNumber rejects the whole copy.
        if (!IsSingleNumber(v)) return std::nullopt;
        copy.Singles[i] = v;
    }
    return copy;
}

}  // namespace kujimate

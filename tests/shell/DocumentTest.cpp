#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <utility>
#include <random>

#include "analysis/clsTSingleFrame.h"
#include "common/TestSupport.h"
#include "shell/clsTDocument.h"

using namespace kujimate;
using namespace kujimate::test;
namespace fs = std::filesystem;

namespace {

SingleFrame FrameOf(const std::vector<int32_t>& list) {
    SingleFrame f{};
    clsTSingleFrame().GetSingleFrame(static_cast<int32_t>(list.size()), list, f);
    return f;
}

// The plain model: every list the document has held, and the steps between them as plain
// values: a list step goes from one list to another, a result entry changes a draw's entries.
struct Model {
    struct Step {
        StepKind kind;
        size_t from = 0, to = 0;  // lists
        ResultEntry entry;
    };
    std::vector<std::vector<int32_t>> lists{{}};
    size_t at = 0;               // the list shown
    size_t saved = 0;            // the saved list, or SIZE_MAX when no list is
    std::vector<Step> undo, redo;
    std::map<int32_t, ResultStates> entries;  // the entries of each draw, as last set

    void Edit(StepKind kind, std::vector<int32_t> next) {
        lists.push_back(std::move(next));
        undo.push_back({kind, at, lists.size() - 1, {}});
        at = lists.size() - 1;
        redo.clear();
    }
    void Enter(ResultEntry e) {
        entries[e.Kaisaikai] = e.After;
        undo.push_back({StepKind::ResultEntry, at, at, std::move(e)});
        redo.clear();
    }
    void Drop(int32_t draw) {
        for (auto* steps : {&undo, &redo})
            std::erase_if(*steps, [&](const Step& s) { return s.kind == StepKind::ResultEntry && s.entry.Kaisaikai == draw; });
        entries.erase(draw);
    }
    // Undo or redo of the step on top: what the list and the entries become.
    void Move(bool back) {
        std::vector<Step>& from = back ? undo : redo;
        Step s = std::move(from.back());
        from.pop_back();
        if (s.kind == StepKind::ResultEntry) entries[s.entry.Kaisaikai] = back ? s.entry.Before : s.entry.After;
        else at = back ? s.from : s.to;
        (back ? redo : undo).push_back(std::move(s));
    }
    const std::vector<int32_t>& List() const { return lists[at]; }
    std::optional<StepKind> Top(const std::vector<Step>& steps) const {
        if (steps.empty()) return std::nullopt;
        return steps.back().kind;
    }
};

}  // namespace

// Lists of up to a few thousand singles, imports and removals among the edits, the Check
// tab's result entries of three draws between them (and their steps dropped when a draw's
// result comes), undo then edit, saves and opens; once with the history's bound far away and
// once with a bound the history keeps hitting. After every step the list, its composition, its
// changed state, the step undo and redo name and the entries handed back match a plain model,
// and the history's byte count is what its steps hold, within the bound.
class DocumentRandom : public ::testing::TestWithParam<size_t> {};

TEST_P(DocumentRandom, EditsUndosRedosSavesAndOpensMatchAPlainModelAndKeepTheHistorysCount) {
    const size_t limit = GetParam();
    const bool bounded = limit < clsTDocument::DefaultHistoryLimit;
    std::mt19937 rng(20261211 + static_cast<unsigned>(limit));
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    auto single = [&] { return static_cast<int32_t>(rng() % SingleSpace); };
    auto list = [&](int most) {
        std::vector<int32_t> l(static_cast<size_t>(pick(most + 1)));
        for (auto& v : l) v = pick(3) == 0 ? 7 : single();
        return l;
    };
    clsTDocument doc;
    doc.SetHistoryLimit(limit);
    Model m;
    int states = 0, moves = 0;
    doc.StateChanged.Connect([&] { ++states; });
    doc.HistoryMoved.Connect([&] { ++moves; });
    // What the document hands back on undo and redo of an entry: the draw and its entries.
    std::pair<int32_t, ResultStates> handed;
    int resultMoves = 0;
    doc.ResultMoved.Connect([&](const ResultEntry& e, bool undone) {
        handed = {e.Kaisaikai, undone ? e.Before : e.After};
        ++resultMoves;
    });
    // The bound dropped the oldest steps (the farthest redo steps too): the model follows.
    auto undo = [&] {
        if (doc.Undo()) return m.Move(true), true;
        EXPECT_TRUE(m.undo.empty() || bounded);
        m.undo.clear();
        return false;
    };
    auto redo = [&] {
        if (doc.Redo()) return m.Move(false), true;
        EXPECT_TRUE(m.redo.empty() || bounded);
        m.redo.clear();
        return false;
    };
    bool undoThenEdit = false;
    for (int step = 0; step < 3000; ++step) {
        std::vector<int32_t> next = m.List();
        int op = pick(16);
        // Undo, then an edit at once: the sequence that once switched the history off.
        if (undoThenEdit) op = std::array{0, 2, 13}[static_cast<size_t>(pick(3))];
        undoThenEdit = false;
        const int movesBefore = moves, resultMovesBefore = resultMoves;
        std::optional<bool> resultStep;  // set when an undo or redo moved a step: of an entry or not
        int32_t draw = 0;                // the entry's draw
        switch (op) {
            case 0:
            case 1:
                if (next.empty()) break;
                {
                    const int i = pick(static_cast<int>(next.size()));
                    uint8_t d[SingleGames];
                    UnpackSingle(next[static_cast<size_t>(i)], d);
                    const int g = pick(SingleGames);
                    d[g] = static_cast<uint8_t>((d[g] + 1 + pick(2)) % 3);  // never the outcome it had
                    const int32_t n = PackSingle(d);
                    next[static_cast<size_t>(i)] = n;
                    ASSERT_TRUE(doc.ChangeValue(i, n));
                    m.Edit(StepKind::Mark, next);
                }
                break;
            case 2: {
                // A run of appends, as clicks on empty cards give, grows the list's capacity.
                for (int k = pick(4) == 0 ? 1 + pick(400) : 1; k > 0; --k) {
                    const int32_t s = pick(4) == 0 ? 0 : single();
                    doc.Append(s);
                    next.push_back(s);
                    m.Edit(StepKind::Add, next);
                }
                break;
            }
            case 3: {
                std::vector<bool> flags(next.size());
                std::vector<int32_t> kept;
                const int every = 1 + pick(6);
                for (size_t i = 0; i < next.size(); ++i) {
                    flags[i] = pick(every) == 0;
                    if (!flags[i]) kept.push_back(next[i]);
                }
                const StepKind kind = pick(2) == 0 ? StepKind::Delete : StepKind::Dedupe;
                if ((kind == StepKind::Delete ? doc.RemoveFlagged(flags) : doc.RemoveDuplicates(flags)) > 0)
                    m.Edit(kind, kept);
                break;
            }
            case 4:
            case 5: {
                // An import: small or a few thousand singles.
                std::vector<int32_t> fresh = list(pick(3) == 0 ? 4000 : 40);
                doc.Replace(fresh);
                m.Edit(StepKind::Import, fresh);
                break;
            }
            case 6:
                if (next.empty()) break;
                if (doc.Reorder([&](std::vector<int32_t>& l) {
                        std::stable_sort(l.begin(), l.end(), [](int32_t a, int32_t b) { return a % 7 < b % 7; });
                        return true;
                    })) {
                    std::stable_sort(next.begin(), next.end(), [](int32_t a, int32_t b) { return a % 7 < b % 7; });
                    m.Edit(StepKind::Sort, next);
                }
                break;
            case 7:
            case 8: {
                const bool entry = m.Top(m.undo) == StepKind::ResultEntry;
                if (entry) draw = m.undo.back().entry.Kaisaikai;
                if (undo()) {
                    resultStep = entry;
                    undoThenEdit = pick(2) == 0;
                }
                break;
            }
            case 9: {
                const bool entry = m.Top(m.redo) == StepKind::ResultEntry;
                if (entry) draw = m.redo.back().entry.Kaisaikai;
                if (redo()) resultStep = entry;
                break;
            }
            case 10:
                doc.Saved("list.csv");
                m.saved = m.at;
                break;
            case 11:
                if (pick(4) != 0) break;
                // Open: a new list without history, unchanged.
                doc.Load(pick(2) == 0 ? m.List() : list(3000), "other.csv");
                m.lists.push_back(doc.Singles());
                m.at = m.saved = m.lists.size() - 1;
                m.undo.clear();
                m.redo.clear();
                break;
            case 12:
                while (pick(3) != 0 && undo()) {}
                undoThenEdit = true;
                break;
            case 13:
            case 14: {
                // A click or "中止" on the result grid of one of three draws.
                ResultEntry e;
                e.Kaisaikai = 1521 + pick(3);
                e.Before = m.entries[e.Kaisaikai];
                e.After = e.Before;
                const size_t g = static_cast<size_t>(pick(SingleGames));
                e.After[g] = pick(4) == 0 ? std::array<int32_t, 3>{3, 3, 3} : std::array<int32_t, 3>{};
                if (e.After[g] == e.Before[g]) e.After[g][static_cast<size_t>(pick(3))] = 2;
                doc.EnterResult(e);
                m.Enter(e);
                break;
            }
            case 15:
                // A draw's official result came: its entries' steps go.
                if (pick(4) != 0) break;
                {
                    const int32_t draw = 1521 + pick(3);
                    doc.DropResultEntries(draw, "");
                    m.Drop(draw);
                }
                break;
        }
        // An entry's undo or redo hands back the draw's entries and leaves the list alone.
        if (resultStep) {
            ASSERT_EQ(resultMoves - resultMovesBefore, *resultStep ? 1 : 0) << "step " << step;
            ASSERT_EQ(moves - movesBefore, *resultStep ? 0 : 1) << "step " << step;
            if (*resultStep) {
                ASSERT_EQ(handed.first, draw) << "step " << step;
                ASSERT_EQ(handed.second, m.entries[draw]) << "step " << step;
            }
        }
        ASSERT_EQ(doc.Singles(), m.List()) << "step " << step;
        ASSERT_EQ(doc.Frame(), FrameOf(m.List())) << "step " << step;
        ASSERT_EQ(doc.IsChanged(), m.saved != m.at) << "step " << step;
        ASSERT_EQ(doc.HistoryBytes(), doc.HeldStepBytes()) << "step " << step;
        ASSERT_LE(doc.HistoryBytes(), limit) << "step " << step;
        // The steps the bound keeps are the model's nearest ones.
        if (doc.CanUndo()) {
            ASSERT_EQ(doc.UndoKind(), m.Top(m.undo)) << "step " << step;
        }
        if (doc.CanRedo()) {
            ASSERT_EQ(doc.RedoKind(), m.Top(m.redo)) << "step " << step;
        }
        if (!bounded) {
            ASSERT_EQ(doc.CanUndo(), !m.undo.empty()) << "step " << step;
            ASSERT_EQ(doc.CanRedo(), !m.redo.empty()) << "step " << step;
        }
    }
    EXPECT_GT(states, 0);
    EXPECT_GT(resultMoves, 0);
    if (bounded) {
        // The bound was reached: undoing all the way stops short of the first list.
        while (undo()) {}
        EXPECT_NE(m.at, 0u);
        EXPECT_EQ(doc.Singles(), m.List());
    }
}

INSTANTIATE_TEST_SUITE_P(Document, DocumentRandom,
                         ::testing::Values(clsTDocument::DefaultHistoryLimit, size_t{96} << 10));

// The steps the user reported: open, import, undo, then any edit; undo stays on.
TEST(Document, AnEditAfterUndoingAnImportKeepsTheHistory) {
    clsTDocument doc;
    doc.Load({1, 2, 3}, "a.csv");
    doc.Replace(std::vector<int32_t>(5000, 4));
    ASSERT_TRUE(doc.Undo());
    doc.Append(5);
    EXPECT_TRUE(doc.CanUndo());
    EXPECT_EQ(doc.HistoryBytes(), doc.HeldStepBytes());
    ASSERT_TRUE(doc.ChangeValue(0, 9));
    ASSERT_TRUE(doc.Undo());
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(doc.Singles(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_FALSE(doc.IsChanged());
}

// A result entry is a step of its own: it changes no list, costs what it holds, and the
// window hears of it (the undo item names it) even when undo was on already.
TEST(Document, AResultEntryIsAStepThatLeavesTheListAlone) {
    clsTDocument doc;
    doc.Load({1, 2, 3}, "a.csv");
    ASSERT_TRUE(doc.ChangeValue(0, 9));
    doc.Saved("a.csv");
    int states = 0;
    doc.StateChanged.Connect([&] { ++states; });
    ResultEntry e{1521, "", {}, {}};
    e.After[0] = {0, 2, 0};
    doc.EnterResult(e);
    doc.EnterResult(ResultEntry{1522, "", e.After, e.After});  // nothing changed: no step
    EXPECT_EQ(doc.UndoKind(), StepKind::ResultEntry);
    EXPECT_EQ(states, 1);  // the entry on top of the mark
    EXPECT_FALSE(doc.IsChanged());
    EXPECT_GE(doc.HistoryBytes(), 2 * sizeof(ResultStates));
    doc.Append(4);
    ASSERT_TRUE(doc.Undo());  // the append
    ASSERT_TRUE(doc.Undo());  // the entry
    EXPECT_FALSE(doc.IsChanged());
    EXPECT_EQ(doc.Singles(), (std::vector<int32_t>{9, 2, 3}));
    EXPECT_EQ(doc.RedoKind(), StepKind::ResultEntry);
    // Its draw's result came: the entry goes from between the steps, the rest stays.
    doc.DropResultEntries(1521, "");
    EXPECT_EQ(doc.RedoKind(), StepKind::Add);
    EXPECT_EQ(doc.UndoKind(), StepKind::Mark);
    EXPECT_EQ(doc.HistoryBytes(), doc.HeldStepBytes());
    ASSERT_TRUE(doc.Redo());
    EXPECT_EQ(doc.Singles(), (std::vector<int32_t>{9, 2, 3, 4}));
    EXPECT_TRUE(doc.IsChanged());
}

TEST(Document, AReorderOfOtherSinglesIsRefused) {
    clsTDocument doc;
    doc.Load({5, 5, 9}, "");
    EXPECT_FALSE(doc.Reorder([](std::vector<int32_t>& l) {
        l = {5, 9, 9};
        return true;
    }));
    EXPECT_FALSE(doc.Reorder([](std::vector<int32_t>& l) {
        l.pop_back();
        return true;
    }));
    EXPECT_FALSE(doc.Reorder([](std::vector<int32_t>&) { return false; }));
    EXPECT_EQ(doc.Singles(), (std::vector<int32_t>{5, 5, 9}));
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_FALSE(doc.IsChanged());
}

TEST(Document, TheHistoryKeepsToItsBoundDroppingTheOldestSteps) {
    clsTDocument doc;
    doc.Load(std::vector<int32_t>(10000, 1), "a.csv");
    doc.SetHistoryLimit(200000);
    for (int k = 0; k < 20; ++k)  // each step keeps the list it replaced: 40 KB
        doc.Replace(std::vector<int32_t>(10000, k + 2));
    EXPECT_LE(doc.HistoryBytes(), 200000u);
    int undone = 0;
    while (doc.Undo()) ++undone;
    EXPECT_GT(undone, 0);
    EXPECT_LT(undone, 20);
    // The list where the history now begins is not the saved one.
    EXPECT_TRUE(doc.IsChanged());
    EXPECT_NE(doc.Singles()[0], 1);
    EXPECT_EQ(doc.Frame(), FrameOf(doc.Singles()));
}

TEST(Document, ARestoredListIsChangedUntilSaved) {
    clsTDocument doc;
    doc.Restore({1, 2, 3}, "KMATE-812.csv");
    EXPECT_TRUE(doc.IsChanged());
    EXPECT_EQ(doc.CurrentFile(), "KMATE-812.csv");
    doc.Saved("KMATE-812.csv");
    EXPECT_FALSE(doc.IsChanged());
    doc.Append(4);
    doc.Undo();
    EXPECT_FALSE(doc.IsChanged());
}

TEST(Document, RecoveryCopiesComeBackAndDamagedOnesAreRefused) {
    TempProgramFolder dir(false);
    const Services services{TestHooks(dir)};
    const std::string path = (dir / "Recovery.dat").string();
    RecoveryCopy copy{812, "/home/user/シングル/KMATE-812.csv", {0, 177146, 34066, 5}};
    ASSERT_TRUE(WriteRecoveryCopy(path, copy));
    auto back = ReadRecoveryCopy(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Kaisaikai, 812);
    EXPECT_EQ(back->File, copy.File);
    EXPECT_EQ(back->Singles, copy.Singles);

    std::string bytes = ReadBytes(path);
    auto damaged = [&](const std::string& b) {
        WriteBytes(path, b);
        return !ReadRecoveryCopy(path).has_value();
    };
    EXPECT_TRUE(damaged(""));
    EXPECT_TRUE(damaged(bytes.substr(0, bytes.size() / 2)));
    EXPECT_TRUE(damaged(bytes.substr(0, bytes.size() - 1)));
    std::string flipped = bytes;
    flipped[flipped.size() - 12] ^= 0x01;
    EXPECT_TRUE(damaged(flipped));
    EXPECT_TRUE(damaged(std::string(4096, '\0')));
    std::string garbage;
    std::mt19937 rng(7);
    for (int i = 0; i < 5000; ++i) garbage += static_cast<char>(rng());
    EXPECT_TRUE(damaged(garbage));
    EXPECT_FALSE(ReadRecoveryCopy((dir / "missing.dat").string()));
    // Nothing that cannot be read is a copy, and reading it throws nothing.
    fs::create_directories(dir / "folder.dat");
    EXPECT_FALSE(ReadRecoveryCopy((dir / "folder.dat").string()));
}

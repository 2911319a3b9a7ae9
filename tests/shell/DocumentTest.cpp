#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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

// The plain model: every state the list has been in, and where the user stands.
struct Model {
    std::vector<std::vector<int32_t>> states{{}};
    size_t at = 0;
    size_t saved = 0;  // index into states, or SIZE_MAX when no state is the saved one
    void Edit(std::vector<int32_t> next) {
        states.resize(at + 1);
        if (saved > at && saved != SIZE_MAX) saved = SIZE_MAX;
        states.push_back(std::move(next));
        ++at;
    }
    const std::vector<int32_t>& List() const { return states[at]; }
};

}  // namespace

// Lists of up to a few thousand singles, imports and removals among the edits, undo then
// edit, saves and opens; once with the history's bound far away and once with a bound the
// history keeps hitting. After every step the list, its composition and its changed state
// match a plain model, and the history's byte count is what its steps hold, within the bound.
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
    int states = 0;
    doc.StateChanged.Connect([&] { ++states; });
    bool undoThenEdit = false;
    for (int step = 0; step < 3000; ++step) {
        std::vector<int32_t> next = m.List();
        int op = pick(13);
        // Undo, then an edit at once: the sequence that once switched the history off.
        if (undoThenEdit) op = pick(2) == 0 ? 2 : 0;
        undoThenEdit = false;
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
                    m.Edit(next);
                }
                break;
            case 2: {
                // A run of appends, as clicks on empty cards give, grows the list's capacity.
                for (int k = pick(4) == 0 ? 1 + pick(400) : 1; k > 0; --k) {
                    const int32_t s = pick(4) == 0 ? 0 : single();
                    doc.Append(s);
                    next.push_back(s);
                    m.Edit(next);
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
                if (doc.RemoveFlagged(flags) > 0) m.Edit(kept);
                break;
            }
            case 4:
            case 5: {
                // An import: small or a few thousand singles.
                std::vector<int32_t> fresh = list(pick(3) == 0 ? 4000 : 40);
                doc.Replace(fresh);
                m.Edit(fresh);
                break;
            }
            case 6:
                if (next.empty()) break;
                if (doc.Reorder([&](std::vector<int32_t>& l) {
                        std::stable_sort(l.begin(), l.end(), [](int32_t a, int32_t b) { return a % 7 < b % 7; });
                        return true;
                    })) {
                    std::stable_sort(next.begin(), next.end(), [](int32_t a, int32_t b) { return a % 7 < b % 7; });
                    m.Edit(next);
                }
                break;
            case 7:
            case 8:
                if (doc.Undo()) {
                    --m.at;
                    undoThenEdit = pick(2) == 0;
                } else if (m.at > 0) {
                    // The bound dropped the oldest steps: the states before this one are gone.
                    ASSERT_TRUE(bounded) << "step " << step;
                }
                break;
            case 9:
                if (doc.Redo()) {
                    ++m.at;
                } else if (m.at + 1 < m.states.size()) {
                    ASSERT_TRUE(bounded) << "step " << step;
                    m.states.resize(m.at + 1);
                    if (m.saved > m.at && m.saved != SIZE_MAX) m.saved = SIZE_MAX;
                }
                break;
            case 10:
                doc.Saved("list.csv");
                m.saved = m.at;
                break;
            case 11:
                if (pick(4) != 0) break;
                // Open: a new list without history, unchanged.
                doc.Load(pick(2) == 0 ? m.List() : list(3000), "other.csv");
                m.states = {doc.Singles()};
                m.at = m.saved = 0;
                break;
            case 12:
                while (pick(3) != 0 && doc.Undo()) --m.at;
                undoThenEdit = true;
                break;
        }
        ASSERT_EQ(doc.Singles(), m.List()) << "step " << step;
        ASSERT_EQ(doc.Frame(), FrameOf(m.List())) << "step " << step;
        ASSERT_EQ(doc.IsChanged(), m.saved != m.at) << "step " << step;
        ASSERT_EQ(doc.HistoryBytes(), doc.HeldStepBytes()) << "step " << step;
        ASSERT_LE(doc.HistoryBytes(), limit) << "step " << step;
        if (!bounded) {
            ASSERT_EQ(doc.CanUndo(), m.at > 0) << "step " << step;
            ASSERT_EQ(doc.CanRedo(), m.at + 1 < m.states.size()) << "step " << step;
        }
    }
    EXPECT_GT(states, 0);
    if (bounded) {
        // The bound was reached: undoing all the way stops short of the first state.
        while (doc.Undo()) --m.at;
        EXPECT_GT(m.at, 0u);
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

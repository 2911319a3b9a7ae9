/*
 * Drives clsTSingle, the tab that pages through singles ten cards at a time, against a recording
 * view and a real clsTDocument. The tab never edits the list itself: its ChangeValue and
 * ChangeCount callbacks hand edits to the document, and the document's ChangeFrame signal pushes
 * the recomputed frame back into the tab. Each test can therefore check the list, the order of
 * events, the undo history, and that the document's frame equals one recounted from scratch.
 */
#include <gtest/gtest.h>

#include <map>

#include "analysis/clsTSingleFrame.h"
#include "shell/clsTDocument.h"
#include "views/clsTSingle.h"
#include "support/Report.h"

using namespace kujimate;

namespace {

// What the window would show.
struct ShownView : clsTSingle::View {
    std::string count, page;
    bool previous = true, next = true;
    // Holds every slot on the page; an empty card shows number -1.
    std::map<int, std::pair<int32_t, bool>> cards;  // slot -> number, selected
    std::map<int, std::array<std::string, 5>> columns;
    void SingleCountText(const std::string& t) override { count = t; }
    void PageText(const std::string& t) override { page = t; }
    void PreviousLook(bool e) override { previous = e; }
    void NextLook(bool e) override { next = e; }
    void Card(int s, int32_t n, bool sel, int32_t) override { cards[s] = {n, sel}; }
    // CardNumber overwrites the same map entry that Card writes.
    void CardNumber(int s, int32_t n, bool sel) override { cards[s] = {n, sel}; }
    void ListColumn(int s, const std::array<std::string, 5>& r) override { columns[s] = r; }
};

// The main window's side: its document owns the list and applies the tab's edits.
struct SingleTab : ::testing::Test {
    RecordingReporter rec;
    ShownView view;
    clsTSingle tab;
    clsTDocument doc;
    // References into the document, so they always show its current state after an edit.
    const std::vector<int32_t>& list = doc.Singles();
    const SingleFrame& frame = doc.Frame();
    // Callback and signal names, in the order they fire.
    std::vector<std::string> events;

    void SetUp() override {
        tab.SetView(&view);
        tab.ChangeValue = [&](int32_t i, int32_t n) {
            events.push_back("value");
            doc.ChangeValue(i, n);
        };
        tab.ChangeCount = [&](const clsTSingle::CountEdit& e) {
            events.push_back("count");
            if (e.removed) doc.RemoveFlagged(*e.removed);
            else doc.Append(e.appended);
            // The document owns the list, so after a count edit the tab is handed the new count
            // and list.
            tab.SetSingle(doc.Count(), doc.Singles());
        };
        doc.ChangeFrame.Connect([&](const SingleFrame& f) {
            tab.SetSingleFrame(f, {});
            events.push_back("frame");
        });
    }
    // Loads a list and brings the view up to date with both the count and the frame, then clears
    // events so that a test sees only what its own actions fire.
    void Show(std::vector<int32_t> l) {
        doc.Load(std::move(l), "");
        tab.SetSingle(doc.Count(), doc.Singles());
        tab.MovePage(0);
        tab.SetSingleFrame(frame, {});
        tab.MovePage(0);
        events.clear();
    }
    // Recomputes the frame from the whole list; comparing it with the document's frame checks that
    // the document updated its frame correctly after an edit.
    SingleFrame Recount() const {
        SingleFrame f{};
        clsTSingleFrame().GetSingleFrame(static_cast<int32_t>(list.size()), list, f);
        return f;
    }
};

}  // namespace

TEST_F(SingleTab, PagesOfTen) {
    Show({});
    EXPECT_EQ(view.count, "0");
    EXPECT_EQ(view.page, "1／1");
    EXPECT_FALSE(view.previous);
    EXPECT_FALSE(view.next);
    // On an empty list all ten slots are empty cards.
    for (int s = 0; s < 10; ++s) EXPECT_EQ(view.cards[s].first, -1);

    Show(std::vector<int32_t>(11, 5));
    // Pages are zero-based: 11 singles fill pages 0 and 1.
    EXPECT_EQ(tab.LastPage(), 1);
    EXPECT_EQ(view.page, "1／2");
    EXPECT_FALSE(view.previous);
    EXPECT_TRUE(view.next);
    tab.MovePageLast();
    EXPECT_EQ(view.page, "2／2");
    // A card shows the single's 1-based number, so the eleventh single shows 11.
    EXPECT_EQ(view.cards[0].first, 11);
    for (int s = 1; s < 10; ++s) EXPECT_EQ(view.cards[s].first, -1);
    EXPECT_TRUE(view.previous);
    EXPECT_FALSE(view.next);
    // MoveNext on the last page, and a second MovePrevious on the first page, do not go past the
    // ends.
    tab.MoveNext();
    EXPECT_EQ(tab.Page(), 1);
    tab.MovePrevious();
    tab.MovePrevious();
    EXPECT_EQ(tab.Page(), 0);

    Show(std::vector<int32_t>(12345, 0));
    EXPECT_EQ(view.count, "12,345");
    // (12345 - 1) / 10 = 1234.
    EXPECT_EQ(tab.LastPage(), 1234);
}

TEST_F(SingleTab, EditingOneOutcomeKeepsTheCompositionRight) {
    Show({0, 34066, 177146});
    tab.MouseDown(1, 2, 1, 1);  // single 2, match 2: 0 -> 2
    // The expected value adds 2 × 3, so match 2's outcome digit weighs 3 in the base-3 value.
    EXPECT_EQ(list[1], 34066 + 2 * 3);
    EXPECT_EQ(events, (std::vector<std::string>{"value", "frame"}));
    EXPECT_EQ(frame, Recount());
    // The outcome it already has: no edit at all, no step in the history.
    const SingleFrame before = frame;
    const bool undo = doc.CanUndo();
    // Undo followed by redo leaves a history with no redo step, so the next checks can see whether
    // the no-op click adds or clears anything.
    ASSERT_TRUE(doc.Undo());
    ASSERT_TRUE(doc.Redo());
    events.clear();
    tab.MouseDown(1, 2, 1, 2);
    EXPECT_EQ(frame, before);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(doc.CanUndo(), undo);
    EXPECT_FALSE(doc.CanRedo());
    ASSERT_TRUE(doc.Undo());
    tab.MouseDown(1, 0, 1, 1);  // single 2 is back at 34066: match 2 is 0 again
    EXPECT_TRUE(doc.CanRedo());
    // Setting the value a single already has returns false and keeps the redo step.
    EXPECT_FALSE(doc.ChangeValue(1, list[1]));
    EXPECT_TRUE(doc.CanRedo());
    ASSERT_TRUE(doc.Redo());

    // A click on an empty card appends a single of eleven 0s and shows the last page.
    events.clear();
    // With three singles, slot 5 on the only page is an empty card.
    tab.MouseDown(5, 1, 0, 1);
    EXPECT_EQ(list, (std::vector<int32_t>{0, 34066 + 6, 177146, 0}));
    EXPECT_EQ(events, (std::vector<std::string>{"count", "frame"}));
    EXPECT_EQ(frame, Recount());
    EXPECT_EQ(view.count, "4");

    // Read as base 3 with the first character weighing 1: 1 + 2·9 + 1·27 + 2·243 + 1·729 + 2·6561
    // + 1·19683 = 34066.
    tab.AddEx("10210210210");
    EXPECT_EQ(list.back(), 34066);
    EXPECT_EQ(frame, Recount());
}

TEST_F(SingleTab, SelectionAndDeletingTheSelected) {
    std::vector<int32_t> start;
    for (int i = 0; i < 25; ++i) start.push_back(i);
    Show(start);
    tab.SelectDelete();
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(rec.Messages()[0].text, "削除対象のシングルが選択されていません");
    EXPECT_EQ(rec.Messages()[0].caption, "選択シングルを削除");
    EXPECT_EQ(rec.Messages()[0].icon, MsgIcon::Information);

    // Adding clears every selection.
    tab.NoClick(3);
    EXPECT_TRUE(tab.Selected(3));
    EXPECT_TRUE(view.cards[3].second);
    tab.Add();
    EXPECT_FALSE(tab.Selected(3));
    EXPECT_EQ(list.size(), 26u);

    // Deleting the whole last page moves the view to the new last page.
    tab.MovePageLast();
    // The last page holds singles 21 to 26 in slots 0 to 5.
    for (int s = 0; s < 6; ++s) tab.NoClick(s);  // singles 21..26
    rec.Clear();
    // Answering no to the confirmation leaves the list untouched.
    rec.answers = {false};
    tab.SelectDelete();
    EXPECT_EQ(list.size(), 26u);
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(rec.Messages()[0].kind, RecordingReporter::Kind::Question);
    EXPECT_EQ(rec.Messages()[0].text, "選択シングルを削除します。よろしいですか？");
    rec.answers = {true};
    tab.SelectDelete();
    // Twenty singles remain, values 0 to 19, which fill two pages, so the view moves to page index
    // 1.
    EXPECT_EQ(list.size(), 20u);
    EXPECT_EQ(list.back(), 19);
    EXPECT_EQ(frame, Recount());
    EXPECT_EQ(tab.Page(), 1);
    EXPECT_EQ(view.page, "2／2");

    tab.SetAllSelect(true);
    rec.answers = {true};
    tab.SelectDelete();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(tab.Page(), 0);
    EXPECT_EQ(view.page, "1／1");
    // An empty list recounts to a zero frame.
    EXPECT_EQ(frame, SingleFrame{});
}

/*
 * Drives clsTResult, the controller of the Check tab, through a View that records what it is told.
 * The tests cover handing over a draw's result and a list of singles, revealing results one at a
 * time, clicking the mark grid, paging, the grade sort and the per-draw cache file of user marks.
 * The CheckTab fixture attaches the view and calls Initialize before each test. Most tests then
 * call SetResultData before SetSingle. A controller used without Initialize reports an error
 * instead. The marks a user makes for a draw that has no official result are written to a cache
 * file and read back by a later controller.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "check/clsTResult.h"
#include "common/TestSupport.h"
#include "singles/clsTNumber.h"

using namespace kujimate;
using namespace kujimate::test;
namespace fs = std::filesystem;

namespace {

// ShownView keeps only what the tests check. That is the last count and page text, the look of the
// previous and next buttons, how many columns were filled or cleared, and the digits and judged
// states shown in column slot 0.
struct ShownView : clsTResult::View {
    std::string count, page;
    bool previous = true, next = true;
    int filled = 0, cleared = 0;
    std::array<uint8_t, 12> firstDigits{};
    std::array<uint8_t, 11> firstStates{};
    void SingleCountText(const std::string& t) override { count = t; }
    void PageText(const std::string& t) override { page = t; }
    void PreviousLook(bool e) override { previous = e; }
    void NextLook(bool e) override { next = e; }
    // Only slot 0 is copied. The other slots only add to the fill count.
    void ResultColumn(int slot, const std::array<uint8_t, 12>& d, const std::array<uint8_t, 11>& s, int32_t) override {
        if (slot == 0) {
            firstDigits = d;
            firstStates = s;
        }
        ++filled;
    }
    void ResultClear(int) override { ++cleared; }
    void ResultRefresh() override {}
    bool countVisible = true;
    void CountVisible(bool v) override { countVisible = v; }
};

// Official gives prizes and winners for grades 1 and 2 only, and a carry-over for grade 1.
ResultRecord Official(std::array<int, 11> outcomes, int32_t draw = 812) {
    ResultRecord r;
    r.DrawNo = draw;
    for (int g = 0; g < 11; ++g) r.Games[g + 1].Outcome = static_cast<uint8_t>(outcomes[g]);
    r.Prize[1] = Currency::FromInt(1000000);
    r.Winners[1] = Currency::FromInt(2);
    r.Prize[2] = Currency::FromInt(5000);
    r.Winners[2] = Currency::FromInt(40);
    r.CarryOver[1] = Currency::FromInt(777);
    return r;
}

// Digits for matches 1..11 as a single number.
int32_t S(std::array<int, 11> d) {
    uint8_t digits[SingleGames];
    for (int g = 0; g < SingleGames; ++g) digits[g] = static_cast<uint8_t>(d[g]);
    // PackSingle turns the eleven digits back into the number that UnpackSingle splits.
    return PackSingle(digits);
}

class CheckTab : public ProgramFolderTest {
protected:
    ShownView view;
    clsTResult result;
    std::vector<int32_t> held;  // the list the controller reads
    void SetUp() override {
        result.SetView(&view);
        result.Initialize();
    }
    std::string CachePath(int32_t draw, const std::string& group = "") {
        const std::string rel = clsTResult::GetResultTempPath(draw, group);
        // GetResultTempPath returns a path relative to the program folder with backslashes in it.
        // Only the part after the last backslash is kept and placed under the fixture's
        // SysData/Temp.
        return (folder.Path() / "SysData/Temp" / rel.substr(rel.rfind('\\') + 1)).string();
    }
};

const std::array<int, 11> R = {1, 0, 2, 1, 0, 2, 1, 0, 2, 1, 0};
// The controller reads the record where it lies, as it reads the current draw's.
const ResultRecord None{};
// The two records have the same outcomes and differ only in the draw number.
const ResultRecord Result812 = Official(R);
const ResultRecord Result900 = Official(R, 900);

}  // namespace

TEST_F(CheckTab, NothingKnownMeansGradeOneForEverySingle) {
    // None holds no outcomes, so every match is open.
    result.SetResultData(812, "", None, true);
    result.SetSingle(0, held = std::vector<int32_t>{});
    EXPECT_EQ(view.count, "0");
    // Even an empty list shows page 1 of 1. Both paging buttons are disabled and all 10 result
    // columns are cleared.
    EXPECT_EQ(view.page, "1／1");
    EXPECT_FALSE(view.previous);
    EXPECT_FALSE(view.next);
    EXPECT_EQ(view.cleared, 10);
    EXPECT_EQ(result.Counts(), GradeCounts{});

    // Eleven singles are more than the 10 columns of one page, so there are two pages.
    result.SetSingle(11, held = std::vector<int32_t>(11, 34066));
    EXPECT_EQ(view.page, "1／2");
    EXPECT_EQ(result.Counts()[0], 11);
    EXPECT_EQ(result.Grades(), std::vector<uint8_t>(11, 1));
    result.MoveNext();
    EXPECT_EQ(view.page, "2／2");
    // The single alone on page 2 shows match 1 as open, because nothing is known about it.
    EXPECT_EQ(view.firstStates[0], StateOpen);
    EXPECT_FALSE(view.next);
}

// The window replaces the list it lent the tab (an import) before it hands the new one over
// with the draw's result; the page must show only what the judging saw, not read past it.
TEST_F(CheckTab, AListReplacedBeforeItIsHandedOverIsReadOnlyAsFarAsItGoes) {
    // The tab first judges 25 singles. Then the held list shrinks to one before the result is
    // handed over again.
    result.SetResultData(812, "", Result812, false);
    result.SetSingle(25, held = std::vector<int32_t>(25, S(R)));
    held = std::vector<int32_t>{S({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})};
    view.filled = view.cleared = 0;
    result.SetResultData(812, "", Result812, true);
    // The judging sees the one single that is left: one column is filled and the other 9 are
    // cleared.
    EXPECT_EQ(result.Grades().size(), 1u);
    EXPECT_EQ(view.filled, 1);
    EXPECT_EQ(view.cleared, 9);
    result.SetSingle(1, held);
    EXPECT_EQ(view.count, "1");
}

TEST_F(CheckTab, RevealingOneMatchAtATime) {
    // The list holds the exact result, the all-1 single, and the result with match 1 changed to 0.
    std::vector<int32_t> list{S(R), S({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), S({0, 0, 2, 1, 0, 2, 1, 0, 2, 1, 0})};
    result.SetResultData(812, "", Result812, false);
    result.SetSingle(3, list);
    EXPECT_EQ(result.RevealCount(), 0);
    EXPECT_TRUE(result.RevealButtonsEnabled());
    // No result is revealed yet, so all three singles are grade 1.
    EXPECT_EQ(result.Counts()[0], 3);
    result.SetNextData();  // match 1: home win
    // Once match 1 is revealed, only the third single misses it and falls to grade 2.
    EXPECT_EQ(result.Grades(), (std::vector<uint8_t>{1, 1, 2}));
    // Ten more reveals bring all eleven results out. After that the reveal buttons are disabled
    // and one more SetNextData changes nothing.
    for (int k = 0; k < 10; ++k) result.SetNextData();
    EXPECT_TRUE(result.FullResult());
    EXPECT_FALSE(result.RevealButtonsEnabled());
    result.SetNextData();
    EXPECT_EQ(result.RevealCount(), 11);
    // 11 hits; the all-1 single has matches 1, 4, 7, 10 right; the third misses match 1.
    EXPECT_EQ(result.Grades(), (std::vector<uint8_t>{1, 8, 2}));
    EXPECT_TRUE(result.KakuteiShown());
    // The confirmed table appears once all eleven results are decided.
    const Payouts& paid = result.Kakutei().Values();
    EXPECT_EQ(paid.Grades[0].Singles, Currency::FromInt(1));
    EXPECT_EQ(paid.Grades[0].Winnings, Currency::FromInt(1000000));
    EXPECT_EQ(paid.Grades[1].Winnings, Currency::FromInt(5000));
    // The total prize is 1000000 × 2 winners plus 5000 × 40 winners.
    EXPECT_EQ(paid.Total.Prize, Currency::FromInt(2000000 + 200000));

    // Clicking a revealed ◎ away leaves 10 decided matches: the confirmed table clears.
    result.MultiResultClick(clsTMultiResult::LeftButton, 1, 2);
    EXPECT_EQ(result.DecidedCount(), 10);
    EXPECT_FALSE(result.KakuteiShown());
    // The prize cell of grade 1 is blank again.
    EXPECT_EQ(result.Kakutei().Text(2, 2), "");
    EXPECT_EQ(result.Grades(), (std::vector<uint8_t>{1, 8, 1}));
    // The official draw keeps no cache file.
    EXPECT_FALSE(fs::exists(CachePath(812)));
}

TEST_F(CheckTab, VoidAndUserMarks) {
    std::vector<int32_t> list{S({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), S({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
                              S({2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})};
    result.SetResultData(900, "", None, false);
    result.SetSingle(3, list);
    // The ○ decides nothing, but singles with a 0 or a 2 at match 1 now miss it and become grade
    // 2.
    result.MultiResultClick(clsTMultiResult::LeftButton, 1, 2);  // ○ on a home win in match 1
    EXPECT_EQ(result.MultiResult().Text(1, 2), "○");
    EXPECT_EQ(result.Grades(), (std::vector<uint8_t>{2, 1, 2}));
    EXPECT_EQ(result.DecidedCount(), 0);  // a ○ decides nothing
    EXPECT_TRUE(result.CountGrid().Blue(1, 2));  // the composition view marks what is known
    EXPECT_FALSE(result.CountGrid().Blue(2, 2));
    // Calling off match 1 makes it a hit for every digit, so all three singles are back to grade
    // 1.
    result.MultiResultClick(clsTMultiResult::RightButton, 3, 2);
    result.SetPopup(0);  // 中止
    EXPECT_EQ(result.MultiResult().Text(2, 2), "－");
    EXPECT_EQ(result.Grades(), (std::vector<uint8_t>{1, 1, 1}));
    EXPECT_EQ(view.firstStates[0], StateVoid);

    // The user's entries are kept per draw and come back next time.
    EXPECT_EQ(ReadBytes(CachePath(900)), std::string("3,3,3\r\n") + [] {
        std::string s;
        for (int i = 0; i < 10; ++i) s += "0,0,0\r\n";
        return s;
    }());
    // A new controller on the same draw reads the marks back from the file.
    clsTResult again;
    again.Initialize();
    again.SetResultData(900, "", None, false);
    again.SetSingle(3, list);
    EXPECT_EQ(again.MultiResult().States()[0], (std::array<int32_t, 3>{3, 3, 3}));

    // Once the official result is there, the cache file goes.
    again.SetResultData(900, "", Result900, false);
    EXPECT_FALSE(fs::exists(CachePath(900)));
    EXPECT_EQ(again.MultiResult().States()[0], (std::array<int32_t, 3>{0, 0, 0}));
}

TEST_F(CheckTab, TheCompositionViewHidesWhenClickedBackToCounts) {
    // Each CountClick switches the composition view between counts and percentages. Going back to
    // counts also hides the view.
    result.CountVisible(true);
    result.CountClick(1, 2);
    EXPECT_TRUE(result.CountGrid().Percent());
    EXPECT_TRUE(view.countVisible);
    result.CountClick(1, 2);
    EXPECT_FALSE(result.CountGrid().Percent());
    EXPECT_FALSE(view.countVisible);
}

TEST_F(CheckTab, CacheFileNamesAndDamagedCacheFiles) {
    // The draw number is padded with zeros to three digits, a group name is added after an
    // underscore, and four-digit numbers are left unpadded.
    EXPECT_EQ(clsTResult::GetResultTempPath(7, ""), "SysData\\Temp\\BIG1000_Result_007.dat");
    EXPECT_EQ(clsTResult::GetResultTempPath(123, "A"), "SysData\\Temp\\BIG1000_Result_123_A.dat");
    EXPECT_EQ(clsTResult::GetResultTempPath(1234, ""), "SysData\\Temp\\BIG1000_Result_1234.dat");

    struct Case {
        std::string content;
        bool reported;
        std::array<int32_t, 3> match1, match2;
    } cases[] = {
        {"0,2,0\r\n3,3,3\r\n", true, {0, 2, 0}, {3, 3, 3}},              // short: the rest stay 0
        {"0,2,0\r\n1,x,0\r\n", true, {0, 2, 0}, {1, 0, 0}},              // garbled: read up to the fault
        {"0,2\r\n", true, {0, 2, 0}, {0, 0, 0}},                          // too few fields
        {"7,2,-1\r\n", true, {0, 2, 0}, {0, 0, 0}},                       // out of range reads as 0
        {std::string(20, 'x'), true, {0, 0, 0}, {0, 0, 0}},
        {"", true, {0, 0, 0}, {0, 0, 0}},
    };
    for (auto& c : cases) {
        rec.Clear();
        WriteBytes(CachePath(950), c.content);
        clsTResult r;
        r.Initialize();
        r.SetResultData(950, "", None, false);
        // Every case here expects a report, and the caption check runs only when a message exists.
        EXPECT_EQ(!rec.Messages().empty(), c.reported) << c.content;
        if (!rec.Messages().empty()) {
            EXPECT_EQ(rec.Messages()[0].caption, "KUJIMATE / clsTResult / LoadResultTemp");
        }
        EXPECT_EQ(r.MultiResult().States()[0], c.match1) << c.content;
        EXPECT_EQ(r.MultiResult().States()[1], c.match2) << c.content;
    }
    // Long files: the first eleven lines count, and of a long line its first fields.
    std::string lines = "0,0,2," + std::string(3 << 20, 'j') + "\r\n";
    for (int i = 0; i < 100000; ++i) lines += "0,1,0,junk\r\n";
    rec.Clear();
    WriteBytes(CachePath(951), lines);
    clsTResult r;
    r.Initialize();
    r.SetResultData(951, "", None, false);
    EXPECT_TRUE(rec.Messages().empty());
    EXPECT_EQ(r.MultiResult().States()[0], (std::array<int32_t, 3>{0, 0, 2}));
    EXPECT_EQ(r.MultiResult().States()[10], (std::array<int32_t, 3>{0, 1, 0}));
}

TEST_F(CheckTab, ACacheFileThatCannotBeWrittenIsReportedAndTheMarksStay) {
    // SysData/Temp is made a file, so the cache file cannot be created under it.
    fs::create_directories(folder / "SysData");
    WriteBytes(folder / "SysData/Temp", "a file where the folder should be");
    result.SetResultData(960, "", None, false);
    result.SetSingle(1, held = std::vector<int32_t>{S(R)});
    result.MultiResultClick(clsTMultiResult::LeftButton, 2, 2);
    // The failed write is reported, but the mark still shows and still counts in the judging: the
    // single falls to grade 2.
    EXPECT_FALSE(rec.Messages().empty());
    EXPECT_EQ(result.MultiResult().Text(2, 2), "○");
    EXPECT_EQ(result.Grades(), (std::vector<uint8_t>{2}));
}

TEST_F(CheckTab, GradeSortAndItsChecks) {
    // Against R, the all-2 single hits matches 3, 6 and 9 (grade 9). R itself is grade 1. The
    // third single misses matches 10 and 11 (grade 3). The all-1 single is grade 8.
    std::vector<int32_t> list{S({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}), S(R), S({1, 0, 2, 1, 0, 2, 1, 0, 2, 2, 2}),
                              S({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})};
    result.SetResultData(812, "", Result812, true);
    result.SetSingle(4, list);
    std::vector<int32_t> sorted = list;
    // Ascending order gives R first, then the grade 3 single.
    ASSERT_TRUE(result.GradeSort(sorted, true));
    EXPECT_EQ(sorted[0], S(R));
    EXPECT_EQ(sorted[1], list[2]);
    sorted = list;
    ASSERT_TRUE(result.GradeSort(sorted, false));
    EXPECT_EQ(sorted[0], list[0]);  // the fewest hits first

    std::vector<int32_t> other{1, 2, 3};
    // A list whose size differs from the judged count is refused. It is left unchanged and a
    // message is reported.
    EXPECT_FALSE(result.GradeSort(other, true));
    EXPECT_EQ(other, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(rec.Messages().back().text, "シングル数が一致しません");
    EXPECT_EQ(rec.Messages().back().caption, "KUJIMATE / clsTResult / GradeSort_Sub");

    clsTResult fresh;
    // This controller was never initialized, so SetResultData only reports an error.
    fresh.SetResultData(1, "", None, false);
    EXPECT_EQ(rec.Messages().back().text, "Initialize Err");
    EXPECT_EQ(rec.Messages().back().caption, "KUJIMATE / clsTResult / SetResultData");
}

TEST_F(CheckTab, TheProgressDialogFrom10001Singles) {
    using K = RecordingReporter::Kind;
    result.SetResultData(812, "", None, false);
    // With 10000 singles, no progress dialog opens. The DoEvents count is 9 both here and at
    // 10001.
    result.SetSingle(10000, held = std::vector<int32_t>(10000, 0));
    EXPECT_EQ(rec.Count(K::ProgressOpen), 0);
    EXPECT_EQ(rec.Count(K::DoEvents), 9);
    rec.Clear();
    result.SetSingle(10001, held = std::vector<int32_t>(10001, 0));
    EXPECT_EQ(rec.Count(K::ProgressOpen), 1);
    EXPECT_EQ(rec.Count(K::ProgressClose), 1);
    EXPECT_EQ(rec.Count(K::DoEvents), 9);
    std::vector<int64_t> values;
    for (const auto& e : rec.entries)
        if (e.kind == K::ProgressValue) values.push_back(e.number);
    // The dialog's first value is 1000 and its last is 10000.
    EXPECT_EQ(values.front(), 1000);
    EXPECT_EQ(values.back(), 10000);

    // A number that is no single fails the hand-over: the dialog closes before the box.
    rec.Clear();
    held = std::vector<int32_t>(20000, 0);
    // The value SingleSpace is one past the highest single, so it fails the hand-over.
    held[15000] = SingleSpace;
    result.SetSingle(20000, held);
    ASSERT_EQ(rec.Messages().size(), 1u);
    int open = 0;
    // The open count goes back to 0 before the message, which shows the dialog was closed first.
    for (const auto& e : rec.entries) {
        if (e.kind == K::ProgressOpen) ++open;
        if (e.kind == K::ProgressClose) --open;
        if (e.kind == K::Message) {
            EXPECT_EQ(open, 0);
        }
    }
    // The failed list is not kept, so the count is 0.
    EXPECT_EQ(result.Count(), 0);
}

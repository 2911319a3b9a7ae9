/*
 * Drives clsTMain through its entry text: normalizing the typed draw number, reloading the draw
 * and raising KaisaikaiChange on each change, clearing or keeping the vote as other data loads,
 * and refusing downloads for a draw marked not held or a vote asked for before its schedule. The
 * fixture connects to the change event once in SetUp and records each draw number. Stored records
 * are written into the temporary program folder with the drawdata XML classes, so the downloads
 * find them there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/TestSupport.h"
#include "drawdata/clsXmlResult.h"
#include "drawdata/clsXmlSchedule.h"
#include "drawdata/clsXmlVote.h"
#include "shell/clsTMain.h"

using namespace kujimate;
using namespace kujimate::test;

// Leading zeros go, more than four digits clamp to 9999, any non-digit gives 0 and empty stays
// empty; an empty entry's value is -1.
TEST(DrawEntry, KeepsDigitsInRange) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (auto c : {Case{"", ""}, Case{"05", "5"}, Case{"0", "0"}, Case{"12345", "9999"}, Case{"99999999999999999", "9999"},
                   Case{"12a", "0"}, Case{"0812", "812"}})
        EXPECT_EQ(clsTMain::NormalizeEntry(c.in), c.out) << c.in;
    EXPECT_EQ(clsTMain::EntryValue(""), -1);
}

class TMainTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        // Every raised event is appended to events, and the second argument is expected to be
        // empty every time.
        m.KaisaikaiChange.Connect([this](int32_t n, const std::string& g) {
            events.push_back(n);
            EXPECT_EQ(g, "");
        });
    }
    // Writes a vote record for draw no with all GameCount games filled, indexed from 1, so it
    // loads as a complete vote.
    void StoreVote(int32_t no) {
        clsXmlVote x;
        VoteRecord v;
        v.DrawNo = no;
        v.AsOf = Date::FromYmd(2024, 1, 1);
        for (int n = 1; n <= GameCount; ++n) {
            v.Games[n].Home = v.Games[n].Away = "x";
            v.Games[n].GameDate = v.AsOf;
        }
        x.SetRecord(v);
        ASSERT_TRUE(x.XmlSave(x.GetFileName(no, "")));
    }
    clsTMain m;
    std::vector<int32_t> events;
};

TEST_F(TMainTest, EveryEntryChangeReloadsTheDraw) {
    m.EntryChanged("5");  // before Initialize: ignored
    EXPECT_TRUE(events.empty());
    m.Initialize(nullptr);
    // Each text raises one event, and clearing the entry reports -1.
    for (const char* t : {"1", "12", "123", ""}) m.EntryChanged(t);
    EXPECT_EQ(events, (std::vector<int32_t>{1, 12, 123, -1}));
    // Nothing is stored for these draws, so the schedule stays default.
    EXPECT_EQ(m.CurrentSchedule(), ScheduleRecord{});
    // KumiClick raises the event again for the current draw, which is still -1.
    m.KumiClick();
    EXPECT_EQ(events.back(), -1);
}

TEST_F(TMainTest, VoteIsClearedOnDrawChangeButKeptByOtherDownloads) {
    StoreVote(812);
    m.Initialize(nullptr);
    m.EntryChanged("812");
    // The stored vote for 812 loads with the draw; moving to 813, which has none stored, clears
    // it.
    EXPECT_EQ(m.CurrentVote().DrawNo, 812);
    m.EntryChanged("813");
    EXPECT_EQ(m.CurrentVote().DrawNo, 0);
    // A stored result for 813 found by its download keeps the (empty) vote as it is.
    m.EntryChanged("812");
    clsXmlResult rx;
    ResultRecord r;
    r.DrawNo = 812;
    r.Cancelled = true;
    for (int n = 1; n <= GameCount; ++n) r.Games[n].Home = r.Games[n].Away = "x";
    rx.SetRecord(r);
    ASSERT_TRUE(rx.XmlSave(rx.GetFileName(812, "")));
    // GetResult(false) finds the result file just saved for 812 and loads it without clearing the
    // vote loaded by the entry change.
    EXPECT_TRUE(m.GetResult(false));
    EXPECT_TRUE(m.CurrentResult().Cancelled);
    EXPECT_EQ(m.CurrentVote().DrawNo, 812);
    EXPECT_TRUE(m.CheckResultFile());
    EXPECT_TRUE(m.CheckVoteFile());
    // Of the three files for 812, only the schedule is absent.
    EXPECT_FALSE(m.CheckScheduleFile());
}

TEST_F(TMainTest, DownloadsRespectTheNotHeldMarkAndTheScheduleFirstRule) {
    m.Initialize(nullptr);
    m.EntryChanged("700");
    // Asking for the vote before any schedule exists fails with one information message.
    EXPECT_FALSE(m.GetVote(true));
    auto msgs = rec.Messages();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].text, "開催情報を先にダウンロードして下さい。");
    EXPECT_EQ(msgs[0].icon, MsgIcon::Information);
    rec.Clear();
    clsXmlSchedule x;
    // Storing the not-held mark for 700 and entering the draw again makes NoGame true; every
    // download then fails without a message.
    ASSERT_TRUE(x.XmlSave_NoGame(700, ""));
    m.EntryChanged("700");
    EXPECT_TRUE(m.NoGame());
    EXPECT_FALSE(m.GetSchedule(true));
    EXPECT_FALSE(m.GetVote(true));
    EXPECT_FALSE(m.GetResult(true));
    EXPECT_TRUE(rec.Messages().empty());
}

TEST_F(TMainTest, AFailedDownloadShowsTheSourcesMessage) {
    m.Initialize(nullptr);
    m.EntryChanged("812");
    // The recorder answers the schedule download's question with false.
    rec.answers = {false};
    EXPECT_FALSE(m.GetSchedule(true));
    ASSERT_EQ(rec.Messages().size(), 1u);  // the question; declined, so nothing more
    EXPECT_FALSE(m.GetResult(false));      // no page parser here: the download fails
    ASSERT_EQ(rec.Messages().size(), 2u);
    EXPECT_EQ(rec.Messages()[1].text, "インターネットよりダウンロードに失敗しました。");
}

TEST_F(TMainTest, SetKaisaikaiGoesThroughTheEntry) {
    std::vector<std::string> written;
    // The hook feeds the written text back to EntryChanged, as an edit box would, so SetKaisaikai
    // reaches the draw only through the entry.
    m.WriteEntry = [&](const std::string& t) {
        written.push_back(t);
        m.EntryChanged(t);
    };
    m.Initialize(nullptr);
    m.SetKaisaikai(812);
    // 123456 is written as the clamped entry 9999, and the event carries 9999.
    m.SetKaisaikai(123456);
    EXPECT_EQ(written, (std::vector<std::string>{"812", "9999"}));
    EXPECT_EQ(events, (std::vector<int32_t>{812, 9999}));
}

// The download flow end to end: the owner classes, their page parsers and the HTTP client
// against the demo operator site served on 127.0.0.1.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

#include "common/DemoSiteServer.h"
#include "common/TestSupport.h"
#include "drawdata/clsResult.h"
#include "drawdata/clsSchedule.h"
#include "drawdata/clsVote.h"
#include "site/WinInetLog.h"
#include "site/basBigSettings.h"
#include "support/Clock.h"

using namespace kujimate;
using namespace kujimate::test;
namespace fs = std::filesystem;

namespace {

// Each test gets a fixed clock and a recording download log as services, and a demo operator site
// on a local server that counts every request it receives. The three download address prefixes are
// pointed at that server.
class DownloadFlowTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        services.Install({.clock = &clock, .winInetLog = &log});
        // The counter is read before and after a call, and the difference is the number of fetches
        // that call made.
        site.OnEveryRequest([this](const HttpRequest&) { ++requests; });
        ServeDemoSite(site, demo);
        site.Start();
        PointAt(site.Base());
    }
    // Each prefix ends in "holdCntId=", so the padded draw number is appended as it is to the
    // default addresses.
    static void PointAt(const std::string& base) {
        BigSettingsValues& s = BigSettings();
        s.bigOfficialScheduleUrl = base + demo::SchedulePath + "?popupDispDiv=0&holdCntId=";
        s.bigOfficialResultUrl = base + demo::ResultPath + "?holdCntId=";
        s.totoOfficialVoteUrl = base + demo::VotePath + "?holdCntId=";
    }
    // What the user was told and the download log, for a failed fetch.
    std::string Said() const {
        std::string all;
        for (const auto& m : rec.Messages()) all += "message: " + m.text + "\n";
        for (const auto& l : log.lines) all += "log: " + l + "\n";
        return all;
    }
    // The file a class stores for a draw, e.g. ("Schedule", 1521) gives
    // SysData/BIG1000_Schedule/big1000_schedule_1521.xml. Only the first character is lowered, and
    // it must be an ASCII capital.
    fs::path Stored(const std::string& kind, int no) const {
        std::string lower = kind;
        lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
        return folder / "SysData" / ("BIG1000_" + kind) / ("big1000_" + lower + "_" + std::to_string(no) + ".xml");
    }

    // Wednesday noon: draw 1524 is on sale until Saturday.
    FixedClock clock{Date::FromYmdHns(2025, 3, 12, 12, 0, 0)};
    // The demo pages are built from the fixed time. This member is declared after the clock, so
    // the clock is constructed first.
    demo::DemoSite demo{clock.now};
    LocalServer site;
    // The request handler runs on the server's thread while the test reads the counter, hence
    // atomic.
    std::atomic<int> requests{0};
    RecordingWinInetLog log;
};

// Draws 1521 to 1523 end before the draw on sale, so their figures are final and are written to
// files.
TEST_F(DownloadFlowTest, EachDecidedDrawIsStoredOnceAndThenReadFromItsFiles) {
    clsSchedule s;
    clsVote v;
    clsResult r;
    s.Initialize(nullptr);
    v.Initialize(nullptr);
    r.Initialize(nullptr);
    for (int no : {1521, 1522, 1523}) {
        SCOPED_TRACE(no);
        const int before = requests;
        ASSERT_TRUE(s.GetSchedule(no, "", 3, false)) << Said();
        ASSERT_TRUE(v.GetVote(no, "", 3, false)) << Said();
        ASSERT_TRUE(r.GetResult(no, "", 3, false)) << Said();
        // Exactly one request for each of the three pages.
        EXPECT_EQ(requests, before + 3);
        for (const char* kind : {"Schedule", "Vote", "Result"}) EXPECT_TRUE(fs::exists(Stored(kind, no))) << kind;

        const ScheduleRecord sr = s.Schedule();
        const VoteRecord vr = v.Vote();
        const ResultRecord rr = r.Result();
        EXPECT_EQ(vr.AsOf, sr.SaleEnd);  // final figures
        for (int d = 1; d <= GameCount; ++d) {
            EXPECT_EQ(vr.Games[d].Home, sr.Games[d].Home);
            EXPECT_EQ(rr.Games[d].Home, sr.Games[d].Home);
            EXPECT_EQ(rr.Games[d].Away, sr.Games[d].Away);
            // A called-off match has outcome 3 in the result and no vote figures.
            const bool calledOff = sr.Games[d].Status == "中止";
            EXPECT_EQ(rr.Games[d].Outcome == 3, calledOff);
            // Every BIG1000 match is on the toto page, with figures unless it was called off.
            EXPECT_EQ(vr.Games[d].Counts[1].Votes.IsZero(), calledOff);
        }
        // Once stored, nothing is fetched again.
        ASSERT_TRUE(s.GetSchedule(no, "", 3, false));
        ASSERT_TRUE(v.GetVote(no, "", 3, false));
        ASSERT_TRUE(r.GetResult(no, "", 3, false));
        EXPECT_EQ(requests, before + 3);
        // A schedule read back from its file has empty refund dates, so it is compared with a copy
        // that has those cleared.
        ScheduleRecord withoutRefund = sr;  // the schedule file keeps no payment dates
        withoutRefund.RefundStart = withoutRefund.RefundEnd = Date{};
        EXPECT_EQ(s.Schedule(), withoutRefund);
    }
    EXPECT_TRUE(rec.Messages().empty());
    // The log starts with the first schedule fetch and is closed once the downloads are done.
    EXPECT_EQ(log.lines.front(), " 第1521回 開催情報取得中 (オフィシャル)");
    EXPECT_FALSE(log.open);
}

// Draw 1524 is still on sale at the fixed time. Its vote figures are stamped with the clock's now
// and are not stored, so each GetVote fetches again. Its result is not published yet.
TEST_F(DownloadFlowTest, TheDrawOnSaleHasFiguresThatAreNotStoredAndNoResult) {
    clsSchedule s;
    clsVote v;
    clsResult r;
    s.Initialize(nullptr);
    v.Initialize(nullptr);
    r.Initialize(nullptr);
    ASSERT_TRUE(s.GetSchedule(1524, "", 3, false));
    ASSERT_TRUE(v.GetVote(1524, "", 3, false));
    EXPECT_EQ(v.Vote().AsOf, Date::FromYmdHns(2025, 3, 12, 12, 0, 0));
    EXPECT_FALSE(fs::exists(Stored("Vote", 1524)));
    const int before = requests;
    ASSERT_TRUE(v.GetVote(1524, "", 3, false));  // fetched again
    EXPECT_EQ(requests, before + 1);

    EXPECT_FALSE(r.GetResult(1524, "", 3, false));
    EXPECT_TRUE(r.Unpublished());
    // An unpublished result gives one Information message, not an error.
    r.FalseDialog(1524);
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(rec.Messages()[0].text, "第1524回 くじ結果は発表されていません。");
    EXPECT_EQ(rec.Messages()[0].icon, MsgIcon::Information);
    EXPECT_FALSE(fs::exists(Stored("Result", 1524)));
}

// Draw 1600 is not on the site at all, so its schedule is reported as not published.
TEST_F(DownloadFlowTest, UnknownDrawsDeclinedDownloadsAndADeadSite) {
    clsSchedule s;
    clsVote v;
    s.Initialize(nullptr);
    v.Initialize(nullptr);
    EXPECT_FALSE(s.GetSchedule(1600, "", 3, false));
    EXPECT_TRUE(s.Unpublished());
    s.FalseDialog(1600);
    EXPECT_EQ(rec.Messages().back().text, "第1600回 開催情報は発表されていません。");

    // No stored schedule: the vote page is not even fetched.
    const int before = requests;
    // With no stored schedule, GetVote fails without fetching, and this does not count as
    // unpublished.
    EXPECT_FALSE(v.GetVote(1600, "", 3, false));
    EXPECT_FALSE(v.Unpublished());
    EXPECT_EQ(requests, before);

    rec.Clear();
    // With the last argument true, the user is asked first. The recorded answer declines, so
    // Cancel is set, no request is made, and FalseDialog adds no second message.
    rec.answers = {false};
    EXPECT_FALSE(s.GetSchedule(1521, "", 3, true));
    EXPECT_TRUE(s.Cancel());
    s.FalseDialog(1521);
    ASSERT_EQ(rec.Messages().size(), 1u);  // the question only
    EXPECT_EQ(rec.Messages()[0].text, "インターネットより 開催情報 をダウンロードします。よろしいですか？");
    EXPECT_EQ(requests, before);

    // Once the server is stopped, a fresh schedule object fails to download. The failure gives the
    // generic download message, not "not published", and no file is written.
    site.Stop();
    rec.Clear();
    clsSchedule late;
    late.Initialize(nullptr);
    EXPECT_FALSE(late.GetSchedule(1521, "", 3, false));
    EXPECT_FALSE(late.Unpublished());
    late.FalseDialog(1521);
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(rec.Messages()[0].text, "インターネットよりダウンロードに失敗しました。");
    EXPECT_FALSE(fs::exists(Stored("Schedule", 1521)));
}

}  // namespace

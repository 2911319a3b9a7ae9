/*
 * Runs the command-line program as a child process against a test program folder and checks its
 * exit status, standard output and standard error. The `parse` commands read page files written
 * into the folder, and the `fetch` commands read from a local web server serving the demo site.
 * The fixture builds every command with the folder argument and can run it from a chosen working
 * directory. Across the tests, 0 means success, 1 a failure such as a bad page, download or save,
 * 2 bad arguments, and 3 a result or option the program will not show.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "DemoSite.h"
#include "common/DemoSiteServer.h"
#include "common/TestSupport.h"
#include "drawdata/clsXmlSchedule.h"
#include "site/PageText.h"
#include "support/Encoding.h"

using namespace kujimate;
using namespace kujimate::test;
namespace fs = std::filesystem;

namespace {

class CliSiteTest : public ProgramFolderTest {
protected:
    // Puts the executable and `--program-folder` with the fixture's folder in front of the
    // arguments, each shell-quoted. A non-empty cwd wraps the command with InFolder, so relative
    // paths in args resolve against that directory.
    RunResult Cli(const std::string& args, const std::string& cwd = {}) {
        std::string cmd = ShellQuote(KUJIMATE_CLI_EXE) + " --program-folder " + ShellQuote(folder.Path().string()) + " " + args;
        if (!cwd.empty()) cmd = InFolder(cwd, cmd);
        return RunCommand(cmd);
    }
    // Returns the quoted full path of the written page, so a caller can paste it straight into an
    // argument string.
    std::string Page(const std::string& name, const std::vector<std::string>& lines) {
        WriteBytes(folder / name, PageOfLines(lines));
        return ShellQuote((folder / name).string());
    }
};

// Builds the header of draw 123 with its sale dates, then 11 rows of seven cells each, then the
// result and refund dates. Only row 1's home team comes from home1, so a single unknown name is
// enough to make the whole page fail.
std::vector<std::string> SchedulePage(const std::string& home1) {
    std::vector<std::string> l = {"第123回BIG1000くじ指定試合", "販売開始日", "2024年3月9日(土)", "販売終了日",
                                  "2024年3月16日(土)13:50"};
    for (int n = 1; n <= 11; ++n)
        Append(l, {std::to_string(n), "3/16", "14:00", "スタジアム", n == 1 ? home1 : "鹿島アントラーズ", "VS", "ＦＣ東京"});
    Append(l, {"結果発表日", "2024年3月18日(月)", "払戻期限", "2025年3月18日(火)"});
    return l;
}

// The expected record holds short team names, while the page gives full ones, so parse must map
// each full name to its short form.
TEST_F(CliSiteTest, ParsePrintsTheFileTextOfTheRecord) {
    ScheduleRecord expected;
    expected.DrawNo = 123;
    for (int n = 1; n <= GameCount; ++n)
        expected.Games[n] = {"鹿島", "FC東京", Date::FromYmd(2024, 3, 16), Date::FromTime(14, 0, 0), "スタジアム", "VS"};
    expected.SaleStart = Date::FromYmd(2024, 3, 9);
    expected.SaleEnd = Date::FromYmdHns(2024, 3, 16, 13, 50, 0);
    expected.ResultDate = Date::FromYmd(2024, 3, 18);
    expected.RefundEnd = Date::FromYmd(2025, 3, 18);
    clsXmlSchedule xml;
    xml.SetRecord(expected);

    // A relative page path belongs to the working directory.
    Page("schedule.html", SchedulePage("鹿島アントラーズ"));
    auto ok = Cli("parse schedule schedule.html --draw 123", folder.Path().string());
    EXPECT_EQ(ok.status, 0) << ok.err;
    // The expected text goes through CP932 and back, so it matches what the program prints after
    // its own encoding round trip.
    EXPECT_EQ(ok.out, Cp932ToUtf8(Utf8ToCp932(xml.GetXmlString())));
    EXPECT_EQ(ok.err, "");
    // Parse only prints the record; it must not create the stored schedule folder.
    EXPECT_FALSE(fs::exists(folder / "SysData/BIG1000_Schedule"));  // nothing stored

    auto unknown = Cli("parse schedule " + Page("unknown.html", SchedulePage("架空ユナイテッド")) + " --draw 123");
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.out, "");
    // An unknown team fails with status 1, prints nothing and names the team in the error text.
    EXPECT_NE(unknown.err.find("チーム名：架空ユナイテッド が見つかりません。"), std::string::npos) << unknown.err;

    auto group = Cli("parse schedule " + Page("g.html", SchedulePage("鹿島アントラーズ")) + " --draw 123 --group A");
    // A schedule parse given `--group A` ends with status 3 rather than 0.
    EXPECT_EQ(group.status, 3);
    auto notShown = Cli("parse result " + Page("n.html", {"ご指定のくじ結果は表示できません。"}) + " --draw 9");
    EXPECT_EQ(notShown.status, 3);
    EXPECT_EQ(notShown.out, "");

    // A result that stops before its dates is printed, but is not complete.
    std::vector<std::string> prizesOnly = {"第9回BIG1000くじ結果"};
    for (const char* grade : {"1等", "2等", "3等", "4等"}) Append(prizesOnly, {grade, "100円", "1口", "0円"});
    auto partial = Cli("parse result " + Page("r.html", prizesOnly) + " --draw 9");
    // The incomplete result still reaches standard output, with draw 9 in it, yet the status is 1.
    EXPECT_EQ(partial.status, 1);
    EXPECT_NE(partial.out.find("<開催回>9</開催回>"), std::string::npos);

    // These cover a missing kind, a missing `--draw`, an unknown kind and draw 0, all status 2. A
    // missing file with valid arguments is status 1 instead.
    for (const char* bad : {"parse", "parse schedule x.html", "parse toto x.html --draw 1", "parse schedule x.html --draw 0"})
        EXPECT_EQ(Cli(bad).status, 2) << bad;
    EXPECT_EQ(Cli("parse schedule missing.html --draw 1").status, 1);
}

TEST_F(CliSiteTest, ParseVoteReadsTheStoredSchedule) {
    const demo::DemoSite site(Date::FromYmdHns(2025, 3, 12, 12, 0, 0));
    WriteBytes(folder / "schedule.html", site.SchedulePage(1522));
    WriteBytes(folder / "vote.html", site.VotePage(1522));
    const std::string vote = "parse vote " + ShellQuote((folder / "vote.html").string()) + " --draw 1522";
    EXPECT_EQ(Cli(vote).status, 1);  // no schedule stored yet

    auto schedule = Cli("parse schedule " + ShellQuote((folder / "schedule.html").string()) + " --draw 1522");
    ASSERT_EQ(schedule.status, 0) << schedule.err;
    // Stores the parsed schedule at the path a fetch would use, in CP932, which is what the vote
    // parse needs.
    WriteBytes(folder / "SysData/BIG1000_Schedule/big1000_schedule_1522.xml", Utf8ToCp932(schedule.out));
    auto ok = Cli(vote);
    EXPECT_EQ(ok.status, 0) << ok.err;
    EXPECT_NE(ok.out.find("<販売終了時点>2025/03/01 13:50:00</販売終了時点>"), std::string::npos) << ok.out;
}

TEST_F(CliSiteTest, FetchStoresWhatTheWindowWouldAndSaysWhyNot) {
    const demo::DemoSite demo(Date::FromYmdHns(2025, 3, 12, 12, 0, 0));
    LocalServer site;
    ServeDemoSite(site, demo);
    site.Start();
    const std::string base = site.Base();
    // Points all three URLs at the local server, each ending with an empty `holdCntId=` parameter.
    WriteSjisLines(folder / "SysData/bigSettings.ini",
                   {"Version = 1",
                    "bigOfficialScheduleUrl = " + base + demo::SchedulePath + "?popupDispDiv=0&holdCntId=",
                    "bigOfficialResultUrl = " + base + demo::ResultPath + "?holdCntId=",
                    "totoOfficialVoteUrl = " + base + demo::VotePath + "?holdCntId="});

    // A vote fetch before its schedule is stored fails with status 1.
    auto needsSchedule = Cli("fetch vote 1521");
    EXPECT_EQ(needsSchedule.status, 1);
    EXPECT_NE(needsSchedule.err.find("開催情報を先にダウンロードして下さい。"), std::string::npos);

    for (const char* kind : {"schedule", "vote", "result"}) {
        auto r = Cli(std::string("fetch ") + kind + " 1521");
        EXPECT_EQ(r.status, 0) << kind << r.err;
        // Capitalises the first letter of the kind for the folder, for example `schedule` gives
        // `BIG1000_Schedule/big1000_schedule_1521.xml`. Success prints that path and a newline.
        const fs::path stored = folder / "SysData" / (std::string("BIG1000_") + static_cast<char>(kind[0] - 'a' + 'A') + (kind + 1)) /
                                (std::string("big1000_") + kind + "_1521.xml");
        EXPECT_EQ(r.out, stored.string() + "\n");
        EXPECT_TRUE(fs::exists(stored));
    }

    // With the demo clock at 2025-03-12, draw 1524's result is not out, which gives status 3.
    auto unpublished = Cli("fetch result 1524");
    EXPECT_EQ(unpublished.status, 3);
    EXPECT_NE(unpublished.err.find("第1524回 くじ結果は発表されていません。"), std::string::npos) << unpublished.err;

    // Figures taken during the sale are used but never stored, and the companion says so.
    ASSERT_EQ(Cli("fetch schedule 1524").status, 0);
    // Vote figures during the sale give status 0 with empty output, a note on standard error and
    // no stored file.
    auto onSale = Cli("fetch vote 1524");
    EXPECT_EQ(onSale.status, 0);
    EXPECT_EQ(onSale.out, "");
    EXPECT_EQ(onSale.err, "kujimate-cli: the vote figures are not final yet, so they were not stored\n");
    EXPECT_FALSE(fs::exists(folder / "SysData/BIG1000_Vote/big1000_vote_1524.xml"));

    site.Stop();
    // With the server stopped, an unstored draw fails as a download failure, while draw 1521 still
    // succeeds from its stored file.
    auto dead = Cli("fetch schedule 1522");
    EXPECT_EQ(dead.status, 1);
    EXPECT_EQ(dead.out, "");
    EXPECT_NE(dead.err.find("インターネットよりダウンロードに失敗しました。"), std::string::npos) << dead.err;
    // A stored file is served without the site.
    EXPECT_EQ(Cli("fetch schedule 1521").status, 0);
}

// What a user at a shell meets: a program folder named relative to the working directory,
// a stored schedule that is empty, a temporary left by a killed save, a site answering
// with error pages, and a folder the files cannot be written to.
TEST_F(CliSiteTest, FetchWithARelativeFolderDamagedFilesAndErrorPages) {
    const demo::DemoSite demo(Date::FromYmdHns(2025, 3, 12, 12, 0, 0));
    LocalServer site;
    ServeDemoSite(site, demo);
    site.Get("/error500", [](const HttpRequest&, HttpResponse& res) {
        res.status = 500;
        res.Content("<html><body>システムエラー</body></html>", "text/html");
    });
    site.Get("/notfound", [&demo](const HttpRequest&, HttpResponse& res) {
        res.status = 404;
        res.Content(demo.ResultPage(1521), "text/html");
    });
    site.Start();
    // The copied SysData gives pf the same starting files as the fixture folder. fetch runs from
    // the fixture folder with the relative name pf.
    const fs::path pf = folder / "pf";
    fs::create_directories(pf / "SysData");
    for (const auto& e : fs::directory_iterator(folder / "SysData")) fs::copy(e.path(), pf / "SysData" / e.path().filename());
    auto settings = [&](const std::string& resultUrl) {
        WriteSjisLines(pf / "SysData/bigSettings.ini",
                       {"Version = 1",
                        "bigOfficialScheduleUrl = " + site.Base() + demo::SchedulePath + "?popupDispDiv=0&holdCntId=",
                        "bigOfficialResultUrl = " + resultUrl, "totoOfficialVoteUrl = " + site.Base() + demo::VotePath + "?holdCntId="});
    };
    settings(site.Base() + demo::ResultPath + "?holdCntId=");
    auto fetch = [&](const std::string& args) {
        return RunCommand(InFolder(folder.Path(), ShellQuote(KUJIMATE_CLI_EXE) + " --program-folder pf fetch " + args));
    };
    const fs::path schedule = pf / "SysData" / "BIG1000_Schedule" / "big1000_schedule_1521.xml";
    // An empty stored file and a leftover temporary file must not stop the fetch. Afterwards the
    // file holds draw 1521 and the folder has exactly one entry, so the temporary file is gone.
    WriteBytes(schedule, "");
    WriteBytes(schedule.string() + ".tmp.Xy12Z9", std::string(4096, 'x'));

    auto r = fetch("schedule 1521");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, schedule.string() + "\n");
    EXPECT_NE(ReadBytes(schedule).find(Utf8ToCp932("<開催回>1521</開催回>")), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(schedule.parent_path()), fs::directory_iterator()), 1);
    r = fetch("vote 1521");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(pf / "SysData/BIG1000_Vote/big1000_vote_1521.xml"));

    // Error statuses are download failures, whatever the page says.
    for (const char* path : {"/error500?x=", "/notfound?x="}) {
        settings(site.Url(path));
        r = fetch("result 1521");
        EXPECT_EQ(r.status, 1) << path;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("インターネットよりダウンロードに失敗しました。"), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(pf / "SysData/BIG1000_Result")) << path;
    }

    // A store that fails is a failure, with the store's own message.
    settings(site.Base() + demo::ResultPath + "?holdCntId=");
    {
        // The fetch runs while the blocking object is alive, and its result is checked after the
        // scope ends.
        const BlockedSave blocked(pf / "SysData/BIG1000_Result/big1000_result_1521.xml");
        r = fetch("result 1521");
    }
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("ファイルの保存に失敗しました。"), std::string::npos) << r.err;
    // A failed save must not also print the not-final note.
    EXPECT_EQ(r.err.find("not final"), std::string::npos) << r.err;
    // No pf/pf folder means the relative folder was resolved once, against the working directory.
    EXPECT_FALSE(fs::exists(folder / "pf/pf"));
}

}  // namespace

// The Home tab's download buttons against the demo operator site, as a user presses them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "AccessibleTree.h"
#include "DemoSite.h"
#include "common/DemoSiteServer.h"
#include "Screen.h"
#include "common/TestSupport.h"
#include "shell/gui/Startup.h"
#include "shell/gui/frmMain.h"
#include "site/basBigSettings.h"
#include "support/Clock.h"
#include "support/Encoding.h"

using namespace kujimate;
using namespace kujimate::test;
namespace fs = std::filesystem;

// The fixture serves the demo site from a local server, points the program's settings at it, and
// opens the main window on draw 1523.
class DemoDownloadTest : public ProgramFolderTest {
protected:
    // The clock is installed first, and the server is started before Base() is read for its
    // address, so the ini files written here hold the live address before StartMain opens the
    // window.
    void SetUp() override {
        services.Install({.clock = &clock});
        ServeDemoSite(site, demo);
        site.Start();
        const std::string base = site.Base();
        // Each of the three official URLs points at one of the demo paths on the local server and
        // ends with an empty holdCntId= parameter.
        WriteSjisLines(folder / "SysData/bigSettings.ini",
                       {"Version = 1", "bigOfficialScheduleUrl = " + base + demo::SchedulePath + "?popupDispDiv=0&holdCntId=",
                        "bigOfficialResultUrl = " + base + demo::ResultPath + "?holdCntId=",
                        "totoOfficialVoteUrl = " + base + demo::VotePath + "?holdCntId="});
        // Kaisaikai = 1523 sets the draw that the first test's tooltips, status text and file
        // names all expect.
        WriteSjisLines(folder / "SysData/KUJIMATE.ini", {"Kaisaikai = 1523", "DownloadMessage = 1"});
        w = StartMain();
        ASSERT_NE(w, nullptr);
        screen.emplace(w.get());
    }
    // All three buttons share the same caption, so each is found by its kind's label together with
    // that caption.
    QWidget* Download(const char* caption) { return screen->Widget(QString::fromUtf8(caption), "オフィシャルサイトよりダウンロード"); }
    bool DownloadEnabled(const char* caption) { return screen->Enabled(QString::fromUtf8(caption), "オフィシャルサイトよりダウンロード"); }
    QLineEdit* Entry() { return qobject_cast<QLineEdit*>(screen->Widget("開催回")); }
    // Pressing toggles the box, so it is pressed only when its state differs; Ask(false) twice
    // leaves it unchecked.
    void Ask(bool ask) {
        if (screen->Checked("ダウンロード時に確認") != ask) screen->Press("ダウンロード時に確認");
    }
    // w is null here if the ASSERT in SetUp failed, so it is checked before close.
    void TearDown() override {
        if (w) w->close();
    }
    // Members are built in declaration order, so clock must stay above demo, which is built from
    // clock.now.
    FixedClock clock{Date::FromYmdHns(2025, 3, 12, 12, 0, 0)};
    demo::DemoSite demo{clock.now};
    LocalServer site;
    std::unique_ptr<frmMain> w;
    std::optional<Screen> screen;
};
const char* const Kinds[] = {"開催情報", "投票状況", "くじ結果"};

TEST_F(DemoDownloadTest, TheThreeButtonsFetchStoreAndDisableThemselves) {
    EXPECT_FALSE(screen->Shown("販売開始日："));
    // One yes for each of the three confirmation questions, one per button.
    rec.answers = {true, true, true};
    const char* kinds[] = {"開催情報", "投票状況", "くじ結果"};
    const char* tips[] = {"第1523回の開催情報（対象の11試合と販売日程）をオフィシャルサイトからダウンロードします",
                          "第1523回の投票状況（totoの投票率。推定金額に使います）をオフィシャルサイトからダウンロードします",
                          "第1523回のくじ結果（試合結果と等級ごとの当せん金）をオフィシャルサイトからダウンロードします"};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* button = Shown(w.get(), QAccessible::Button, QString::fromUtf8(kinds[i]));
        EXPECT_EQ(Description(button), QString::fromUtf8(tips[i]));
        QTest::mouseClick(Download(kinds[i]), Qt::LeftButton);
        // Said in the status bar, with no box to close.
        EXPECT_NE(Shown(w.get(), QAccessible::StaticText, QStringLiteral("第1523回 %1をダウンロードしました").arg(kinds[i])),
                  nullptr);
        // After a download, the tooltip changes from describing the download to saying the data is
        // stored.
        EXPECT_EQ(Description(button), QStringLiteral("第1523回の%1は保存済みです").arg(kinds[i]));
    }
    for (const char* f : {"BIG1000_Schedule/big1000_schedule_1523.xml", "BIG1000_Vote/big1000_vote_1523.xml",
                          "BIG1000_Result/big1000_result_1523.xml"})
        EXPECT_TRUE(fs::exists(folder / "SysData" / f)) << f;
    for (const char* kind : Kinds) EXPECT_FALSE(DownloadEnabled(kind)) << kind;
    auto m = rec.Messages();
    // Success goes to the status bar, so only the three confirmation questions are recorded.
    ASSERT_EQ(m.size(), 3u);  // the three questions, nothing else
    EXPECT_EQ(m[1].text, "インターネットより 投票状況 をダウンロードします。よろしいですか？");
    EXPECT_TRUE(screen->Shown("販売開始日："));
    EXPECT_EQ(screen->Beside("販売開始日：", -1), "販売終了");
    // The stored figures are final: the day with its mark, not the time.
    EXPECT_EQ(w->StatusText(), " 第 1523 回 　使用投票率：2025/03/08 (最終)");
    EXPECT_EQ(w->Draw().Result().DrawNo, 1523);
}

TEST_F(DemoDownloadTest, AnUnknownDrawIsReportedAsNotPublished) {
    // Draw 1600 is used on the assumption that the demo site has nothing for it.
    Entry()->setText("1600");
    // With the question off, the not-published notice is the only message.
    Ask(false);
    QTest::mouseClick(Download("開催情報"), Qt::LeftButton);
    auto m = rec.Messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].text, "第1600回 開催情報は発表されていません。");
    EXPECT_EQ(FindAccessible(w.get(), [](QAccessibleInterface* a) {
                  return a->text(QAccessible::Name).endsWith(QStringLiteral("をダウンロードしました"));
              }),
              nullptr);
    EXPECT_EQ(m[0].caption, " 開催情報");
    EXPECT_TRUE(DownloadEnabled("開催情報"));
    // The vote needs the schedule first.
    rec.Clear();
    QTest::mouseClick(Download("投票状況"), Qt::LeftButton);
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(rec.Messages()[0].text, "開催情報を先にダウンロードして下さい。");
}

// A damaged stored file shows its fault when the draw is loaded, and leaves the button free
// to download a good one over it.
TEST_F(DemoDownloadTest, ADamagedFileIsShownOnceAndReplacedByTheDownload) {
    const fs::path file = folder / "SysData/BIG1000_Schedule/big1000_schedule_1522.xml";
    // A schedule for 1522 cut off mid-element, encoded as CP932, so that it fails to load.
    WriteBytes(file, Utf8ToCp932("<BIG1000>\r\n<開催>\r\n<開催回>1522</開催回>\r\n<指定試合>\r\n<番号>1"));
    Ask(false);
    // Changing the draw loads the stored file, which raises the error before any click.
    Entry()->setText("1522");
    auto m = rec.Messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].text, "XMLデータが異常です。");
    EXPECT_EQ(m[0].caption, "KUJIMATE / clsXmlSchedule / XmlLoad");
    ASSERT_TRUE(DownloadEnabled("開催情報"));
    QTest::mouseClick(Download("開催情報"), Qt::LeftButton);
    // Still one message: the download adds none, since the question is off.
    EXPECT_EQ(rec.Messages().size(), 1u);
    EXPECT_FALSE(DownloadEnabled("開催情報"));
    EXPECT_TRUE(screen->Shown("販売開始日："));
    // The closing tag shows the truncated file was overwritten by a complete download.
    EXPECT_NE(ReadBytes(file).find(Utf8ToCp932("</BIG1000>")), std::string::npos);
}

/*
 * Exercises the overseas team name buttons of the open main window: the user button, whose dialog
 * appends an entry to TeamName3.dat, and the download button, which fetches TeamName2.dat from a
 * local server. The fixture's folder and reporter come from ProgramFolderTest. SetUp opens the
 * window, and TearDown closes it and clears KUJIMATE_MAKER_SITE so that no later test reaches a
 * server that has stopped.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "common/LocalServer.h"
#include "Screen.h"
#include "common/TestSupport.h"
#include "refdata/clsTotoData.h"
#include "refdata/gui/frmTeamName.h"
#include "shell/gui/Startup.h"
#include "shell/gui/frmMain.h"
#include "support/Encoding.h"

using namespace kujimate;
using namespace kujimate::test;

class TeamNameGuiTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        w = StartMain();
        ASSERT_NE(w, nullptr);
    }
    void TearDown() override {
        if (w) w->close();
        SetEnvironment("KUJIMATE_MAKER_SITE", nullptr);
    }
    std::unique_ptr<frmMain> w;
};

TEST_F(TeamNameGuiTest, TheUserButtonOffersTheMissingNameAndAddsIt) {
    LastMissingTeamName = "ウルヴァーハンプトン";
    bool shown = false;
    // The callback runs once the dialog's modal loop has started, so the checks and clicks below
    // happen while the mouse click that opened the dialog is still waiting in that loop.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<frmTeamName*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        shown = true;
        EXPECT_EQ(d->windowTitle(), "チーム名（ユーザー定義）");
        EXPECT_EQ(d->txtMeisho()->text(), "ウルヴァーハンプトン");
        EXPECT_EQ(d->txtRyakusho()->text(), "ｳﾙｳﾞｧｰﾊﾝﾌﾟﾄﾝ");  // narrowed, still too long
        d->cmdAdd()->click();
        EXPECT_TRUE(d->isVisible());  // refused: the dialog stays
        d->txtRyakusho()->setText("ｳﾙﾌﾞｽ");
        d->cmdAdd()->click();
    });
    QTest::mouseClick(Screen(w.get()).Widget("海外チーム名", "ユーザー定義"), Qt::LeftButton);
    EXPECT_TRUE(shown);
    // The short name is padded to six characters and then followed by " = ", so the five
    // characters of ｳﾙﾌﾞｽ get two spaces before the equals sign.
    EXPECT_EQ(ReadBytes(folder / "SysData/TeamName3.dat"),
              ";Kasumiworks TeamName User Data File (TeamName3.dat)\r\n" +
                  Utf8ToCp932("ｳﾙﾌﾞｽ  = ウルヴァーハンプトン") + "\r\n");
    EXPECT_EQ(LastMissingTeamName, "");
}

TEST_F(TeamNameGuiTest, TheMakerButtonUpdatesTheOverseasNames) {
    const std::string names = Utf8ToCp932("Version = 9\r\nRevision = 01\r\nｳﾙﾌﾞｽ = ウルヴァーハンプトン\r\n[End]\r\n");
    LocalServer server;
    server.Get("/download/2021/version.dat", [](const HttpRequest&, HttpResponse& res) {
        res.Content("TeamName2.dat = 9.01\r\n[VersionEnd]\r\n", "text/plain");
    });
    server.Get("/download/2021/TeamName2.dat", [&](const HttpRequest&, HttpResponse& res) { res.Content(names, "text/plain"); });
    server.Start();
    SetEnvironment("KUJIMATE_MAKER_SITE", server.Base().c_str());
    Screen screen(w.get());
    // Pressing unticks the question box, so the download below runs without asking first.
    screen.Press("ダウンロード時に確認");
    ASSERT_FALSE(screen.Checked("ダウンロード時に確認"));
    w->SetBusy(true);
    QTest::mouseClick(screen.Widget("海外チーム名", "Kasumiworksよりダウンロード"), Qt::LeftButton);  // busy: nothing
    EXPECT_TRUE(rec.Messages().empty());
    w->SetBusy(false);
    w->Commands().Trigger("mnuTool_TeamNameDownload");
    ASSERT_FALSE(rec.Messages().empty());
    EXPECT_EQ(rec.Messages().back().text, "海外チーム名を最新版に更新しました。");
    EXPECT_EQ(ReadBytes(folder / "SysData/TeamName2.dat"), names);
    // The downloaded entry takes effect at once: a fresh lookup for draw 900 finds its short name.
    EXPECT_EQ(clsTotoData().GetShortTeamName("ウルヴァーハンプトン", 900), "ｳﾙﾌﾞｽ");
}

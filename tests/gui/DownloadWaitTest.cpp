// The Home tab's downloads from a stalling and a flooding server: the window goes on painting
// while it waits, the command still waits for its download with the window busy, the progress
// window shows every line, and the size cap ends a flood as fast as in the companion.
#include <gtest/gtest.h>

#include <QEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>

#include "Screen.h"
#include "common/LocalServer.h"
#include "common/TestSupport.h"
#include "shell/gui/GuiServices.h"
#include "shell/gui/Startup.h"
#include "shell/gui/frmMain.h"
#include "site/gui/frmWinInet.h"

using namespace kujimate;
using namespace kujimate::test;
using namespace std::chrono;

namespace {

constexpr int StallMs = 2500;
const char* const DownloadFailed = "インターネットよりダウンロードに失敗しました。";

// Counts the paint events a widget gets.
class PaintCount : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

class DownloadWaitTest : public ServicesFixture<GuiServices> {
protected:
    void SetUp() override {
        services.Install({.winInetLog = &downloads});
        // Nothing comes for a while, then the connection ends.
        site.GetStream("/stall", [](const HttpRequest&, HttpStream& s) { s.Wait(StallMs); });
        // 100 MB without a length.
        site.GetStream("/flood", [](const HttpRequest&, HttpStream& s) {
            if (!s.Head(200, "Content-Type: text/html\r\nTransfer-Encoding: chunked\r\n")) return;
            const std::string block = "10000\r\n" + std::string(1 << 16, 'a') + "\r\n";
            for (size_t sent = 0; sent < (size_t{100} << 20) && !s.Stopping(); sent += 1 << 16)
                if (!s.Send(block)) return;
            s.Send("0\r\n\r\n");
        });
        site.Start();
        WriteSjisLines(folder / "SysData/bigSettings.ini",
                       {"Version = 1", "bigOfficialScheduleUrl = " + site.Url("/stall?holdCntId="),
                        "bigOfficialResultUrl = " + site.Url("/flood?holdCntId="),
                        "totoOfficialVoteUrl = " + site.Url("/stall?holdCntId=")});
        WriteSjisLines(folder / "SysData/KUJIMATE.ini", {"Kaisaikai = 1521", "DownloadMessage = 0"});
        w = StartMain();
        ASSERT_NE(w, nullptr);
    }
    void TearDown() override {
        if (w) w->close();
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (int i = 0; i < downloads.lstMsg()->count(); ++i) out.push_back(downloads.lstMsg()->item(i)->text().toStdString());
        return out;
    }
    frmWinInet downloads;
    LocalServer site;
    std::unique_ptr<frmMain> w;
};

}  // namespace

TEST_F(DownloadWaitTest, TheWindowPaintsWhileAStalledDownloadWaits) {
    PaintCount painted;
    w->installEventFilter(&painted);
    int ticks = 0, busyTicks = 0, paintsWhileBusy = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        if (!w->Busy()) return;
        ++busyTicks;
        paintsWhileBusy = painted.paints;
        w->update();  // a repaint asked for while the download waits
    });
    timer.start(100);
    const auto start = steady_clock::now();
    QTest::mouseClick(Screen(w.get()).Widget("開催情報", "オフィシャルサイトよりダウンロード"), Qt::LeftButton);
    const auto waited = steady_clock::now() - start;
    timer.stop();
    // The command waited for its download, busy all along, and the window went on.
    EXPECT_GE(waited, milliseconds(StallMs - 200));
    EXPECT_FALSE(w->Busy());
    EXPECT_GE(busyTicks, StallMs / 100 - 5);
    EXPECT_GT(paintsWhileBusy, 0);
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(rec.Messages()[0].text, DownloadFailed);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], " [コネクション開始]");
    EXPECT_EQ(lines[2].rfind(" " + site.Url("/stall?holdCntId=1521"), 0), 0u);
    EXPECT_FALSE(downloads.isVisible());
}

TEST_F(DownloadWaitTest, AFloodEndsAtTheSizeCapAsInTheCompanion) {
    const auto start = steady_clock::now();
    QTest::mouseClick(Screen(w.get()).Widget("くじ結果", "オフィシャルサイトよりダウンロード"), Qt::LeftButton);
    EXPECT_LT(steady_clock::now() - start, seconds(15));
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(rec.Messages()[0].text, DownloadFailed);
    const auto lines = Lines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[lines.size() - 2].rfind(" 受信中 ....", 0), 0u);
    EXPECT_EQ(lines.back(), " [コネクション終了]");
}

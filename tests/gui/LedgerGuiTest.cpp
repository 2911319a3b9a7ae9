// The window "収支履歴" opened from the Tools menu, read through the accessibility interface,
// its results download against the demo operator site.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <functional>

#include "AccessibleTree.h"
#include "DemoSite.h"
#include "common/DemoSiteServer.h"
#include "Screen.h"
#include "common/TestSupport.h"
#include "drawdata/clsXmlResult.h"
#include "ledger/gui/LedgerChart.h"
#include "ledger/clsTLedger.h"
#include "ledger/gui/frmLedger.h"
#include "shell/gui/Startup.h"
#include "shell/gui/GuiServices.h"
#include "shell/gui/clsCommonDialog.h"
#include "shell/gui/frmMain.h"
#include "singles/clsTFileCSV.h"
#include "singles/clsTNumber.h"
#include "site/basBigSettings.h"
#include "support/Clock.h"
#include "support/FileAccess.h"
#include "support/NumberText.h"

using namespace kujimate;
using namespace kujimate::test;
namespace fs = std::filesystem;

namespace {

// Before each test, the fixture starts the demo site and points the official URLs at it. It saves
// 1523 as the draw, writes 4000-line lists for 1521, 1522 and 1524 and an unreadable list for
// 1523, then starts the main window.
class LedgerGuiTest : public ServicesFixture<GuiServices> {
protected:
    void SetUp() override {
        // The fixed clock is installed before anything starts, so the window and the demo site
        // agree on the time.
        services.Install({.clock = &clock});
        // The demo's pages are registered before Start, and the base URL is only read after Start.
        ServeDemoSite(site, demo);
        site.Start();
        const std::string base = site.Base();
        // Each URL ends in an empty holdCntId parameter and points at the local server, so
        // downloads never leave the test.
        WriteSjisLines(folder / "SysData/bigSettings.ini",
                       {"Version = 1", "bigOfficialScheduleUrl = " + base + demo::SchedulePath + "?popupDispDiv=0&holdCntId=",
                        "bigOfficialResultUrl = " + base + demo::ResultPath + "?holdCntId=",
                        "totoOfficialVoteUrl = " + base + demo::VotePath + "?holdCntId="});
        WriteSjisLines(folder / "SysData/KUJIMATE.ini", {"Kaisaikai = 1523", "DownloadMessage = 1"});
        fs::create_directories(user);
        // 1523 is left out here; it gets a broken file below. At the default price a 4000-line
        // list costs 800,000, so the three lists make the 2,400,000 total.
        for (int32_t draw : {1521, 1522, 1524}) {
            std::vector<int32_t> list;
            // The values are fixed per draw by adding draw, and each stays below 177147. They are
            // kept in lists so Winnings can score them later.
            for (int32_t i = 0; i < 4000; ++i) list.push_back((i * 7919 + draw) % 177147);
            lists[draw] = list;
            // GetCsvFileName gives the name under which the ledger finds the file as that draw's
            // list.
            ASSERT_TRUE(clsTFileCSV().CsvSave((user / clsTFileCSV::GetCsvFileName(draw, "")).string(), 4000, list));
        }
        // The last field is not a number, so this row reads as 読込エラー with 0 lines and 0 cost.
        WriteBytes(user / "KMATE-1523.csv", "1,1,1,1,1,1,1,1,1,1,zz\r\n");
        // The window starts after the files exist.
        w = StartMain();
        ASSERT_NE(w, nullptr);
    }
    void TearDown() override {
        // Closing the window keeps it from lasting into the next test.
        if (w) w->close();
    }

    // Opens the window from the Tools menu and runs body once its table is read.
    void WithLedger(const std::function<void(frmLedger&)>& body) {
        // Triggering the menu item opens a modal window and blocks. The zero-delay timer runs
        // inside that window's event loop, waits up to 500 × 10 ms = 5 s for rows, runs body and
        // closes the window so Trigger returns.
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<frmLedger*>(QApplication::activeModalWidget());
            if (d) {
                for (int i = 0; i < 500 && d->Table()->rowCount() == 0; ++i) QTest::qWait(10);
                body(*d);
                ran = true;
                d->close();
            }
        });
        EXPECT_EQ(w->Commands().Action("mnuTool_Ledger")->text(), QStringLiteral("収支履歴(&L)..."));
        w->Commands().Trigger("mnuTool_Ledger");
        // If no modal frmLedger was found, body never ran and this fails.
        EXPECT_TRUE(ran);
    }

    // A row of the table as assistive technology reads it.
    static QStringList Row(frmLedger& d, int row) {
        // The cells are read through the accessibility interface rather than the table items, so
        // the test checks what a screen reader gets. Without a table interface it returns an empty
        // list, so comparisons fail instead of crashing.
        QAccessibleInterface* t = QAccessible::queryAccessibleInterface(d.Table());
        QStringList cells;
        if (!t || !t->tableInterface()) return cells;
        for (int c = 0; c < t->tableInterface()->columnCount(); ++c)
            cells << t->tableInterface()->cellAt(row, c)->text(QAccessible::Name);
        return cells;
    }

    // Winnings of a list by the stored result, judged here.
    int64_t Winnings(int32_t draw) {
        clsXmlResult x;
        // GetFileName(draw, "") names the result file that the download stored in the default
        // folder.
        EXPECT_TRUE(x.XmlLoad(x.GetFileName(draw, "")));
        const ResultRecord r = x.GetRecord();
        int64_t sum = 0;
        for (int32_t s : lists[draw]) {
            uint8_t d[SingleGames];
            UnpackSingle(s, d);
            int hits = 0;
            // An outcome of 3 counts as a hit whatever the mark. Only games 1 to 11 are compared,
            // each against mark g-1.
            for (int g = 1; g <= 11; ++g) hits += r.Games[g].Outcome == 3 || r.Games[g].Outcome == d[g - 1];
            // 12 - hits is the prize grade. For example, 11 hits gives Prize[1] and 8 hits gives
            // Prize[4], while 7 or fewer hits win nothing. Raw divided by Currency::Scale gives
            // whole yen.
            if (12 - hits <= 4) sum += r.Prize[12 - hits].Raw / Currency::Scale;
        }
        return sum;
    }

    // demo is constructed from clock.now, so the clock must be declared first. Members are built
    // in declaration order.
    FixedClock clock{Date::FromYmdHns(2025, 3, 12, 12, 0, 0)};
    demo::DemoSite demo{clock.now};
    LocalServer site;
    std::unique_ptr<frmMain> w;
    fs::path user = folder / "UserData" / "KUJIMATE";
    std::map<int32_t, std::vector<int32_t>> lists;
};

}  // namespace

TEST_F(LedgerGuiTest, DownloadsEveryMissingResultAfterOneQuestion) {
    Screen screen(w.get());
    qobject_cast<QLineEdit*>(screen.Widget("開催回"))->setText(QStringLiteral("1521"));
    // Before the download, no result is loaded for 1521.
    EXPECT_EQ(w->Draw().Result().DrawNo, 0);
    w->Commands().Trigger("mnuView_Menu", 2);
    // Without a result, the Check tab's next-result button is disabled.
    EXPECT_FALSE(screen.Enabled("次の結果を表示"));
    WithLedger([&](frmLedger& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("収支履歴"));
        ASSERT_EQ(d.Table()->rowCount(), 5);
        // Columns run from draw number, sale end, file count, lines and cost to winnings (9),
        // balance (10) and status (11).
        EXPECT_EQ(Row(d, 0), (QStringList{"1521", "", "1", "4,000", "800,000", "", "", "", "", "", "", "結果未取得"}));
        EXPECT_EQ(Row(d, 2), (QStringList{"1523", "", "1", "0", "0", "", "", "", "", "", "", "読込エラー"}));
        // Four draw rows are followed by the total row.
        EXPECT_EQ(Row(d, 4)[0], "合計");
        // The bad file adds 0, so the total is 3 × 800,000.
        EXPECT_EQ(Row(d, 4)[4], "2,400,000");
        EXPECT_TRUE(rec.Messages().empty());  // the bad file shows no box

        rec.answers = {true};
        QTest::mouseClick(d.DownloadButton(), Qt::LeftButton);
        const auto m = rec.Messages();
        // 1521 and 1522 download without any message. 1524 is not yet published at the fixed time,
        // so the only messages are the one question and that notice.
        ASSERT_EQ(m.size(), 2u);
        EXPECT_EQ(m[0].kind, RecordingReporter::Kind::Question);
        EXPECT_EQ(m[0].text, "インターネットより くじ結果 をダウンロードします。よろしいですか？");
        EXPECT_EQ(m[1].text, "第1524回 くじ結果は発表されていません。");
        EXPECT_EQ(m[1].caption, " くじ結果");
        for (int32_t draw : {1521, 1522})
            EXPECT_TRUE(fs::exists(folder / ("SysData/BIG1000_Result/big1000_result_" + std::to_string(draw) + ".xml")));

        // Winnings are recomputed here, apart from the window, from the stored results.
        const int64_t won1521 = Winnings(1521), won1522 = Winnings(1522);
        // A sum above zero keeps the comparisons below from passing on zeros alone.
        EXPECT_GT(won1521 + won1522, 0);
        const QStringList r1521 = Row(d, 0), total = Row(d, 4);
        EXPECT_EQ(r1521[11], "確定");
        EXPECT_EQ(r1521[9], QString::fromStdString(FormatNumber(won1521, "#,##0")));
        EXPECT_EQ(r1521[10], QString::fromStdString(FormatNumber(won1521 - 800000, "#,##0")));
        EXPECT_EQ(Row(d, 1)[11], "確定");
        EXPECT_EQ(Row(d, 3)[11], "結果未取得");
        EXPECT_EQ(total[9], QString::fromStdString(FormatNumber(won1521 + won1522, "#,##0")));
        // The total cost includes 1524, even though it has no result.
        EXPECT_EQ(total[10], QString::fromStdString(FormatNumber(won1521 + won1522 - 2400000, "#,##0")));
        // Only 1524 is left to fetch.
        EXPECT_TRUE(d.DownloadButton()->isEnabled());

        // The chart: a bar pair and a balance point per draw with a list that loaded.
        const auto& pts = d.Chart()->Points();
        // There is no point for 1523, because its list did not load.
        ASSERT_EQ(pts.size(), 3u);
        EXPECT_EQ(pts[0].DrawNo, 1521);
        EXPECT_EQ(pts[2].DrawNo, 1524);
        EXPECT_EQ(pts[0].Cost, 800000);
        EXPECT_EQ(pts[0].Winnings, won1521);
        // Balance is cumulative. After 1522 it is both draws' winnings less 2 × 800,000.
        EXPECT_EQ(pts[1].Balance, won1521 + won1522 - 1600000);
        EXPECT_EQ(pts[2].Winnings, 0);
        // 1524 adds its cost with no winnings.
        EXPECT_EQ(pts[2].Balance, won1521 + won1522 - 2400000);
        // The chart's accessible description is the text a screen reader speaks for it.
        const QString spoken = QAccessible::queryAccessibleInterface(d.Chart())->text(QAccessible::Description);
        EXPECT_TRUE(spoken.startsWith(QStringLiteral("第1521回 購入金額 800,000円 当せん金 "))) << spoken.toStdString();
    });
    // The main window shows the result fetched for its draw; the shown Check tab follows it.
    EXPECT_EQ(w->Draw().Result().DrawNo, 1521);
    // The button becomes enabled once the result of the main window's draw is loaded.
    EXPECT_TRUE(screen.Enabled("次の結果を表示"));
}

TEST_F(LedgerGuiTest, PriceAndCsvSave) {
    const fs::path out = folder / "saved";
    // The save dialog is answered with a path that has no extension. The file is then read as
    // saved.csv, so the window adds ".csv".
    services.InstallDialogScript([&](const clsCommonDialog::Request& r) {
        EXPECT_TRUE(r.save);
        EXPECT_EQ(r.defaultName, QStringLiteral("収支履歴.csv"));
        return QString::fromStdString(out.string());
    });
    WithLedger([&](frmLedger& d) {
        // At 300 per line, 4000 lines cost 1,200,000, and three lists cost 3,600,000.
        d.Price()->setValue(300);
        EXPECT_EQ(Row(d, 0)[4], "1,200,000");
        EXPECT_EQ(Row(d, 4)[4], "3,600,000");
        QTest::mouseClick(d.CsvButton(), Qt::LeftButton);
    });
    const std::string csv = ReadBytes(folder / "saved.csv");
    // The CSV begins with a UTF-8 byte order mark.
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBF開催回,販売終了日,ファイル数,口数,購入金額,", 0), 0u) << csv;
    // The CSV holds plain numbers without separators and uses CRLF line ends.
    EXPECT_NE(csv.find("\r\n1521,,1,4000,1200000,,,,,,,結果未取得\r\n"), std::string::npos) << csv;
    // The price stays for the next time.
    WithLedger([&](frmLedger& d) { EXPECT_EQ(d.Price()->value(), 300); });
}

// The ledger of another folder, kept for the next time, and a row that opens its draw's
// newest list in the main window after the save question.
TEST_F(LedgerGuiTest, AnotherFolderIsKeptAndARowOpensItsNewestList) {
    // The folder has a non-ASCII name, so paths are tested beyond ASCII.
    const fs::path other = folder / FsPath("シーズン2026");
    fs::create_directories(other);
    // There are two files for 1530 (3 + 5 lines, so the row shows 2 files and 8 lines) and one for
    // 1531.
    ASSERT_TRUE(clsTFileCSV().CsvSave(PathText(other / "KMATE-1530.csv"), 3, {1, 2, 3}));
    ASSERT_TRUE(clsTFileCSV().CsvSave(PathText(other / "X1530.csv"), 5, {1, 2, 3, 4, 5}));
    ASSERT_TRUE(clsTFileCSV().CsvSave(PathText(other / "KMATE-1531.csv"), 2, {7, 8}));
    const auto now = fs::file_time_type::clock::now();
    // The modification times make X1530.csv the newest list of 1530, so its row opens that file.
    fs::last_write_time(other / "KMATE-1530.csv", now - std::chrono::hours(2));
    fs::last_write_time(other / "X1530.csv", now - std::chrono::hours(1));
    // chosen is captured by reference, so assigning it later changes the dialog's answer.
    QString chosen = QString::fromStdString(PathText(other));
    services.InstallDialogScript([&](const clsCommonDialog::Request& r) {
        EXPECT_TRUE(r.folder);
        return chosen;
    });
    auto shows = [](frmLedger& d, const fs::path& p, const QString& more = {}) {
        // The path is shown with the platform's separators, and more is a suffix such as a
        // not-found note.
        return Named(&d, QAccessible::StaticText, QDir::toNativeSeparators(QString::fromStdString(PathText(p))) + more) !=
               nullptr;
    };
    // A double click as the platform gives it: press, release, press, double click, release.
    auto dblClick = [](frmLedger& d, int row) {
        QWidget* v = d.Table()->viewport();
        const QPoint at = d.Table()->visualItemRect(d.Table()->item(row, 0)).center();
        // The click, press, double-click event and release follow each other as the platform
        // delivers them.
        QTest::mouseClick(v, Qt::LeftButton, {}, at);
        QTest::mousePress(v, Qt::LeftButton, {}, at);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, at, v->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v, &dbl);
        QTest::mouseRelease(v, Qt::LeftButton, {}, at);
    };

    // A changed list in the window.
    w->Commands().Trigger("mnuView_Menu", 1);
    // The added single makes the list changed, so opening a row asks to save.
    w->Commands().Trigger("mnuEdit_SingleAdd");
    ASSERT_EQ(w->Document().Singles().size(), 1u);
    WithLedger([&](frmLedger& d) {
        EXPECT_TRUE(shows(d, user));
        EXPECT_EQ(Description(Named(&d, QAccessible::Button, QStringLiteral("フォルダを選択..."))),
                  QStringLiteral("シングルファイルを読むフォルダを選びます（次回も使います）"));
        QTest::mouseClick(d.FolderButton(), Qt::LeftButton);
        EXPECT_TRUE(shows(d, other));
        // The rows are 1530, 1531 and the total row.
        ASSERT_EQ(d.Table()->rowCount(), 3);
        EXPECT_EQ(Row(d, 0).mid(0, 4), (QStringList{"1530", "", "2", "8"}));
        EXPECT_EQ(Row(d, 1)[0], "1531");
        // The chosen folder is saved as soon as it is picked.
        EXPECT_EQ(clsTLedger::LoadFolder(), PathText(other));

        // Cancel at the save question: the list stays and so does the window.
        rec.choices = {Answer::Cancel};
        // Cancel keeps both the list and the window.
        dblClick(d, 0);
        ASSERT_EQ(rec.Messages().size(), 1u);
        EXPECT_EQ(rec.Messages()[0].text, "シングルリストは変更されています。保存しますか？");
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(w->Document().Singles().size(), 1u);
        // Row 2 is the total row.
        dblClick(d, 2);  // the total row opens nothing
        EXPECT_TRUE(d.isVisible());
        // No: the newest list of the draw is opened and the window closes.
        rec.choices = {Answer::No};
        // No discards the change and opens the list.
        dblClick(d, 0);
        EXPECT_FALSE(d.isVisible());
    });
    // Both messages are the save question.
    EXPECT_EQ(rec.Messages().size(), 2u);
    EXPECT_EQ(FsPath(w->Document().CurrentFile()), other / "X1530.csv");
    EXPECT_EQ(w->Document().Singles().size(), 5u);
    EXPECT_EQ(w->Draw().Kaisaikai(), 1530);
    // Opening a list shows the Single tab (1).
    EXPECT_EQ(w->CurrentTab(), 1);

    // The folder is kept; Enter on a row opens it too (the list is unchanged: no question).
    rec.Clear();
    WithLedger([&](frmLedger& d) {
        EXPECT_TRUE(shows(d, other));
        d.Table()->setFocus();
        d.Table()->setCurrentCell(1, 0);
        QTest::keyClick(d.Table(), Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
    });
    // The list was just opened and is unchanged, so nothing is asked.
    EXPECT_TRUE(rec.Messages().empty());
    EXPECT_EQ(FsPath(w->Document().CurrentFile()), other / "KMATE-1531.csv");

    // A kept folder that is gone says so; the default again is kept as none.
    fs::remove_all(other);
    WithLedger([&](frmLedger& d) {
        // For a kept folder that no longer exists, the path gets the not-found suffix and the
        // table keeps only its total row.
        EXPECT_TRUE(shows(d, other, QStringLiteral("　（フォルダが見つかりません）")));
        EXPECT_EQ(d.Table()->rowCount(), 1);
        chosen = QString::fromStdString(PathText(user));
        QTest::mouseClick(d.FolderButton(), Qt::LeftButton);
        EXPECT_TRUE(shows(d, user));
        // Choosing the default folder again brings back its five rows.
        EXPECT_EQ(d.Table()->rowCount(), 5);
    });
    // When the default folder is chosen, the Folder key is dropped from the price file.
    EXPECT_EQ(ReadBytes(clsTLedger::PriceFile()).find("Folder"), std::string::npos);
    EXPECT_TRUE(rec.Messages().empty());
}

// NiceAxis must cover lo to hi with 0 on a tick. For example, -130650 to 60000 takes step 50000
// from -150000, and -150000 + 3 × 50000 = 0. 2400001 is just over 2,400,000, so the top rises to
// 2,500,000.
TEST(LedgerChartAxis, HoldsEveryValueWithZeroOnATick) {
    struct Case {
        double lo, hi, from, to, step;
    } cases[] = {
        {0, 0, 0, 1000, 200},                  // nothing to show
        {0, 48000, 0, 50000, 10000},
        {-130650, 60000, -150000, 100000, 50000},
        {0, 0.5, 0, 1000, 200},                // less than one yen apart: a default span
        {-5, 3, -6, 4, 2},
        {0, 2400001, 0, 2500000, 500000},
    };
    for (const Case& c : cases) {
        const LedgerChart::Axis a = LedgerChart::NiceAxis(c.lo, c.hi);
        // Streaming lo and hi names the failing case.
        EXPECT_EQ(a.From, c.from) << c.lo << " " << c.hi;
        EXPECT_EQ(a.To, c.to) << c.lo << " " << c.hi;
        EXPECT_EQ(a.Step, c.step) << c.lo << " " << c.hi;
    }
}

/*
 * Drives the main window through its command table, menus, keyboard and the accessible names that
 * Screen reads, and checks captions, enabled states, the status line, tab order and the layout on
 * a small screen. Each test goes through Start, which writes the saved draw number into
 * KUJIMATE.ini and only then starts the window. Some tests call StoreGolden before Start so the
 * window finds that data when it opens. SetUp installs the fixed clock first, so the sale
 * countdown is the same on every run. FakeSchedulePage takes the place of the schedule parser, and
 * Captions flattens a menu into a list that can be compared.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QGuiApplication>
#include <QTest>
#include <filesystem>

#include "Screen.h"
#include "common/TestSupport.h"
#include "drawdata/clsXmlSchedule.h"
#include "shell/gui/Startup.h"
#include "shell/gui/frmMain.h"
#include "support/Clock.h"

using namespace kujimate;
using namespace kujimate::test;
namespace fs = std::filesystem;

namespace {

// Every query reports success and nothing is fetched, so a schedule download yields whatever the
// test put in record.
class FakeSchedulePage : public SchedulePageParser {
public:
    ScheduleRecord record;
    // The draw number, the URL and the owner are ignored, and the call always succeeds.
    bool GetSchedule(int32_t, const std::string&, OwnerWindow) override { return true; }
    ScheduleRecord GetRecord() const override { return record; }
    // Returning false makes the schedule count as published, so the flow goes on to store the
    // record.
    bool Unpublished() const override { return false; }
    bool ProgressOpen() const override { return true; }
    // The progress setters ignore their value, and the getters stay fixed at true.
    void ProgressOpen(bool) override {}
    bool ProgressClose() const override { return true; }
    void ProgressClose(bool) override {}
};

// A separator becomes "-" and a hidden item becomes "(hidden)", so hidden items still hold their
// place and the expected lists keep the menu's real positions.
QStringList Captions(QMenu* m) {
    QStringList out;
    for (QAction* a : m->actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->isVisible() ? a->text() : QStringLiteral("(hidden)"));
    return out;
}

}  // namespace

class MainWindowTest : public ProgramFolderTest {
protected:
    // The clock has to be installed before Start, because the window reads the time while it
    // starts.
    void SetUp() override { services.Install({.clock = &clock}); }
    void TearDown() override {
        if (w) w->close();
    }
    void Start(int32_t draw) {
        // The file is rewritten with only the Kaisaikai key, so no setting from another test is
        // carried over.
        WriteSjisLines(folder / "SysData/KUJIMATE.ini", {"Kaisaikai = " + std::to_string(draw)});
        w = StartMain();
        ASSERT_NE(w, nullptr);
        // Screen is built after the window exists, because it looks up the window's widgets.
        screen.emplace(w.get());
    }
    void StoreGolden(const std::string& kind) { StoreDraw812(folder.Path(), kind); }
    void Trigger(const char* id, int index = -1) { w->Commands().Trigger(QString::fromUtf8(id), index); }
    QLineEdit* Entry() { return qobject_cast<QLineEdit*>(screen->Widget("開催回")); }
    // The button of an official download, in its frame.
    bool DownloadEnabled(const char* caption) { return screen->Enabled(QString::fromUtf8(caption), "オフィシャルサイトよりダウンロード"); }
    QString SaleStatus() { return screen->Beside("販売開始日：", -1); }
    // With the clock at 2024-03-14 12:00, draw 812's sale end of 2024-03-16 13:50 is 2 days 1 hour
    // 50 minutes away.
    FixedClock clock{Date::FromYmdHns(2024, 3, 14, 12, 0, 0)};
    std::unique_ptr<frmMain> w;
    std::optional<Screen> screen;
};

TEST_F(MainWindowTest, MenuBarHasEveryCommandWithItsCaption) {
    Start(1);
    QStringList bar;
    for (QAction* a : w->menuBar()->actions()) bar << a->text();
    EXPECT_EQ(bar, (QStringList{"ファイル(&F)", "編集(&E)", "表示(&V)", "ツール(&T)", "ヘルプ(&H)"}));
    auto menu = [&](int i) { return w->menuBar()->actions()[i]->menu(); };
    EXPECT_EQ(Captions(menu(0)), (QStringList{"新規作成(&N)", "開く(&O)...", "上書き保存(&S)", "名前を付けて保存(&A)...", "-", "最近使ったファイル(&R)", "-", "終了(&X)"}));
    EXPECT_EQ(menu(1)->actions()[0]->text(), "元に戻す(&U)");
    EXPECT_EQ(menu(1)->actions()[1]->text(), "やり直し(&R)");
    EXPECT_TRUE(menu(1)->actions()[2]->isSeparator());
    QMenu* sort = menu(1)->actions()[3]->menu();
    ASSERT_NE(sort, nullptr);
    EXPECT_EQ(menu(1)->actions()[3]->text(), "シングル並べ替え(S)");
    // Each of the two hidden entries sits after the third visible item of its group.
    EXPECT_EQ(Captions(sort), (QStringList{"１等推定金額", "２等推定金額", "３等推定金額", "-", "ホーム勝ち", "その他",
                                           "アウェイ勝ち", "(hidden)", "-", "１番人気", "２番人気", "３番人気",
                                           "(hidden)", "-", "当せん数", "-", "昇順で並べ替える"}));
    EXPECT_EQ(Captions(menu(1)).mid(4), (QStringList{"重複シングル削除", "-", "全てのシングルを選択", "全てのシングル選択を解除", "-",
                                                     "シングルを追加", "シングルを数値で追加", "選択シングルを削除"}));
    // Ascending order is ticked when the window starts.
    EXPECT_TRUE(w->Commands().IsChecked("mnuEdit_Sort_Order"));
    EXPECT_EQ(Captions(menu(2)), (QStringList{"ホーム(&H)", "シングル(&S)", "チェック(&C)", "-", "シングル構成を％で表示"}));
    EXPECT_EQ(Captions(menu(3)), (QStringList{"クリップボードにコピー", "クリップボードから取り込み", "収支履歴(&L)...", "-",
                                              "海外チーム名をダウンロード (Kasumiworks)...", "チーム名（ユーザー定義）..."}));
    EXPECT_EQ(Captions(menu(4)), (QStringList{"オンラインマニュアル(&O)", "バージョン情報(&A)..."}));
    QMenu* copy = menu(3)->actions()[0]->menu();
    EXPECT_EQ(Captions(copy), (QStringList{"買い目（１口が行）", "買い目（１口が列）"}));
    EXPECT_EQ(Captions(menu(3)->actions()[1]->menu()), (QStringList{"買い目（１口が行）"}));
    // Selection, add and delete items only on the Single tab.
    emit menu(1)->aboutToShow();
    EXPECT_FALSE(w->Commands().IsEnabled("mnuEdit_SingleAdd"));
    Trigger("mnuView_Menu", 1);
    emit menu(1)->aboutToShow();
    EXPECT_TRUE(w->Commands().IsEnabled("mnuEdit_SingleAdd"));
}

TEST_F(MainWindowTest, EveryCommandOfTheTableRuns) {
    Start(1);
    // Unhandled lists the commands that have no handler. An empty list means every command in the
    // table is wired.
    EXPECT_EQ(w->Commands().Unhandled(), QStringList());
}

// The buttons that share a command take their captions from the command table.
TEST_F(MainWindowTest, SharedButtonsCarryTheirOwnCaptionsAndFollowTheirCommand) {
    Start(1);
    EXPECT_TRUE(screen->Shown("海外チーム名", "Kasumiworksよりダウンロード"));
    EXPECT_TRUE(screen->Shown("海外チーム名", "ユーザー定義"));
    // Draw 1 has no stored data, so all three official downloads are available.
    for (const char* b : {"開催情報", "投票状況", "くじ結果"}) EXPECT_TRUE(DownloadEnabled(b)) << b;
    Trigger("mnuView_Menu", 1);
    for (const char* b : {"シングルを追加", "数値で追加", "選択シングルを削除", "並び替え"})
        EXPECT_TRUE(screen->Enabled(QString::fromUtf8(b))) << b;
    Trigger("mnuView_Menu", 2);
    EXPECT_TRUE(screen->Enabled("当せん数順"));
    EXPECT_FALSE(screen->Enabled("次の結果を表示"));  // no result for draw 1
    // On the Check tab, the Single tab's buttons are not shown.
    EXPECT_FALSE(screen->Shown("シングルを追加"));
}

TEST_F(MainWindowTest, TheReadmeKeyboardTableIsTheCommandTables) {
    // KUJIMATE_README is a path fixed at build time.
    QFile readme(QStringLiteral(KUJIMATE_README));
    // A Windows build tested under wine may not see the checkout's path.
    if (!readme.exists()) GTEST_SKIP() << "the checkout's README.md is not reachable here: " << KUJIMATE_README;
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    // The rows are generated from the command table, and README.md must contain them word for
    // word. Changing a shortcut therefore means updating the README too, or this test fails.
    const std::string table = CommandTable::KeyboardTable();
    EXPECT_NE(readme.readAll().toStdString().find(table), std::string::npos)
        << "README.md's keyboard table should begin with these rows:\n" << table;
    EXPECT_EQ(table.substr(0, table.find('\n')), "| Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+Shift+S, Ctrl+Q | anywhere | the File menu's items |");
}

TEST_F(MainWindowTest, StartsOnTheSavedDrawWithItsPanelAndButtons) {
    StoreGolden("Schedule");
    StoreGolden("Vote");
    Start(812);
    EXPECT_EQ(Entry()->text(), "812");
    // The saved draw number is selected at start, so typing replaces it.
    EXPECT_EQ(Entry()->selectedText(), "812");
    EXPECT_EQ(w->CurrentTab(), 0);
    EXPECT_TRUE(w->Commands().IsChecked("mnuView_Menu", 0));
    EXPECT_TRUE(screen->Shown("ダウンロード時に確認"));
    EXPECT_FALSE(screen->Shown("シングルを追加"));
    EXPECT_EQ(w->StatusText(), " 第 812 回 　使用投票率：2024/03/16 (最終)");
    // 2024-03-14 12:00 to 2024-03-16 13:50 gives exactly the 2 days, 1 hour and 50 minutes shown
    // here.
    EXPECT_EQ(SaleStatus(), "販売締切まで あと 2日 1時間50分");
    EXPECT_EQ(screen->Beside("販売開始日："), "2024年03月09日(土) ");
    EXPECT_EQ(screen->Beside("販売終了日："), "2024年03月16日(土) 13:50:00");
    // The stored schedule and vote disable their buttons, and the result, which is not stored,
    // stays enabled.
    EXPECT_FALSE(DownloadEnabled("開催情報"));
    EXPECT_FALSE(DownloadEnabled("投票状況"));
    EXPECT_TRUE(DownloadEnabled("くじ結果"));
    EXPECT_TRUE(screen->Shown("Version 1.00  [Final Version]", "ソフトウェア情報"));

    // Another draw without data: panel hidden, status without vote part.
    Entry()->setText("813");
    EXPECT_FALSE(screen->Shown("販売開始日："));
    EXPECT_EQ(w->StatusText(), " 第 813 回 ");
    EXPECT_TRUE(DownloadEnabled("開催情報"));
    EXPECT_TRUE(rec.Messages().empty());
}

TEST_F(MainWindowTest, TheDrawEntryTakesDigitsAndSteps) {
    Start(1);
    QLineEdit* e = Entry();
    e->clear();
    // An empty entry gives draw -1, and the status line leaves the number blank.
    EXPECT_EQ(w->Draw().Kaisaikai(), -1);
    EXPECT_EQ(w->StatusText(), " 第   回 ");
    // The letter is refused and the leading 0 does not stay, so "0a5" becomes "5".
    QTest::keyClicks(e, "0a5");
    EXPECT_EQ(e->text(), "5");
    QTest::keyClick(e, Qt::Key_Up);
    EXPECT_EQ(e->text(), "6");
    // PageUp jumps to the top of the range, 9999. Up at that top stays at 9999, and PageDown falls
    // to 0.
    QTest::keyClick(e, Qt::Key_PageUp);
    EXPECT_EQ(e->text(), "9999");
    QTest::keyClick(e, Qt::Key_Up);
    EXPECT_EQ(e->text(), "9999");
    QTest::keyClick(e, Qt::Key_PageDown);
    EXPECT_EQ(e->text(), "0");
    // Text over the range is cut back to 9999, and the draw follows it.
    e->setText("12345");
    EXPECT_EQ(e->text(), "9999");
    EXPECT_EQ(w->Draw().Kaisaikai(), 9999);
}

// Draw 0 written at start leaves the entry's text as it is: nothing is loaded, and the draw
// number is the entry's 0, so a download asks for a draw first.
TEST_F(MainWindowTest, OfficialDownloadsAskStoreAndDisableTheirButton) {
    Start(0);
    EXPECT_EQ(w->StatusText(), "");
    EXPECT_EQ(w->Draw().Kaisaikai(), 0);
    // With draw 0 the window only asks for a draw and downloads nothing.
    Trigger("cmdOfficialDownload", 0);
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(rec.Messages()[0].text, "開催回を設定して下さい");
    EXPECT_EQ(rec.Messages()[0].icon, MsgIcon::Information);
    rec.Clear();

    clsXmlSchedule golden;
    ASSERT_TRUE(golden.XmlLoad(Fixture("drawdata/big1000_schedule_812.xml")));
    auto page = std::make_unique<FakeSchedulePage>();
    page->record = golden.GetRecord();
    // The parser is replaced before 812 is entered, so the download uses the fixture's record.
    w->Draw().ScheduleSource().SetParser(std::move(page));
    Entry()->setText("812");
    // The tick is forced on whatever its saved state, so the question is sure to appear.
    if (!screen->Checked("ダウンロード時に確認")) screen->Press("ダウンロード時に確認");
    rec.answers = {true};
    QTest::mouseClick(screen->Widget("開催情報", "オフィシャルサイトよりダウンロード"), Qt::LeftButton);
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(rec.Messages()[0].text, "インターネットより 開催情報 をダウンロードします。よろしいですか？");
    // The download stores the schedule file, disables its own button and shows the sale panel.
    EXPECT_TRUE(fs::exists(folder / "SysData/BIG1000_Schedule/big1000_schedule_812.xml"));
    EXPECT_FALSE(DownloadEnabled("開催情報"));
    EXPECT_EQ(w->Draw().Schedule().DrawNo, 812);
    EXPECT_TRUE(screen->Shown("販売開始日："));

    // Without the tick nothing is asked; an empty entry runs the flow and reports its failure.
    screen->Press("ダウンロード時に確認");
    EXPECT_FALSE(screen->Checked("ダウンロード時に確認"));
    Entry()->clear();
    rec.Clear();
    // Unlike draw 0, an empty entry (draw -1) goes through the download and ends with the failure
    // message.
    Trigger("cmdOfficialDownload", 2);
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(rec.Messages()[0].text, "インターネットよりダウンロードに失敗しました。");
}

TEST_F(MainWindowTest, TabsSwitchButNotWhileBusy) {
    Start(1);
    Trigger("mnuView_Menu", 2);
    EXPECT_EQ(w->CurrentTab(), 2);
    EXPECT_TRUE(screen->Shown("次の結果を表示"));
    EXPECT_FALSE(screen->Shown("開催回"));
    // While busy, a tab switch is ignored. The same switch succeeds once busy is cleared.
    w->SetBusy(true);
    Trigger("mnuView_Menu", 0);
    EXPECT_EQ(w->CurrentTab(), 2);
    w->SetBusy(false);
    Trigger("mnuView_Menu", 0);
    EXPECT_EQ(w->CurrentTab(), 0);
    EXPECT_TRUE(screen->Shown("開催回"));
}

TEST_F(MainWindowTest, NewClearsTheListAndShowsHome) {
    Start(700);
    Trigger("mnuView_Menu", 1);
    Trigger("mnuFile_New");
    EXPECT_EQ(w->CurrentTab(), 0);
    EXPECT_TRUE(w->Document().Singles().empty());
    // The title carries no file name after New, and the draw number is kept.
    EXPECT_EQ(w->windowTitle(), " Kasumiworks  KUJIMATE");
    EXPECT_EQ(w->Draw().Kaisaikai(), 700);
}

TEST_F(MainWindowTest, OnASmallScreenTheWindowTakesTheWorkAreaAndTheContentScrolls) {
    Start(99999);
    // 99999 is more than the entry allows, so it starts at 9999.
    EXPECT_EQ(Entry()->text(), "9999");  // the saved number is limited to the entry's range
    QScreen* s = QGuiApplication::primaryScreen();
    ASSERT_NE(s, nullptr);
    // The checks below mean something only on a screen narrower than 1024 pixels.
    if (s->geometry().width() >= 1024) GTEST_SKIP() << "the test screen is large";
    EXPECT_LE(w->frameGeometry().width(), s->availableGeometry().width());
    auto* scroller = qobject_cast<QScrollArea*>(w->centralWidget());
    ASSERT_NE(scroller, nullptr);
    EXPECT_GT(scroller->horizontalScrollBar()->maximum(), 0);
    // The content keeps a fixed width of 1005, so on a narrow work area the scroll area scrolls
    // instead of squeezing the content.
    EXPECT_EQ(scroller->widget()->width(), 1005);
}

// Tab and Shift+Tab walk each tab's controls in reading order; a grid is named as it reads.
TEST_F(MainWindowTest, TabWalksEveryTabInReadingOrderAndShiftTabBack) {
    StoreGolden("Schedule");
    StoreGolden("Result");
    Start(812);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    auto name = [](QWidget* f) -> QString {
        if (!f) return QStringLiteral("(none)");
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f);
        // A list box says its value: on Windows its name is its label.
        return a->text(a->role() == QAccessible::ComboBox ? QAccessible::Value : QAccessible::Name);
    };
    // The stored schedule and result leave only the vote's download button enabled.
    const QStringList chains[] = {
        {"開催回", "Ａ組", "投票状況", "海外チーム名", "ダウンロード時に確認", "海外チーム名", "販売スケジュールを確認する"},
        {"シングルを追加", "数値で追加", "選択シングルを削除", "並び替え", "シングル", "シングル構成"},
        {"結果", "シングルの結果", "常に全ての結果を表示する", "次の結果を表示", "全ての結果を表示", "当せん数順"},
    };
    for (int tab = 0; tab < 3; ++tab) {
        Trigger("mnuView_Menu", tab);
        const QStringList& chain = chains[tab];
        // The walk starts on the chain's first control. Tabbing chain.size() times must wrap back
        // to it, so forward ends with the first name again.
        screen->Widget(chain.front())->setFocus(Qt::TabFocusReason);
        // The Backtab loop prepends each name, so a correct walk back rebuilds the same list as
        // the walk forward. "海外チーム名" appears twice because two buttons share that name.
        QStringList forward{name(QApplication::focusWidget())}, back = forward;
        for (int i = 0; i < chain.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << name(QApplication::focusWidget());
        }
        for (int i = 0; i < chain.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            back.prepend(name(QApplication::focusWidget()));
        }
        EXPECT_EQ(forward.join(' ').toStdString(), (chain + QStringList{chain.front()}).join(' ').toStdString());
        EXPECT_EQ(back.join(' ').toStdString(), forward.join(' ').toStdString());
    }
}

TEST_F(MainWindowTest, TheKeysFollowTheShownTab) {
    StoreGolden("Schedule");
    StoreGolden("Result");
    Start(812);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    auto focusName = [] {
        QWidget* f = QApplication::focusWidget();
        return f && f->isVisible() ? QAccessible::queryAccessibleInterface(f)->text(QAccessible::Name) : QString();
    };
    // A focus left behind on a hidden tab would take keys the user cannot see.
    Trigger("mnuView_Menu", 1);
    screen->Widget("シングル")->setFocus(Qt::TabFocusReason);
    // Ctrl+3, pressed from the Single tab, moves focus to the first control of the Check tab, and
    // Ctrl+1 moves it to the draw entry on Home.
    QTest::keyClick(w.get(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(focusName(), "結果");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(focusName(), "開催回");
}

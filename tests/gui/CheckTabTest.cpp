#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <tuple>
#include <filesystem>

#include "Screen.h"
#include "check/gui/CheckTab.h"
#include "common/TestSupport.h"
#include "shell/gui/Startup.h"
#include "shell/gui/CheckTabController.h"
#include "shell/gui/FileCommands.h"
#include "singles/clsTClipImport.h"
#include "shell/gui/frmMain.h"
#include "ui/gui/clsPictureBox.h"
#include "views/gui/clsTGame.h"

using namespace kujimate;
using namespace kujimate::test;
namespace fs = std::filesystem;

namespace {

// Draw 812 ended 1 0 2 1 1 0 2 2 (void) 1 0.
const char* const Exact = "10211022110";     // every match right: grade 1
const char* const FirstWrong = "00211022110";  // match 1 wrong: grade 2
const char* const AllTwo = "22222222222";      // matches 3, 7, 8 and the void 9: grade 8

// Grids as a screen reader finds them: by name, or by a header cell.
const QString Multi = QStringLiteral("結果");
const QString Page = QStringLiteral("シングルの結果");
const QString Grades = QStringLiteral("口数");
const QString PayoutTable = QStringLiteral("当せん金");
const QString Games = QStringLiteral("開催日");
const QString Votes = QStringLiteral("投票率");
const QString Composition = QStringLiteral("シングル構成");

}  // namespace

class CheckTabTest : public ProgramFolderTest {
protected:
    void TearDown() override {
        if (w) w->close();
    }
    void Store(const std::string& kind) { StoreDraw812(folder.Path(), kind); }
    void Start(int32_t draw, bool all = false) {
        WriteSjisLines(folder / "SysData/KUJIMATE.ini",
                       {"Kaisaikai = " + std::to_string(draw), std::string("ResultAll = ") + (all ? "1" : "0")});
        w = StartMain();
        ASSERT_NE(w, nullptr);
        screen.emplace(w.get());
    }
    void Trigger(const char* id, int index = -1) { w->Commands().Trigger(QString::fromUtf8(id), index); }
    // The clipboard import replaces the list and shows the Check tab.
    void Import(const QStringList& lines) {
        QApplication::clipboard()->setText(lines.join("\r\n") + "\r\n");
        Trigger("mnuTool_ClipImport_Class", 0);
        rec.Clear();
    }
    QString Cell(const QString& table, int col, int row) { return screen->Cell(table, col, row); }
    QString Grade(int grade) { return Cell(Grades, 2, grade + 1); }
    // A cell of the ◎/○ grid: its match, its outcome and the symbol it holds.
    QString MultiCell(int col, int row) { return Cell(Multi, col, row); }
    QString Count() { return screen->Beside("シングル数"); }
    QString PageText() { return screen->Beside("前のページ"); }
    ResultBack Back(int col, int row) { return w->Check().ResultPage().Back(col, row); }
    bool ArrowUsable(const char* name) {
        QAccessibleInterface* a = screen->Get(QString::fromUtf8(name));
        return a && a->text(QAccessible::Description) != "無効" &&
               qobject_cast<QWidget*>(a->object())->cursor().shape() == Qt::PointingHandCursor;
    }
    std::unique_ptr<frmMain> w;
    std::optional<Screen> screen;
};

TEST_F(CheckTabTest, OfficialResultsRevealedOneByOneThenAllWithThePayouts) {
    Store("Schedule");
    Store("Vote");
    Store("Result");
    Start(812);
    Import({AllTwo, FirstWrong, Exact});
    ASSERT_EQ(w->CurrentTab(), 2);

    EXPECT_EQ(Cell(Games, 4, 2), "鹿島");
    EXPECT_EQ(Cell(Games, 5, 2), "浦和");
    EXPECT_EQ(Cell(Games, 1, 2), "03/16");
    EXPECT_EQ(Cell(Games, 6, 1), "投票 2024/03/16 13:50 [最終]");
    EXPECT_EQ(Cell(Votes, 1, 1), "45.67");  // home win of match 1 first
    EXPECT_EQ(Cell(Votes, 2, 1), "25.50");
    EXPECT_EQ(w->StatusText(), " 第 812 回 　使用投票率：2024/03/16 (最終)");

    // Nothing revealed yet: every single can still reach grade 1.
    EXPECT_TRUE(screen->Enabled("次の結果を表示"));
    EXPECT_TRUE(screen->Enabled("全ての結果を表示"));
    EXPECT_EQ(Grade(1), "3");
    EXPECT_EQ(Count(), "3");
    EXPECT_EQ(PageText(), "1／1");
    EXPECT_EQ(Cell(PayoutTable, 2, 2), "");

    QTest::mouseClick(screen->Widget("次の結果を表示"), Qt::LeftButton);
    EXPECT_EQ(MultiCell(1, 2), "第1試合 1 ◎");
    EXPECT_EQ(MultiCell(1, 3), "第2試合 1");
    EXPECT_EQ(Grade(1), "1");
    EXPECT_EQ(Grade(2), "2");
    // The page shows the list in its order: slot 3 is the exact single, all hits so far.
    EXPECT_EQ(Cell(Page, 3, 2), "1");
    EXPECT_EQ(Back(3, 2), ResultBack::Blue);
    EXPECT_EQ(Back(1, 2), ResultBack::Red);
    EXPECT_EQ(Back(1, 3), ResultBack::White);  // match 2 still open
    EXPECT_TRUE(screen->Enabled("次の結果を表示"));

    QTest::mouseClick(screen->Widget("全ての結果を表示"), Qt::LeftButton);
    EXPECT_FALSE(screen->Enabled("次の結果を表示"));
    EXPECT_FALSE(screen->Enabled("全ての結果を表示"));
    for (int c = 1; c <= 3; ++c) EXPECT_TRUE(MultiCell(c, 10).endsWith(" －"));  // match 9 called off
    EXPECT_EQ(Grade(1), "1");
    EXPECT_EQ(Grade(2), "1");
    EXPECT_EQ(Grade(8), "1");
    EXPECT_EQ(Cell(Grades, 3, 2), "33%");
    EXPECT_EQ(Cell(Page, 1, 13), "8");
    EXPECT_EQ(Back(1, 10), ResultBack::Yellow);

    // Prizes 10,000,000 / 52,340.5 / 1,234 / 0 with 0 / 12 / 3,456 / 0 winners.
    EXPECT_EQ(Cell(PayoutTable, 2, 2), "10,000,000");
    EXPECT_EQ(Cell(PayoutTable, 2, 3), "52,341");
    EXPECT_EQ(Cell(PayoutTable, 4, 2), "123,456,789");
    EXPECT_EQ(Cell(PayoutTable, 2, 6), "4,892,790");  // 52,340.5 × 12 + 1,234 × 3,456
    EXPECT_EQ(Cell(PayoutTable, 5, 2), "1");
    EXPECT_EQ(Cell(PayoutTable, 5, 3), "1");
    EXPECT_EQ(Cell(PayoutTable, 6, 6), "10,052,341");
    EXPECT_EQ(Cell(PayoutTable, 5, 6), "2");
    EXPECT_EQ(w->Check().Presenter().Kakutei().Text(2, 2), "10,000,000 ");  // as drawn, with its space
    EXPECT_TRUE(rec.Messages().empty());

    // The grade sort puts the most hits first and becomes the list's order.
    QTest::mouseClick(screen->Widget("当せん数順"), Qt::LeftButton);
    ASSERT_EQ(w->Document().Singles().size(), 3u);
    EXPECT_EQ(Cell(Page, 1, 13), "1");
    EXPECT_EQ(Cell(Page, 3, 13), "8");
    EXPECT_EQ(w->Document().Singles()[2], 177146);  // all 2s

    // Showing the tab again starts the reveal over; with the tick everything shows at once.
    Trigger("mnuView_Menu", 0);
    Trigger("mnuView_Menu", 2);
    EXPECT_EQ(MultiCell(1, 2), "第1試合 1");
    EXPECT_EQ(Cell(PayoutTable, 2, 2), "");
    screen->Press("常に全ての結果を表示する");
    EXPECT_TRUE(screen->Checked("常に全ての結果を表示する"));
    Trigger("mnuView_Menu", 2);
    EXPECT_EQ(MultiCell(3, 12), "第11試合 2");
    EXPECT_EQ(MultiCell(2, 12), "第11試合 0 ◎");
    EXPECT_FALSE(screen->Enabled("全ての結果を表示"));
    EXPECT_EQ(Cell(PayoutTable, 2, 2), "10,000,000");

    // A new list empties the tab (the sorted list is given up unsaved).
    rec.choices = {Answer::No};
    Trigger("mnuFile_New");
    Trigger("mnuView_Menu", 2);
    EXPECT_EQ(Count(), "0");
    EXPECT_EQ(Grade(1), "0");
    EXPECT_EQ(Cell(Page, 1, 13), "");
    EXPECT_EQ(w->Check().Presenter().Count(), 0);
}

TEST_F(CheckTabTest, TheUsersMarksJudgeTheListAndAreKeptForTheDraw) {
    Start(813);
    Import({Exact, FirstWrong});
    EXPECT_FALSE(screen->Enabled("次の結果を表示"));

    screen->Click(Multi, 1, 2);  // match 1, home win
    EXPECT_EQ(MultiCell(1, 2), "第1試合 1 ○");
    EXPECT_TRUE(screen->CellOf(Multi, 1, 2)->state().checked);
    EXPECT_EQ(Grade(1), "1");
    EXPECT_EQ(Grade(2), "1");
    const fs::path cache = folder / "SysData/Temp/BIG1000_Result_813.dat";
    ASSERT_TRUE(fs::exists(cache));
    EXPECT_EQ(ReadBytes(cache).substr(0, 14), "0,2,0\r\n0,0,0\r\n");

    // A right click offers "中止" for the match under the pointer.
    QMenu* popup = w->Commands().Menu("mnuPopup7");
    ASSERT_NE(popup, nullptr);
    screen->Click(Multi, 2, 3, Qt::RightButton);
    EXPECT_TRUE(popup->isVisible());
    popup->close();
    Trigger("mnuPopup7_Class", 0);
    for (int c = 1; c <= 3; ++c) EXPECT_TRUE(MultiCell(c, 3).endsWith(" －"));
    EXPECT_EQ(ReadBytes(cache).substr(0, 14), "0,2,0\r\n3,3,3\r\n");

    // A second click empties a marked match again.
    screen->Click(Multi, 1, 2);
    EXPECT_EQ(MultiCell(1, 2), "第1試合 1");
    EXPECT_EQ(Grade(1), "2");

    // The marks come back the next time the draw is shown.
    screen->Click(Multi, 3, 4);
    Trigger("mnuView_Menu", 0);
    Trigger("mnuView_Menu", 2);
    EXPECT_EQ(MultiCell(3, 4), "第3試合 2 ○");
    EXPECT_EQ(MultiCell(1, 3), "第2試合 1 －");
    EXPECT_TRUE(rec.Messages().empty());
}

// The user's entries are steps of the list's history: Ctrl+Z takes back the last entry (and
// writes the cache file as a click would), not the list edit before it; they never make the
// list changed; an entry belongs to its draw, also when undone on another tab or draw; the
// draw's official result takes its entries' steps away; New clears them with the rest.
TEST_F(CheckTabTest, TheUsersEntriesAreStepsOfTheHistoryAndBelongToTheirDraw) {
    Start(813);
    const fs::path list = folder / "UserData/KUJIMATE/KMATE-813.csv";
    WriteBytes(list, "0,0,2,1,1,0,2,2,1,1,0\r\n1,0,2,1,1,0,2,2,1,1,0\r\n");  // FirstWrong, Exact
    const std::string listBytes = ReadBytes(list);
    w->Files().OpenFromOutside(QString::fromStdString(list.string()));
    Trigger("mnuView_Menu", 2);
    const QString title = w->windowTitle();
    ASSERT_FALSE(title.endsWith("*"));
    using Items = std::vector<std::pair<std::string, bool>>;
    auto undoRedo = [&] {
        const Items items = screen->MenuItems("編集(E)");
        return items.size() < 2 ? Items{} : Items(items.begin(), items.begin() + 2);
    };
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    auto key = [&](Qt::Key k) { QTest::keyClick(w.get(), k, Qt::ControlModifier); };
    const fs::path cache = folder / "SysData/Temp/BIG1000_Result_813.dat";
    // The cache file: match 1 "○" on a home win, match 2 called off, match 3 "○" on 2.
    auto lines = [](const char* m1, const char* m2, const char* m3) {
        std::string t = std::string(m1) + "\r\n" + m2 + "\r\n" + m3 + "\r\n";
        for (int g = 3; g < 11; ++g) t += "0,0,0\r\n";
        return t;
    };

    screen->Click(Multi, 1, 2);
    EXPECT_EQ(ReadBytes(cache), lines("0,2,0", "0,0,0", "0,0,0"));
    EXPECT_EQ(undoRedo(), (Items{{"元に戻す(U) 結果の入力", true}, {"やり直し(R)", false}}));
    screen->Click(Multi, 2, 3, Qt::RightButton);
    w->Commands().Menu("mnuPopup7")->close();
    Trigger("mnuPopup7_Class", 0);
    EXPECT_EQ(ReadBytes(cache), lines("0,2,0", "3,3,3", "0,0,0"));
    QTest::mouseClick(screen->Widget("当せん数順"), Qt::LeftButton);  // grade 1 first
    EXPECT_EQ(w->Document().Singles()[0], DigitsToSingle(Exact));
    EXPECT_EQ(undoRedo(), (Items{{"元に戻す(U) 並び替え", true}, {"やり直し(R)", false}}));
    screen->Click(Multi, 3, 4);
    EXPECT_EQ(ReadBytes(cache), lines("0,2,0", "3,3,3", "0,0,2"));
    EXPECT_EQ(w->windowTitle(), title + "*");

    // Back one step at a time: the entry, the sort, the two entries before it.
    key(Qt::Key_Z);
    EXPECT_EQ(MultiCell(3, 4), "第3試合 2");
    EXPECT_EQ(ReadBytes(cache), lines("0,2,0", "3,3,3", "0,0,0"));
    EXPECT_EQ(undoRedo(), (Items{{"元に戻す(U) 並び替え", true}, {"やり直し(R) 結果の入力", true}}));
    key(Qt::Key_Z);
    EXPECT_EQ(w->Document().Singles()[0], DigitsToSingle(FirstWrong));
    EXPECT_EQ(w->windowTitle(), title);
    EXPECT_EQ(MultiCell(1, 3), "第2試合 1 －");  // the entries stay as they were
    key(Qt::Key_Z);
    EXPECT_EQ(MultiCell(1, 3), "第2試合 1");
    EXPECT_EQ(ReadBytes(cache), lines("0,2,0", "0,0,0", "0,0,0"));
    EXPECT_EQ(Grade(1), "1");
    EXPECT_EQ(Grade(2), "1");
    key(Qt::Key_Z);
    EXPECT_EQ(MultiCell(1, 2), "第1試合 1");
    EXPECT_EQ(ReadBytes(cache), lines("0,0,0", "0,0,0", "0,0,0"));
    EXPECT_EQ(Grade(1), "2");
    EXPECT_EQ(undoRedo(), (Items{{"元に戻す(U)", false}, {"やり直し(R) 結果の入力", true}}));
    EXPECT_EQ(w->windowTitle(), title);

    // Redo puts them back.
    key(Qt::Key_Y);
    key(Qt::Key_Y);
    EXPECT_EQ(MultiCell(1, 2), "第1試合 1 ○");
    EXPECT_EQ(MultiCell(1, 3), "第2試合 1 －");
    EXPECT_EQ(ReadBytes(cache), lines("0,2,0", "3,3,3", "0,0,0"));
    EXPECT_EQ(undoRedo(), (Items{{"元に戻す(U) 結果の入力", true}, {"やり直し(R) 並び替え", true}}));
    EXPECT_EQ(w->windowTitle(), title);

    // Undone on another tab: the draw's cache file takes it, the status bar says so, and the
    // tab shows it when it comes back.
    Trigger("mnuView_Menu", 0);
    key(Qt::Key_Z);
    EXPECT_EQ(ReadBytes(cache), lines("0,2,0", "0,0,0", "0,0,0"));
    EXPECT_TRUE(screen->Shown("第813回の結果の入力を元に戻しました"));
    Trigger("mnuView_Menu", 2);
    EXPECT_EQ(MultiCell(1, 3), "第2試合 1");
    EXPECT_EQ(Grade(1), "1");

    // Redone while another draw is shown: 813's file, not the grid of 814.
    w->Draw().SetKaisaikai(814);
    key(Qt::Key_Y);
    EXPECT_EQ(ReadBytes(cache), lines("0,2,0", "3,3,3", "0,0,0"));
    EXPECT_FALSE(fs::exists(folder / "SysData/Temp/BIG1000_Result_814.dat"));
    EXPECT_EQ(MultiCell(1, 2), "第1試合 1");
    EXPECT_TRUE(screen->Shown("第813回の結果の入力をやり直しました"));
    w->Draw().SetKaisaikai(813);
    EXPECT_EQ(MultiCell(1, 3), "第2試合 1 －");

    // None of it touched the list or its file; New takes the entries' steps with the rest.
    EXPECT_EQ(w->windowTitle(), title);
    EXPECT_EQ(ReadBytes(list), listBytes);
    Trigger("mnuFile_New");
    EXPECT_EQ(undoRedo(), (Items{{"元に戻す(U)", false}, {"やり直し(R)", false}}));
    EXPECT_EQ(ReadBytes(cache), lines("0,2,0", "3,3,3", "0,0,0"));
    EXPECT_TRUE(rec.Messages().empty());
}

// Once the draw's official result is in, its entries are gone: undo skips nothing it could
// still take back, and never puts old entries over the results.
TEST_F(CheckTabTest, AnOfficialResultTakesTheDrawsEntriesOutOfTheHistory) {
    Start(812);
    Import({Exact});
    screen->Click(Multi, 2, 2);  // "○" on 0 for match 1
    ASSERT_EQ(MultiCell(2, 2), "第1試合 0 ○");
    w->Draw().SetKaisaikai(813);
    screen->Click(Multi, 1, 2);  // an entry of 813
    EXPECT_EQ(w->Document().UndoKind(), StepKind::ResultEntry);
    Store("Result");
    w->Draw().SetKaisaikai(812);
    // 813's entry stays; 812's went with its result.
    Trigger("mnuEdit_Undo");
    EXPECT_EQ(ReadBytes(folder / "SysData/Temp/BIG1000_Result_813.dat").substr(0, 7), "0,0,0\r\n");
    EXPECT_EQ(w->Document().UndoKind(), StepKind::Import);
    EXPECT_EQ(MultiCell(2, 2), "第1試合 0");
    Trigger("mnuEdit_Undo");
    EXPECT_TRUE(w->Document().Singles().empty());
    EXPECT_FALSE(w->Document().CanUndo());
    QTest::mouseClick(screen->Widget("全ての結果を表示"), Qt::LeftButton);
    EXPECT_EQ(MultiCell(1, 2), "第1試合 1 ◎");
    EXPECT_FALSE(fs::exists(folder / "SysData/Temp/BIG1000_Result_812.dat"));
}

TEST_F(CheckTabTest, PagesOfTenAndTheCompositionView) {
    Start(813);
    QStringList lines;
    for (int i = 0; i < 35; ++i) {
        QString digits = QString("%1").arg(i, 11, 3, QChar('0'));
        std::reverse(digits.begin(), digits.end());  // match 1 first: the list holds 0..34
        lines << digits;
    }
    Import(lines);
    EXPECT_EQ(Count(), "35");
    EXPECT_EQ(PageText(), "1／4");
    EXPECT_FALSE(ArrowUsable("前のページ"));
    EXPECT_TRUE(ArrowUsable("次のページ"));

    // A double click (press, release, double click, release) moves two pages, not three.
    auto doubleClick = [](QWidget* image) {
        QTest::mouseClick(image, Qt::LeftButton);
        QTest::mouseDClick(image, Qt::LeftButton);
        QTest::mouseRelease(image, Qt::LeftButton);
    };
    QWidget* next = screen->Widget("次のページ");
    QWidget* previous = screen->Widget("前のページ");
    doubleClick(next);
    EXPECT_EQ(PageText(), "3／4");
    EXPECT_TRUE(ArrowUsable("前のページ"));
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(PageText(), "4／4");
    EXPECT_EQ(Cell(Page, 5, 13), "1");
    EXPECT_EQ(Cell(Page, 6, 13), "");
    EXPECT_FALSE(ArrowUsable("次のページ"));
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(PageText(), "4／4");
    doubleClick(previous);
    QTest::mouseClick(previous, Qt::LeftButton);
    EXPECT_EQ(PageText(), "1／4");

    // A click on the vote area shows the composition view over it.
    EXPECT_FALSE(screen->Shown(Composition));
    screen->Click(Votes, 2, 3);
    EXPECT_TRUE(screen->Shown(Composition));
    // Match 1 (the lowest digit) runs 0, 1, 2 over the numbers 0..34: twelve 0s, twelve 1s, eleven 2s.
    EXPECT_EQ(Cell(Composition, 1, 2), "12");
    EXPECT_EQ(Cell(Composition, 3, 2), "11");
    screen->Click(Composition, 1, 2);  // to shares
    EXPECT_TRUE(screen->Shown(Composition));
    EXPECT_EQ(Cell(Composition, 3, 2), "31%");
    screen->Click(Composition, 1, 2);  // back to counts, and away
    EXPECT_FALSE(screen->Shown(Composition));
    EXPECT_EQ(w->Check().Presenter().CountGrid().Text(3, 2), "     11");

    Trigger("mnuView_SinglePercent");
    EXPECT_EQ(w->Check().Presenter().CountGrid().Text(3, 2), "   31% ");
    // A mark on "0" of match 1 judges the page: single 0 hits, single 1 misses.
    screen->Click(Multi, 2, 2);
    EXPECT_EQ(Back(1, 2), ResultBack::Blue);  // single 0 has 0 for match 1
    EXPECT_EQ(Back(2, 2), ResultBack::Red);
}

TEST_F(CheckTabTest, TheMultiResultGridAndThePageWorkByKeyboard) {
    Start(813);
    QStringList lines;
    for (int i = 0; i < 35; ++i) lines << "01000000000";
    Import(lines);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QWidget* grid = screen->Widget(Multi);
    QAccessibleInterface* table = screen->Table(Multi);
    EXPECT_TRUE(grid->focusPolicy() & Qt::TabFocus);
    grid->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(grid->hasFocus());
    EXPECT_EQ(grid->grab().toImage().pixelColor(1, 1), grid->palette().color(QPalette::Highlight));

    // A cell's rectangle on the grid, as assistive technology gives it on the screen.
    auto cellRect = [&](int c, int r) {
        const QRect g = screen->CellOf(Multi, c, r)->rect();
        return QRect(grid->mapFromGlobal(g.topLeft()), g.size());
    };
    // Moving the cursor repaints the two cells it leaves and enters and draws no cell anew.
    QApplication::processEvents();
    struct PaintRegion : QObject {
        QRegion region;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } paints;
    grid->installEventFilter(&paints);
    QTest::keyClick(grid, Qt::Key_Down);
    QApplication::processEvents();
    grid->removeEventFilter(&paints);
    EXPECT_EQ(paints.region, QRegion(cellRect(1, 2)) + cellRect(1, 3));

    auto cursor = [&] {
        QAccessibleTableCellInterface* c = table->focusChild()->tableCellInterface();
        return std::make_tuple(c->columnIndex() + 1, c->rowIndex() + 1);
    };
    struct Step {
        Qt::Key key;
        int col, row;
    };
    const Step steps[] = {{Qt::Key_Up, 1, 2},   {Qt::Key_Up, 1, 2},    {Qt::Key_Left, 1, 2}, {Qt::Key_Right, 2, 2},
                          {Qt::Key_Right, 3, 2}, {Qt::Key_Right, 3, 2}, {Qt::Key_Down, 3, 3}, {Qt::Key_Left, 2, 3}};
    for (const Step& s : steps) {
        QTest::keyClick(grid, s.key);
        EXPECT_EQ(cursor(), std::make_tuple(s.col, s.row)) << "after key " << s.key;
    }
    for (int i = 0; i < 10; ++i) QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(std::get<1>(cursor()), 12);

    // Space is a left click: match 2, outcome 0 takes "○", and reads so.
    for (int i = 0; i < 9; ++i) QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(Grade(2), "35");
    QAccessibleInterface* cell = table->tableInterface()->cellAt(2, 1);
    EXPECT_EQ(cell->text(QAccessible::Name), "第2試合 0 ○");
    EXPECT_TRUE(cell->state().checkable && cell->state().checked && cell->state().focused);
    EXPECT_EQ(table->focusChild(), cell);
    QAccessibleInterface* other = table->tableInterface()->cellAt(2, 0);
    EXPECT_EQ(other->text(QAccessible::Name), "第2試合 1");
    EXPECT_FALSE(other->state().checked || other->state().focused);

    // Shift+F10 and the context-menu key open "中止" at the cell for its match.
    QMenu* popup = w->Commands().Menu("mnuPopup7");
    QTest::keyClick(grid, Qt::Key_Down);
    for (auto [key, mods] : {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
        QTest::keyClick(grid, key, mods);
        EXPECT_TRUE(popup->isVisible()) << key;
        EXPECT_EQ(popup->pos(), grid->mapToGlobal(cellRect(2, 4).bottomLeft())) << key;
        popup->close();
    }
    // Its one item is ready for Enter.
    QTest::keyClick(grid, Qt::Key_F10, Qt::ShiftModifier);
    QTest::keyClick(popup, Qt::Key_Return);
    EXPECT_FALSE(popup->isVisible());
    for (int c = 1; c <= 3; ++c) EXPECT_TRUE(MultiCell(c, 4).endsWith(" －"));
    EXPECT_EQ(MultiCell(2, 3), "第2試合 0 ○");
    EXPECT_FALSE(table->tableInterface()->cellAt(3, 1)->state().checked);

    // Page Up / Page Down flip the pages while the page of results has focus.
    QWidget* page = screen->Widget(Page);
    EXPECT_TRUE(page->focusPolicy() & Qt::TabFocus);
    page->setFocus(Qt::TabFocusReason);
    QTest::keyClick(page, Qt::Key_PageDown);
    QTest::keyClick(page, Qt::Key_PageDown);
    EXPECT_EQ(PageText(), "3／4");
    QTest::keyClick(page, Qt::Key_PageUp);
    EXPECT_EQ(PageText(), "2／4");
    EXPECT_TRUE(rec.Messages().empty());
}

// The panels as the tab places them on a page of the window's size.
TEST(CheckTabPanels, StackWithinThePageWithoutOverlapping) {
    TempProgramFolder pf(true);
    const Services services{TestHooks(pf)};
    RecordingReporter rec;
    QWidget page;
    page.resize(1005 - 72, 655 - 23);
    clsTResult presenter;
    QMenu popup;
    CheckTab tab(&page, presenter, &popup);
    EXPECT_EQ(tab.picMultiResult()->x(), tab.picGame2()->x() + tab.picGame2()->width() + 2);
    EXPECT_EQ(tab.picMultiResult()->y(), tab.picGame2()->y());
    EXPECT_EQ(tab.picMultiResult()->height(), tab.picGame2()->height());  // rows side by side
    EXPECT_EQ(tab.picSingleCountR()->x(), 182);
    EXPECT_EQ(tab.picSingleCountR()->y(), tab.picResult1()->y());
    EXPECT_EQ(tab.picResultKakutei()->y(), tab.picRBase()->y() + 45);
    EXPECT_EQ(tab.picRBase()->y(), tab.picResult1()->y() + tab.picResult1()->height() + 5);
    EXPECT_EQ(tab.picResultView()->y(), tab.picMultiResult()->y() + tab.picMultiResult()->height() + 10);
    const QWidget* panels[] = {tab.picGame2(), tab.picMultiResult(), tab.picResult1(), tab.picResultGrade(),
                               tab.picRBase(), tab.picResultView()};
    const QRect area(0, 0, 1005 - 72, 655 - 23);
    for (const QWidget* a : panels) {
        EXPECT_TRUE(area.contains(a->geometry())) << a->objectName().toStdString();
        for (const QWidget* b : panels) {
            if (a != b) {
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << a->objectName().toStdString() << " / " << b->objectName().toStdString();
            }
        }
    }
    EXPECT_TRUE(tab.picRBase()->geometry().contains(tab.picResultKakutei()->geometry()));
    EXPECT_TRUE(page.isAncestorOf(tab.picGame2()));
    EXPECT_TRUE(rec.Messages().empty());
}

TEST(GameTableView, VoteAreaOverTheLastColumnAndItsClicks) {
    RecordingReporter rec;
    clsTGame game;
    const VoteRecord none;
    game.Vote(none);
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(rec.Messages()[0].text, "Initialize Err");
    EXPECT_EQ(rec.Messages()[0].caption, "KUJIMATE / clsTGame / Vote");

    QWidget host;
    game.Initialize(&host, false);
    EXPECT_EQ(host.width(), 379);   // 50, 20, 50, 50, 203 and their lines
    EXPECT_EQ(host.height(), 264);  // 20 + 11 × 21 and the lines
    EXPECT_EQ(game.VoteArea()->geometry(), QRect(174, 21, 204, 243));
    EXPECT_EQ(game.VoteGrid().Height(), 243);  // a match's two rows fill one main row
    EXPECT_EQ(game.Bars().Bar(3).Box()->geometry(), QRect(1, 59, 203, 7));
    QSignalSpy clicks(&game, &clsTGame::VoteClick);
    QTest::mouseClick(game.Bars().Bar(3).Box(), Qt::RightButton);
    QTest::mouseClick(game.VoteGrid().Surface(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 2);
}

/*
 * Checks the main window's single tab end to end. The fixture stores schedule and vote data for
 * draw 812, points the ini at it and scripts the common dialog to return whatever answer holds.
 * Files are opened and saved by setting answer to a path and triggering the file command. Tests
 * act through command ids, keyboard shortcuts, mouse clicks and accessible presses. They then
 * compare the document's singles, the presenter's selection, and what Screen reads from the
 * accessibility tree. rec hands out queued Yes/No answers in order and records the messages shown.
 * One plain test checks the card drawing's geometry, colours and marks without a window.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <set>
#include <tuple>

#include "Screen.h"
#include "analysis/clsTSingleList.h"
#include "common/TestSupport.h"
#include "singles/clsTClipImport.h"
#include "drawdata/clsXmlVote.h"
#include "shell/gui/Startup.h"
#include "shell/gui/GuiServices.h"
#include "shell/gui/clsCommonDialog.h"
#include "shell/gui/SingleTabController.h"
#include "shell/gui/frmMain.h"
#include "singles/gui/frmNumbers.h"
#include "support/Clock.h"
#include "ui/gui/DisplayScale.h"
#include "ui/gui/clsClickLabel.h"
#include "ui/gui/clsPictureBox.h"
#include "views/gui/CardPictures.h"
#include "views/gui/clsTSingleDraw.h"

using namespace kujimate;
using namespace kujimate::test;
namespace fs = std::filesystem;

namespace {

// The ASSERT leaves only this helper when the node is missing; the action interface is used
// unchecked.
void Press(QAccessibleInterface* a) {
    ASSERT_NE(a, nullptr);
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Example: "102" becomes "1,0,2\r\n". Saved files are compared byte for byte against lines built
// here, CRLF included.
std::string CsvLine(const std::string& digits) {
    std::string s;
    for (size_t i = 0; i < digits.size(); ++i) s += (i ? "," : "") + std::string(1, digits[i]);
    return s + "\r\n";
}

}  // namespace

class SingleTabGuiTest : public ServicesFixture<GuiServices> {
protected:
    // The dialog script reads answer when the dialog is called, not when it is installed, so tests
    // set answer just before each open or save. screen is built only once the window exists,
    // because Screen keeps the window pointer.
    void SetUp() override {
        services.Install({.clock = &clock});
        for (const char* kind : {"Schedule", "Vote"}) StoreDraw812(folder.Path(), kind);
        WriteSjisLines(folder / "SysData/KUJIMATE.ini", {"Kaisaikai = 812"});
        services.InstallDialogScript([this](const clsCommonDialog::Request&) { return answer; });
        w = StartMain();
        ASSERT_NE(w, nullptr);
        screen.emplace(w.get());
        users = folder / "UserData" / "KUJIMATE";
    }
    // Closes only a window that StartMain actually returned.
    void TearDown() override {
        if (w) w->close();
    }
    // One CSV line per digit string, written under the user folder and then opened through the
    // file menu.
    void Open(const std::string& name, const std::vector<std::string>& singles) {
        std::string text;
        for (const auto& s : singles) text += CsvLine(s);
        WriteBytes(users / name, text);
        answer = QString::fromStdString((users / name).string());
        Trigger("mnuFile_Open");
    }
    void Trigger(const char* id, int index = -1) { w->Commands().Trigger(QString::fromUtf8(id), index); }
    const std::vector<int32_t>& Singles() { return w->Document().Singles(); }
    const clsTSingle& Presenter() { return w->Single().Presenter(); }
    QWidget* Cards() { return screen->Widget("シングル"); }
    // A card's mark ("2 第5試合 0": card, match, outcome) or number, as a screen reader reads it.
    QAccessibleInterface* Mark(const char* name) { return screen->Get(QString::fromUtf8(name), "シングル"); }
    // The numbers over the ten cards, left to right.
    QStringList CardNumbers() {
        // Marks are skipped by role. Only the number labels are StaticText, one per card, and an
        // empty card gives an empty text.
        QStringList out;
        QAccessibleInterface* area = screen->Get("シングル");
        for (int i = 0; area && i < area->childCount(); ++i)
            if (area->child(i)->role() == QAccessible::StaticText) out << area->child(i)->text(QAccessible::Name);
        return out;
    }
    // Both read the node after a caption with Beside: the count after its caption, the page after
    // the previous-page arrow.
    QString Count() { return screen->Beside("シングル数"); }
    QString Page() { return screen->Beside("前のページ"); }
    // An arrow counts as usable only if its description is not the disabled marker and it shows
    // the pointing-hand cursor; both must hold.
    bool ArrowUsable(const char* name) {
        QAccessibleInterface* a = screen->Get(QString::fromUtf8(name));
        return a && a->text(QAccessible::Description) != "無効" &&
               qobject_cast<QWidget*>(a->object())->cursor().shape() == Qt::PointingHandCursor;
    }

    FixedClock clock{Date::FromYmdHns(2024, 3, 14, 12, 0, 0)};
    std::unique_ptr<frmMain> w;
    // Optional because Screen has no default constructor and needs the window, which exists only
    // after SetUp.
    std::optional<Screen> screen;
    QString answer;
    fs::path users;
};

// 10 singles of "10210210210" and 15 of zeros: 25 singles at ten cards a page make three pages.
TEST_F(SingleTabGuiTest, AnOpenedFileShowsItsCardsCountPagesCompositionAndFigures) {
    std::vector<std::string> list;
    for (int i = 0; i < 25; ++i) list.push_back(i < 10 ? "10210210210" : "00000000000");
    Open("KMATE-812.csv", list);
    // Tab index 1 is the single tab, which opening a file switches to.
    ASSERT_EQ(w->CurrentTab(), 1);
    EXPECT_EQ(Count(), "25");
    EXPECT_EQ(Page(), "1／3");
    EXPECT_FALSE(ArrowUsable("前のページ"));
    EXPECT_TRUE(ArrowUsable("次のページ"));
    EXPECT_EQ(screen->Row("試合", 1), (QStringList{"開催日", "No", "ホーム", "アウェイ"}));
    EXPECT_EQ(screen->Row("試合", 2), (QStringList{"03/16", "1", "鹿島", "浦和"}));
    EXPECT_EQ(CardNumbers(), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // Match 1: ten singles carry 1, fifteen 0; match 3: ten carry 2.
    EXPECT_EQ(screen->Row("シングル構成", 1), (QStringList{"1", "0", "2"}));
    // Composition row 2 is match 1: ten singles carry 1, fifteen carry 0, none carry 2. Row 4 is
    // match 3, whose digit in the repeated single is 2.
    EXPECT_EQ(screen->Row("シングル構成", 2), (QStringList{"10", "15", ""}));
    EXPECT_EQ(screen->Row("シングル構成", 4), (QStringList{"", "15", "10"}));

    // The expected figures are computed on their own with clsTSingleList from the same vote, then
    // compared with the grid's second column.
    clsTSingleList expected;
    expected.SetVote(w->Draw().Vote());
    const auto figures = expected.SetData_Sub(DigitsToSingle("10210210210"));
    QStringList listCol;
    for (int r = 1; r <= 5; ++r) listCol << screen->Cell("シングル一覧", 2, r);
    ASSERT_FALSE(figures[0].empty());
    for (int r = 0; r < 5; ++r) EXPECT_EQ(listCol[r].toStdString(), figures[static_cast<size_t>(r)]);
    EXPECT_EQ(listCol[3], "4-4-3");
    EXPECT_EQ(screen->Cell("シングル一覧", 1, 1), "１等推定金額");

    // Last page: five cards and five empty ones, their list columns empty.
    for (int i = 0; i < 3; ++i) screen->Press("次のページ");
    EXPECT_EQ(Page(), "3／3");
    // Page 3 holds cards 21 to 25, so index 4 is card 25 and index 5 is the first empty card.
    EXPECT_EQ(CardNumbers().mid(4, 2), (QStringList{"25", ""}));
    EXPECT_EQ(screen->Cell("シングル一覧", 7, 4), "");
    EXPECT_FALSE(ArrowUsable("次のページ"));

    // The View menu's percent display reaches the grid; a click on the grid flips it back.
    Trigger("mnuView_SinglePercent");
    // 10 of 25 is 40% and 15 of 25 is 60%.
    EXPECT_EQ(screen->Row("シングル構成", 2), (QStringList{"40%", "60%", ""}));
    // A press on the grid flips it back to counts, but the menu's check stays set, as the next
    // lines assert.
    screen->PressCell("シングル構成", 1, 5);
    EXPECT_EQ(screen->Cell("シングル構成", 1, 2), "10");
    EXPECT_TRUE(w->Commands().IsChecked("mnuView_SinglePercent"));
}

TEST_F(SingleTabGuiTest, MarksEditCardsSelectionDeletesAndTheSavedListIsTheListShown) {
    Open("KMATE-812.csv", {"00000000000", "11111111111", "22222222222"});
    // While a file is read or written the cards edit nothing.
    w->SetBusy(true);
    Press(Mark("2 第5試合 0"));
    Press(Mark("9 第1試合 0"));
    w->SetBusy(false);
    EXPECT_EQ(Singles(), (std::vector<int32_t>{0, DigitsToSingle("11111111111"), DigitsToSingle("22222222222")}));
    // Card 2, match 5 becomes 0: the single, the composition and the list column follow.
    Press(Mark("2 第5試合 0"));
    EXPECT_EQ(Singles()[1], DigitsToSingle("11110111111"));
    EXPECT_TRUE(Mark("2 第5試合 0")->state().checked);
    EXPECT_FALSE(Mark("2 第5試合 1")->state().checked);
    // Row 6 is match 5: the singles hold 0, 0 and 2, so column 0 counts 2 and column 2 counts 1.
    EXPECT_EQ(screen->Row("シングル構成", 6), (QStringList{"", "2", "1"}));
    EXPECT_EQ(screen->Cell("シングル一覧", 3, 4), "10-1-0");

    // A press on an empty card adds a single of eleven 0s and shows the last page.
    Press(Mark("7 第1試合 2"));
    ASSERT_EQ(Singles().size(), 4u);
    EXPECT_EQ(Singles()[3], 0);
    EXPECT_EQ(CardNumbers()[3], "4");
    EXPECT_EQ(Count(), "4");

    // Select cards 1 and 4 by their numbers and delete them, the question answered Yes.
    Press(Mark("1"));
    QTest::mouseClick(screen->Widget("4", "シングル"), Qt::LeftButton);
    EXPECT_TRUE(Presenter().Selected(0));
    EXPECT_TRUE(Presenter().Selected(3));
    EXPECT_TRUE(Mark("1")->state().selected);
    EXPECT_FALSE(Mark("2")->state().selected);
    EXPECT_EQ(screen->Widget("1", "シングル")->palette().color(QPalette::Window), QColor(Qt::black));
    // The answers are used in order: No for the first delete, Yes for the second.
    rec.answers = {false, true};
    QTest::mouseClick(screen->Widget("選択シングルを削除"), Qt::LeftButton);  // No: nothing changes
    EXPECT_EQ(Singles().size(), 4u);
    QTest::mouseClick(screen->Widget("選択シングルを削除"), Qt::LeftButton);
    ASSERT_EQ(Singles().size(), 2u);
    // Cards 1 and 4 were both zeros; the two left carry 1 and 2 in match 1.
    EXPECT_EQ(screen->Row("シングル構成", 2), (QStringList{"1", "", "1"}));
    EXPECT_EQ(Count(), "2");
    // Nothing selected now: the delete button says so.
    rec.Clear();
    QTest::mouseClick(screen->Widget("選択シングルを削除"), Qt::LeftButton);
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(rec.Messages()[0].text, "削除対象のシングルが選択されていません");
    EXPECT_EQ(rec.Messages()[0].caption, "選択シングルを削除");

    answer = QString::fromStdString((users / "saved.csv").string());
    Trigger("mnuFile_SaveAs");
    // The save holds the singles left, in their shown order.
    EXPECT_EQ(ReadBytes(users / "saved.csv"), CsvLine("11110111111") + CsvLine("22222222222"));
}

TEST_F(SingleTabGuiTest, TheNumberDialogTakesOnlyElevenDigitsOfZeroOneAndTwo) {
    frmNumbers dlg(w.get());
    EXPECT_EQ(dlg.windowTitle(), " 数値入力");
    EXPECT_EQ(dlg.cmdOK()->text(), "O K");
    EXPECT_EQ(dlg.cmdCancel()->text(), "キャンセル");
    // Only 0, 1 and 2 are typed in, so "1a3 0x2" leaves "102". OK needs exactly eleven digits.
    QTest::keyClicks(dlg.txtNumber(), "1a3 0x2");
    EXPECT_EQ(dlg.txtNumber()->text(), "102");
    EXPECT_FALSE(dlg.cmdOK()->isEnabled());
    QTest::keyClicks(dlg.txtNumber(), "10210210");
    EXPECT_EQ(dlg.txtNumber()->text(), "10210210210");
    EXPECT_TRUE(dlg.cmdOK()->isEnabled());
    QTest::keyClick(dlg.txtNumber(), Qt::Key_Backspace);
    EXPECT_FALSE(dlg.cmdOK()->isEnabled());
    // Pasted text reaches the box; OK refuses what is no single and the dialog stays.
    dlg.txtNumber()->setText("10210210213");
    EXPECT_TRUE(dlg.cmdOK()->isEnabled());
    dlg.cmdOK()->click();
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(rec.Messages()[0].text, "入力データが異常です。");
    EXPECT_EQ(rec.Messages()[0].icon, MsgIcon::Warning);
    EXPECT_EQ(dlg.result(), 0);

    // Through the tab's button: the typed single is appended and shown on the last page.
    Trigger("mnuView_Menu", 1);
    // The click below blocks inside the dialog's modal loop; a zero timer runs once that loop has
    // started and fills in the dialog. The ASSERT in the lambda leaves only the lambda.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<frmNumbers*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->txtNumber()->setText("21021021021");
        d->cmdOK()->click();
    });
    QTest::mouseClick(screen->Widget("数値で追加"), Qt::LeftButton);
    ASSERT_EQ(Singles().size(), 1u);
    EXPECT_EQ(Singles()[0], DigitsToSingle("21021021021"));
    EXPECT_EQ(CardNumbers()[0], "1");
    // Closing the dialog without OK must leave the list unchanged.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    Trigger("mnuEdit_SingleAdd2");
    EXPECT_EQ(Singles().size(), 1u);
}

TEST_F(SingleTabGuiTest, TheEditMenuWorksTheSelectionOnlyOnTheSingleTab) {
    Open("KMATE-812.csv", {"00000000000", "11111111111"});
    CommandTable& c = w->Commands();
    // Emitting aboutToShow makes the menu refresh which items are enabled. For mnuEdit_Select,
    // index 0 selects all and index 1 clears the selection.
    emit c.Menu("mnuEdit")->aboutToShow();
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(c.IsEnabled("mnuEdit_Select", i));
    Trigger("mnuEdit_Select", 0);
    EXPECT_TRUE(Presenter().Selected(0) && Presenter().Selected(1));
    Trigger("mnuEdit_Select", 1);
    EXPECT_FALSE(Presenter().Selected(0) || Presenter().Selected(1));
    Trigger("mnuEdit_SingleAdd");
    EXPECT_EQ(Singles().size(), 3u);
    // On tab 0 the add command is disabled, and triggering it anyway changes nothing.
    Trigger("mnuView_Menu", 0);
    emit c.Menu("mnuEdit")->aboutToShow();
    EXPECT_FALSE(c.IsEnabled("mnuEdit_SingleAdd"));
    Trigger("mnuEdit_SingleAdd");  // even if reached: the list stays as it is
    EXPECT_EQ(Singles().size(), 3u);
}

TEST(SingleCards, GeometryColoursMarksAndTheirTags) {
    QWidget host;
    auto* area = new clsPictureBox(&host);
    clsTSingleDraw draw;
    for (int c = 0; c < 3; ++c)
        for (int look = 0; look < 2; ++look) draw.SetImage(c, look, QPixmap(13, 21));
    draw.Initialize(area);
    EXPECT_EQ(area->size(), QSize(532, 320));
    const QImage img = area->Snapshot();
    const QColor pink(245, 80, 165);
    EXPECT_EQ(img.pixelColor(1, 100), pink);             // the 3-pixel frame
    EXPECT_EQ(img.pixelColor(20, 21), pink);             // the double line under the numbers
    EXPECT_EQ(img.pixelColor(20, 22), pink);
    EXPECT_EQ(img.pixelColor(53, 100), pink);            // between cards 1 and 2
    // 21 + 3 × 26 + 3 = 102: rows are 26 pixels apart below the 21-pixel number row.
    EXPECT_EQ(img.pixelColor(20, 21 + 3 * 26 + 3), pink);  // after match 3
    EXPECT_EQ(img.pixelColor(20, 100), QColor(253, 214, 201));  // the first card is tinted
    EXPECT_EQ(img.pixelColor(70, 100), QColor(Qt::white));

    CardMark* m = draw.Mark(9, 2, 10);
    // 9 × 1000 + 2 × 100 + 10 = 9210: card, code, match.
    EXPECT_EQ(m->Tag(), 9210);
    // Code 2 sits 32 pixels right of code 1's column at 6, because the marks are drawn in the
    // order 1, 0, 2.
    EXPECT_EQ(m->geometry().topLeft(), QPoint(53 * 9 + 6 + 32, 24 + 10 * 26 + 10));
    EXPECT_EQ(draw.Mark(0, 1, 0)->geometry().left(), 6);  // display order 1, 0, 2
    EXPECT_EQ(draw.Mark(0, 0, 0)->geometry().left(), 22);
    QSignalSpy down(&draw, &clsTSingleDraw::MouseDown);
    QTest::mousePress(m, Qt::RightButton);
    ASSERT_EQ(down.count(), 1);
    // The signal carries card, code and match, plus Qt::RightButton, whose value is 2. The
    // accessible name counts card and match from 1.
    EXPECT_EQ(down[0], (QList<QVariant>{9, 2, 10, 2}));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(m)->text(QAccessible::Name), "10 第11試合 2");

    // The first call changes all eleven marks, the same value again changes none, and a single
    // differing digit changes one. -1 clears all eleven marks to NoCode.
    draw.SetMark(4, 0);  // eleven 0s: the middle mark of every row
    EXPECT_EQ(draw.LastMarkChanges(), 11);
    draw.SetMark(4, 0);
    EXPECT_EQ(draw.LastMarkChanges(), 0);
    draw.SetMark(4, DigitsToSingle("00000000002"));
    EXPECT_EQ(draw.LastMarkChanges(), 1);
    EXPECT_EQ(draw.DrawnCode(4, 10), 2);
    draw.SetMark(4, -1);
    EXPECT_EQ(draw.LastMarkChanges(), 11);
    EXPECT_EQ(draw.DrawnCode(4, 0), clsTSingleDraw::NoCode);
    draw.SetNo(4, -1, false);
    EXPECT_EQ(draw.NumberLabel(4)->text(), "");
}

TEST_F(SingleTabGuiTest, ShortcutsAreShownAndActByTheTabRule) {
    const std::vector<std::tuple<const char*, int, QString>> shown = {
        {"mnuFile_New", -1, "Ctrl+N"},          {"mnuFile_Open", -1, "Ctrl+O"},  {"mnuFile_Save", -1, "Ctrl+S"},
        {"mnuFile_SaveAs", -1, "Ctrl+Shift+S"}, {"mnuFile_End", -1, "Ctrl+Q"},   {"mnuEdit_SingleDel", -1, "Del"},
        {"mnuEdit_Undo", -1, "Ctrl+Z"},         {"mnuEdit_Select", 0, "Ctrl+A"}, {"mnuEdit_Select", 1, "Ctrl+Shift+A"},
        {"mnuView_Menu", 0, "Ctrl+1"},          {"mnuView_Menu", 1, "Ctrl+2"},   {"mnuView_Menu", 2, "Ctrl+3"},
    };
    for (const auto& [id, index, key] : shown)
        EXPECT_EQ(w->Commands().Action(QString::fromUtf8(id), index)->shortcut().toString(), key) << id;

    // Key clicks reach the shortcuts only once the window is active.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    auto key = [this](Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier) { QTest::keyClick(w.get(), k, m); };
    WriteBytes(users / "keys.csv", CsvLine("00000000000") + CsvLine("11111111111") + CsvLine("22222222222"));
    answer = QString::fromStdString((users / "keys.csv").string());
    key(Qt::Key_O);
    ASSERT_EQ(Singles().size(), 3u);
    ASSERT_EQ(w->CurrentTab(), 1);
    key(Qt::Key_A);
    EXPECT_TRUE(Presenter().Selected(0) && Presenter().Selected(2));
    key(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(Presenter().Selected(0) || Presenter().Selected(2));

    // The Edit menu opened on the Home tab leaves the shortcuts to the tab shown when pressed.
    key(Qt::Key_A);
    key(Qt::Key_1);
    EXPECT_EQ(w->CurrentTab(), 0);
    emit w->Commands().Menu("mnuEdit")->aboutToShow();
    rec.answers = {true};
    key(Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(Singles().size(), 3u);
    key(Qt::Key_2);
    EXPECT_EQ(w->CurrentTab(), 1);
    Trigger("mnuEdit_Select", 1);
    Press(Mark("2"));
    key(Qt::Key_Delete, Qt::NoModifier);
    ASSERT_EQ(Singles().size(), 2u);
    // Ctrl+S writes back to the file opened with Ctrl+O, less card 2.
    key(Qt::Key_S);
    EXPECT_EQ(ReadBytes(users / "keys.csv"), CsvLine("00000000000") + CsvLine("22222222222"));
    key(Qt::Key_3);
    EXPECT_EQ(w->CurrentTab(), 2);
}

TEST_F(SingleTabGuiTest, TheCardAreaWorksByKeyboardAndSaysWhatIsSelectedAndMarked) {
    // Twelve singles make two pages. Focus arrives with the Tab reason and paints the highlight
    // frame at pixel (1, 1).
    Open("KMATE-812.csv", std::vector<std::string>(12, "00000000000"));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QWidget* cards = Cards();
    EXPECT_TRUE(cards->focusPolicy() & Qt::TabFocus);
    cards->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(cards->hasFocus());
    EXPECT_EQ(static_cast<clsPictureBox*>(cards)->Snapshot().pixelColor(1, 1), cards->palette().color(QPalette::Highlight));
    EXPECT_EQ(screen->CursorAt("シングル"), "1 第1試合 1");

    // Moving the cursor repaints the mark it leaves and the one it enters, nothing else.
    QApplication::processEvents();
    struct PaintCount : QObject {
        std::set<QObject*> painted;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint) painted.insert(o);
            return false;
        }
    } paints;
    for (QObject* m : cards->findChildren<CardMark*>()) m->installEventFilter(&paints);
    QTest::keyClick(cards, Qt::Key_Right);
    QApplication::processEvents();
    EXPECT_EQ(paints.painted, (std::set<QObject*>{screen->Widget("1 第1試合 1", "シングル"), screen->Widget("1 第1試合 0", "シングル")}));
    for (QObject* m : cards->findChildren<CardMark*>()) m->removeEventFilter(&paints);

    // Marks read 1, 0, 2 left to right; above match 1 the card's number.
    struct Step {
        Qt::Key key;
        const char* at;
    };
    // The cursor stops at the top row and at the first card. Going down from a number keeps the
    // column last used, so it lands on card 2's middle mark.
    const Step steps[] = {
        {Qt::Key_Right, "1 第1試合 2"}, {Qt::Key_Right, "2 第1試合 1"}, {Qt::Key_Left, "1 第1試合 2"},
        {Qt::Key_Left, "1 第1試合 0"},  {Qt::Key_Up, "1"},             {Qt::Key_Up, "1"},
        {Qt::Key_Left, "1"},            {Qt::Key_Right, "2"},          {Qt::Key_Down, "2 第1試合 0"},
        {Qt::Key_Right, "2 第1試合 2"}, {Qt::Key_Down, "2 第2試合 2"}, {Qt::Key_Up, "2 第1試合 2"},
    };
    for (const Step& s : steps) {
        QTest::keyClick(cards, s.key);
        EXPECT_EQ(screen->CursorAt("シングル"), QString::fromUtf8(s.at)) << "after key " << s.key;
    }
    // Card 2, match 1, mark 2: Space presses it as the mouse does.
    QTest::keyClick(cards, Qt::Key_Space);
    EXPECT_EQ(Singles()[1], DigitsToSingle("20000000000"));
    QAccessibleInterface* two = Mark("2 第1試合 2");
    ASSERT_NE(two, nullptr);
    EXPECT_TRUE(two->state().checked);
    EXPECT_TRUE(two->state().focused);
    EXPECT_FALSE(Mark("2 第1試合 0")->state().checked);
    EXPECT_FALSE(Mark("2 第1試合 0")->state().focused);
    QTest::keyClick(cards, Qt::Key_Left);
    QTest::keyClick(cards, Qt::Key_Return);
    EXPECT_EQ(Singles()[1], 0);

    // Space on a number selects its single; Delete takes it, the question answered Yes.
    QAccessibleInterface* number = Mark("2");
    EXPECT_FALSE(number->state().selected);
    QTest::keyClick(cards, Qt::Key_Up);
    EXPECT_TRUE(number->state().focused);
    QTest::keyClick(cards, Qt::Key_Space);
    EXPECT_TRUE(Presenter().Selected(1));
    EXPECT_TRUE(number->state().selectable && number->state().selected);
    rec.answers = {true};
    QTest::keyClick(cards, Qt::Key_Delete);
    EXPECT_EQ(Singles().size(), 11u);

    QTest::keyClick(cards, Qt::Key_PageDown);
    EXPECT_EQ(Page(), "2／2");
    QTest::keyClick(cards, Qt::Key_PageUp);
    EXPECT_EQ(Page(), "1／2");
    // With the selection cleared and focus gone, no child has the cursor and the frame is no
    // longer highlighted.
    Trigger("mnuEdit_Select", 1);
    cards->clearFocus();
    EXPECT_EQ(screen->CursorAt("シングル"), "");
    EXPECT_NE(static_cast<clsPictureBox*>(cards)->Snapshot().pixelColor(1, 1), cards->palette().color(QPalette::Highlight));
}

TEST_F(SingleTabGuiTest, TheCompositionGridFlipsAndTheSortMenuOpensByKey) {
    Open("KMATE-812.csv", std::vector<std::string>(4, "10210210210"));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QWidget* count = screen->Widget("シングル構成");
    EXPECT_TRUE(count->focusPolicy() & Qt::TabFocus);
    count->setFocus(Qt::TabFocusReason);
    // Four of four singles carry 1 in match 1, so Space shows 100%, and a second Space shows the
    // count 4 again.
    QTest::keyClick(count, Qt::Key_Space);
    EXPECT_EQ(screen->Cell("シングル構成", 1, 2), "100%");
    QTest::keyClick(count, Qt::Key_Space);
    EXPECT_EQ(screen->Cell("シングル構成", 1, 2), "4");

    // From the keyboard the menu opens under the button, whatever the pointer does.
    QWidget* sort = screen->Widget("並び替え");
    QMenu* menu = w->Commands().Menu("mnuEdit_Sort");
    // The pointer is moved away from the button, so a menu placed at the button's bottom-left
    // cannot have come from the pointer.
    QCursor::setPos(w->mapToGlobal(QPoint(600, 500)));
    sort->setFocus(Qt::TabFocusReason);
    QTest::keyClick(sort, Qt::Key_Space);
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->pos(), sort->mapToGlobal(QPoint(0, sort->height())));
    menu->close();
    // A mouse click must not use the keyboard's position; only the inequality is checked.
    QTest::mouseClick(sort, Qt::LeftButton);
    ASSERT_TRUE(menu->isVisible());
    EXPECT_NE(menu->pos(), sort->mapToGlobal(QPoint(0, sort->height())));
    menu->close();
}

// Run once more at display scale 2 (ctest GuiPicturesAtScale2): every picture and the cards'
// canvas are drawn at the screen's density, not enlarged from 96-dpi pixels.
TEST_F(SingleTabGuiTest, PicturesAreDrawnAtTheScreensPixelDensity) {
    const qreal ratio = qApp->devicePixelRatio();
    // The expected ratio is the QT_SCALE_FACTOR the run is given, or 1 when it is unset.
    EXPECT_DOUBLE_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
    Open("KMATE-812.csv", {"10210210210"});
    Trigger("mnuView_Menu", 2);
    Trigger("mnuView_Menu", 1);
    auto* cards = static_cast<clsPictureBox*>(Cards());
    EXPECT_EQ(cards->Snapshot().size(), cards->size() * ratio);
    for (const QPixmap& pm : {MarkPicture(1, false), MarkPicture(0, true), PageArrowPicture(1, true)}) {
        EXPECT_EQ(pm.devicePixelRatio(), ratio);
        // Each picture must be rendered at the ratio, so its device size equals its logical size
        // times the ratio.
        EXPECT_EQ(pm.size(), LogicalSize(pm) * ratio);
    }
    int pictures = 0;
    for (QLabel* l : w->findChildren<QLabel*>()) {
        const QPixmap pm = l->pixmap();
        if (pm.isNull() || pm.height() <= 1) continue;  // the tab bar's one-line gradient is stretched
        EXPECT_EQ(pm.devicePixelRatio(), ratio) << l->objectName().toStdString();
        ++pictures;
    }
    // 3 + 2 + 2 + 4 = 11 labels at least, so a run that finds too few pictures fails rather than
    // passing on nothing.
    EXPECT_GE(pictures, 3 + 2 + 2 + 4);  // tab images, page arrows of both tabs, result cells
    auto* count = static_cast<clsPictureBox*>(screen->Widget("シングル構成"));
    EXPECT_EQ(count->Snapshot().size(), count->size() * ratio);
}

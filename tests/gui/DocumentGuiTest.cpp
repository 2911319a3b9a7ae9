#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <filesystem>

#include "Screen.h"
#include "common/TestSupport.h"
#include "shell/RecentFiles.h"
#include "shell/gui/Startup.h"
#include "shell/gui/GuiServices.h"
#include "shell/gui/clsCommonDialog.h"
#include "shell/gui/FileCommands.h"
#include "shell/gui/RecoveryKeeper.h"
#include "shell/gui/SingleTabController.h"
#include "shell/gui/frmMain.h"
#include "singles/clsTClipImport.h"
#include "singles/clsTFileCSV.h"

using namespace kujimate;
using namespace kujimate::test;
namespace fs = std::filesystem;

namespace {
constexpr const char* SaveQuestion = "シングルリストは変更されています。保存しますか？";
const QString Plain = QStringLiteral(" Kasumiworks  KUJIMATE");

// What the mouse gives for a double click: press, release, the double click, release.
void DoubleClick(QWidget* w) {
    QTest::mousePress(w, Qt::LeftButton);
    QTest::mouseRelease(w, Qt::LeftButton);
    QTest::mouseDClick(w, Qt::LeftButton);
    QTest::mouseRelease(w, Qt::LeftButton);
}
}  // namespace

// The user's list kept safe: the changed state, the save question, undo and redo, the
// recovery copy and the ways a file comes in from outside.
class DocumentGuiTest : public ServicesFixture<GuiServices> {
protected:
    void SetUp() override {
        WriteSjisLines(folder / "SysData/KUJIMATE.ini", {"Kaisaikai = 700"});
        services.InstallDialogScript([this](const clsCommonDialog::Request& r) {
            requests.push_back(r);
            return answer;
        });
        users = folder / "UserData" / "KUJIMATE";
        Restart();
    }
    void Restart() {
        w = StartMain();
        ASSERT_NE(w, nullptr);
        screen.emplace(w.get());
    }
    void TearDown() override {
        rec.defaultChoice = Answer::No;
        if (w) w->close();
    }
    void Trigger(const char* id, int index = -1) { w->Commands().Trigger(QString::fromUtf8(id), index); }
    const std::vector<int32_t>& Singles() { return w->Document().Singles(); }
    const clsTSingle& Cards() { return w->Single().Presenter(); }
    // A card's mark or number, as a screen reader names it ("2 第5試合 0", "2").
    void Press(const QString& name) { screen->Press(name, QStringLiteral("シングル")); }
    void Open(const fs::path& p) {
        answer = QString::fromStdString(p.string());
        Trigger("mnuFile_Open");
    }
    std::vector<int32_t> FileList(const fs::path& p) {
        QuietReports quiet;
        int32_t n = 0;
        std::vector<int32_t> l;
        if (!clsTFileCSV().CsvLoad(p.string(), n, l)) return {-1};
        l.resize(static_cast<size_t>(n));
        return l;
    }
    int Questions() const {
        int n = 0;
        for (const auto& m : rec.Messages()) n += m.text == SaveQuestion;
        return n;
    }
    std::unique_ptr<frmMain> w;
    std::optional<Screen> screen;
    std::vector<clsCommonDialog::Request> requests;
    QString answer;
    fs::path users;
};

TEST_F(DocumentGuiTest, AChangedListIsNeverGivenUpUnasked) {
    WriteBytes(users / "KMATE-812.csv", "1,0,2,1,0,2,1,0,2,1,0\r\n2,2,2,2,2,2,2,2,2,2,2\r\n");
    Open(users / "KMATE-812.csv");
    ASSERT_EQ(Singles().size(), 2u);
    EXPECT_EQ(w->windowTitle(), Plain + " - [KMATE-812.csv]");
    EXPECT_EQ(Questions(), 0);

    Trigger("mnuEdit_SingleAdd");
    ASSERT_EQ(Singles().size(), 3u);
    EXPECT_EQ(w->windowTitle(), Plain + " - [KMATE-812.csv]*");

    // Cancel (and Escape) keeps the window and the list.
    rec.choices = {Answer::Cancel};
    EXPECT_FALSE(w->close());
    ASSERT_EQ(Questions(), 1);
    const auto q = rec.Messages().back();
    EXPECT_EQ(q.caption, "KUJIMATE");
    EXPECT_EQ(q.icon, MsgIcon::Question);
    EXPECT_EQ(Singles().size(), 3u);

    // New and Open ask as well; Cancel stops them before the dialog.
    rec.choices = {Answer::Cancel, Answer::Cancel};
    Trigger("mnuFile_New");
    requests.clear();
    Trigger("mnuFile_Open");
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(Singles().size(), 3u);
    EXPECT_EQ(Questions(), 3);

    // Yes saves into the current file, then goes on.
    const std::vector<int32_t> before = Singles();
    rec.choices = {Answer::Yes};
    Trigger("mnuFile_New");
    EXPECT_EQ(FileList(users / "KMATE-812.csv"), before);
    EXPECT_TRUE(Singles().empty());
    EXPECT_EQ(w->windowTitle(), Plain);

    // An unchanged list is never asked about.
    rec.Clear();
    Trigger("mnuFile_New");
    EXPECT_EQ(Questions(), 0);
}

TEST_F(DocumentGuiTest, YesWithoutAFileIsSaveAsAndAFailedOrCancelledSaveStopsTheCommand) {
    Trigger("mnuView_Menu", 1);
    Trigger("mnuEdit_SingleAdd");
    EXPECT_EQ(w->windowTitle(), Plain + "*");

    // The Save As dialog cancelled: nothing is lost, the window stays.
    rec.choices = {Answer::Yes};
    answer.clear();
    EXPECT_FALSE(w->close());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].save);
    EXPECT_EQ(Singles().size(), 1u);

    // A save that fails claims no path and keeps the list changed.
    WriteBytes(users / "plain-file", "x");
    answer = QString::fromStdString((users / "plain-file" / "list.csv").string());
    rec.choices = {Answer::Yes};
    Trigger("mnuFile_New");
    EXPECT_EQ(Singles().size(), 1u);
    EXPECT_EQ(w->Document().CurrentFile(), "");
    EXPECT_EQ(w->windowTitle(), Plain + "*");
    answer = QString::fromStdString((users / "plain-file" / "other").string());
    Trigger("mnuFile_SaveAs");
    EXPECT_EQ(w->Document().CurrentFile(), "");
    EXPECT_TRUE(w->Document().IsChanged());

    // A good name: saved, unchanged, the caption names the file.
    answer = QString::fromStdString((users / "mine").string());
    rec.choices = {Answer::Yes};
    EXPECT_TRUE(w->close());
    EXPECT_EQ(FileList(users / "mine.csv"), (std::vector<int32_t>{0}));
    w.reset();
}

TEST_F(DocumentGuiTest, UndoAndRedoWalkEveryKindOfChangeAndSaveWhatIsShown) {
    WriteBytes(users / "list.csv",
               "1,0,2,1,0,2,1,0,2,1,0\r\n2,2,2,2,2,2,2,2,2,2,2\r\n0,0,0,0,0,0,0,0,0,0,0\r\n"
               "1,1,1,1,1,1,1,1,1,1,1\r\n2,2,2,2,2,2,2,2,2,2,2\r\n");
    Open(users / "list.csv");
    QAction* undo = w->Commands().Action("mnuEdit_Undo");
    QAction* redo = w->Commands().Action("mnuEdit_Redo");
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_EQ(undo->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(redo->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));
    // The Edit menu's first two items as a screen reader reads them; nothing to undo or redo.
    using Items = std::vector<std::pair<std::string, bool>>;
    auto undoRedo = [&] {
        const Items items = screen->MenuItems("編集(E)");
        return items.size() < 2 ? Items{} : Items(items.begin(), items.begin() + 2);
    };
    EXPECT_EQ(undoRedo(), (Items{{"元に戻す(U)", false}, {"やり直し(R)", false}}));

    // Each kind of step, and the noun the undo item names it by.
    std::vector<std::vector<int32_t>> shown{Singles()};
    std::vector<SingleFrame> frames{w->Document().Frame()};
    std::vector<std::string> nouns{""};
    auto step = [&](const char* noun) {
        shown.push_back(Singles());
        frames.push_back(w->Document().Frame());
        nouns.push_back(noun);
        EXPECT_EQ(undoRedo(), (Items{{"元に戻す(U) " + nouns.back(), true}, {"やり直し(R)", false}})) << noun;
    };
    Press("1 第1試合 2");  // a mark press
    step("マーク");
    Trigger("mnuEdit_SingleAdd");
    step("追加");
    Press("2");  // the second card's number selects it
    rec.answers = {true};
    Trigger("mnuEdit_SingleDel");
    step("削除");
    rec.Clear();
    Trigger("mnuEdit_JSingleDel");
    step("重複削除");
    Trigger("mnuEdit_Sort_Mark", 0);  // home wins
    step("並び替え");
    QApplication::clipboard()->setText("10210210210\r\n22222222222\r\n");
    Trigger("mnuTool_ClipImport_Class", 0);
    step("取り込み");
    for (size_t i = 1; i < shown.size(); ++i) ASSERT_NE(shown[i], shown[i - 1]) << i;
    EXPECT_TRUE(undo->isEnabled());

    // Undo names the step below, redo the one just taken back.
    for (size_t i = shown.size() - 1; i > 0; --i) {
        undo->trigger();
        ASSERT_EQ(Singles(), shown[i - 1]) << i;
        ASSERT_EQ(w->Document().Frame(), frames[i - 1]) << i;
        const std::string below = i > 1 ? "元に戻す(U) " + nouns[i - 1] : "元に戻す(U)";
        EXPECT_EQ(undoRedo(), (Items{{below, i > 1}, {"やり直し(R) " + nouns[i], true}})) << i;
    }
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(w->windowTitle(), Plain + " - [list.csv]");  // back at the saved list
    for (size_t i = 1; i < shown.size(); ++i) {
        redo->trigger();
        ASSERT_EQ(Singles(), shown[i]) << i;
    }
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_EQ(undoRedo(), (Items{{"元に戻す(U) 取り込み", true}, {"やり直し(R)", false}}));
    undo->trigger();
    undo->trigger();
    Trigger("mnuView_Menu", 1);
    Trigger("mnuFile_Save");
    EXPECT_EQ(FileList(users / "list.csv"), Singles());
    EXPECT_EQ(w->windowTitle(), Plain + " - [list.csv]");
    undo->trigger();  // past the saved point: changed again
    EXPECT_EQ(w->windowTitle(), Plain + " - [list.csv]*");
    // Open clears the history, and the items say so.
    rec.choices = {Answer::No};
    Open(users / "list.csv");
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_EQ(undoRedo(), (Items{{"元に戻す(U)", false}, {"やり直し(R)", false}}));
}

// A file from which no single is read (a spreadsheet's CSV) is a failed open: the user is
// told, and the file is not the list's, so a save asks for a name and never overwrites it.
TEST_F(DocumentGuiTest, AFileWithoutSinglesIsNotTakenAsTheListsFile) {
    const std::string sheet = "date,amount,memo,a,b,c,d,e,f,g,h,i\r\n2025/03/01,200,BIG,1,0,2,1,0,2,1,0,2\r\n";
    WriteBytes(users / "KMATE-812.csv", sheet);
    Open(users / "KMATE-812.csv");
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(rec.Messages()[0].text, "シングルファイルとして読み込めませんでした：KMATE-812.csv");
    EXPECT_EQ(rec.Messages()[0].icon, MsgIcon::Warning);
    EXPECT_TRUE(Singles().empty());
    EXPECT_TRUE(w->Document().CurrentFile().empty());
    EXPECT_EQ(w->windowTitle(), Plain);
    EXPECT_TRUE(w->Files().Recent().Paths().empty());
    Trigger("mnuEdit_SingleAdd");
    requests.clear();
    answer.clear();  // the save dialog cancelled
    Trigger("mnuFile_Save");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].save);
    EXPECT_EQ(ReadBytes(users / "KMATE-812.csv"), sheet);
}

// Pressing the outcome a single already has changes nothing: no "*", no step, redo kept.
TEST_F(DocumentGuiTest, APressThatChangesNothingIsNoEdit) {
    WriteBytes(users / "list.csv", "1,0,2,1,0,2,1,0,2,1,0\r\n");
    Open(users / "list.csv");
    auto mark = [&](const char* name) { return screen->Widget(QString::fromUtf8(name), "シングル"); };
    QTest::mouseClick(mark("1 第1試合 1"), Qt::LeftButton);  // match 1 is a home win already
    EXPECT_EQ(w->windowTitle(), Plain + " - [list.csv]");
    EXPECT_FALSE(w->Commands().IsEnabled("mnuEdit_Undo"));
    QTest::mouseClick(mark("1 第1試合 2"), Qt::LeftButton);
    EXPECT_EQ(w->windowTitle(), Plain + " - [list.csv]*");
    Trigger("mnuEdit_Undo");
    QTest::mouseClick(mark("1 第1試合 1"), Qt::LeftButton);
    EXPECT_EQ(w->windowTitle(), Plain + " - [list.csv]");
    EXPECT_FALSE(w->Commands().IsEnabled("mnuEdit_Undo"));
    EXPECT_TRUE(w->Commands().IsEnabled("mnuEdit_Redo"));
}

TEST_F(DocumentGuiTest, UndoKeepsThePageWhereItCanAndClearsTheSelection) {
    std::string text;
    for (int i = 0; i < 25; ++i) text += "0,0,0,0,0,0,0,0,0,0,0\r\n";
    WriteBytes(users / "list.csv", text);
    Open(users / "list.csv");
    for (int i = 0; i < 2; ++i) screen->Press("次のページ");
    for (int n = 21; n <= 25; ++n) Press(QString::number(n));
    rec.answers = {true};
    Trigger("mnuEdit_SingleDel");
    EXPECT_EQ(Cards().Page(), 1);
    EXPECT_EQ(screen->Beside("前のページ"), "2／2");
    Press("11");
    Trigger("mnuEdit_Undo");
    EXPECT_EQ(Singles().size(), 25u);
    EXPECT_EQ(Cards().Page(), 1);
    EXPECT_FALSE(Cards().Selected(10));
    EXPECT_FALSE(screen->Get("11", "シングル")->state().selected);
    screen->Press("次のページ");
    Trigger("mnuEdit_SingleAdd");
    EXPECT_EQ(Cards().Page(), 2);
    Trigger("mnuEdit_Undo");
    EXPECT_EQ(Cards().Page(), 2);  // still a page of the list
    EXPECT_EQ(screen->Beside("前のページ"), "3／3");
    Trigger("mnuEdit_Undo");
    EXPECT_EQ(Cards().LastPage(), 2);
}

TEST_F(DocumentGuiTest, ADoubleClickCountsOnce) {
    Trigger("mnuView_Menu", 1);
    DoubleClick(screen->Widget("5 第1試合 1", "シングル"));  // an empty card
    ASSERT_EQ(Singles().size(), 1u);
    DoubleClick(screen->Widget("1", "シングル"));
    EXPECT_TRUE(Cards().Selected(0));
    // The page arrows keep their rule: a double click moves twice.
    for (int i = 0; i < 30; ++i) Trigger("mnuEdit_SingleAdd");
    for (int i = 0; i < 3; ++i) screen->Press("前のページ");
    EXPECT_EQ(Cards().Page(), 0);
    DoubleClick(screen->Widget("次のページ"));
    EXPECT_EQ(Cards().Page(), 2);
}

TEST_F(DocumentGuiTest, AnUnsavedListComesBackAfterTheProgramDied) {
    WriteBytes(users / "KMATE-812.csv", "1,1,1,1,1,1,1,1,1,1,1\r\n");
    Open(users / "KMATE-812.csv");
    const fs::path recovery = w->Recovery().Path().toStdString();
    EXPECT_FALSE(fs::exists(recovery));
    Trigger("mnuEdit_SingleAdd");
    Press("2 第6試合 2");
    const std::vector<int32_t> edited = Singles();
    // Written within the interval after the first change, not before.
    EXPECT_FALSE(fs::exists(recovery));
    QTest::qWait(RecoveryKeeper::RecoveryDelayMs + 300);
    w->Recovery().FinishWrite();
    ASSERT_TRUE(fs::exists(recovery));
    w.reset();  // died without a word: no close

    Restart();
    rec.Clear();
    rec.answers = {true};
    w->StartUp({});
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(rec.Messages()[0].text, "前回保存されなかったシングルリストがあります。復元しますか？");
    EXPECT_EQ(rec.Messages()[0].caption, "KUJIMATE");
    EXPECT_EQ(Singles(), edited);
    EXPECT_EQ(w->Draw().Kaisaikai(), 812);
    EXPECT_EQ(w->windowTitle(), Plain + " - [KMATE-812.csv]*");
    EXPECT_EQ(w->CurrentTab(), 1);
    // A save makes it unchanged and takes the copy away.
    Trigger("mnuFile_Save");
    EXPECT_FALSE(fs::exists(recovery));
    EXPECT_EQ(FileList(users / "KMATE-812.csv"), edited);

    // Declined: deleted, the list stays empty.
    Trigger("mnuEdit_SingleAdd");
    w->Recovery().Write();
    w->Recovery().FinishWrite();
    ASSERT_TRUE(fs::exists(recovery));
    w.reset();
    Restart();
    rec.answers = {false};
    w->StartUp({});
    EXPECT_FALSE(fs::exists(recovery));
    EXPECT_TRUE(Singles().empty());

    // Damaged copies are dropped without a question.
    for (std::string bad : {std::string(), std::string("KJMRECV1"), std::string(3000, '\x7f')}) {
        WriteBytes(recovery, bad);
        rec.Clear();
        w->StartUp({});
        EXPECT_TRUE(rec.Messages().empty());
        EXPECT_FALSE(fs::exists(recovery));
    }
    // A folder in the copy's place cannot be read: no copy, no question, left where it is.
    fs::create_directories(recovery / "inside");
    rec.Clear();
    w->StartUp({});
    EXPECT_TRUE(rec.Messages().empty());
    EXPECT_TRUE(fs::is_directory(recovery / "inside"));
    EXPECT_TRUE(Singles().empty());
}

// Started with a file after the program was killed: a restored list stays, the file named is
// not opened and the status bar says so; declined, the file opens.
TEST_F(DocumentGuiTest, ARestoredListIsNotReplacedByTheFileNamedAtStart) {
    WriteBytes(users / "KMATE-812.csv", "1,1,1,1,1,1,1,1,1,1,1\r\n");
    WriteBytes(users / "other.csv", "2,2,2,2,2,2,2,2,2,2,2\r\n2,2,2,2,2,2,2,2,2,2,2\r\n");
    const QString other = QString::fromStdString((users / "other.csv").string());
    auto killAfterAnEdit = [&] {
        rec.defaultChoice = Answer::No;  // the list before is given up
        Open(users / "KMATE-812.csv");
        Trigger("mnuEdit_SingleAdd");
        w->Recovery().Write();
        w->Recovery().FinishWrite();
        w.reset();  // died without a word
        Restart();
        rec.Clear();
        rec.defaultChoice = Answer::Cancel;
    };
    killAfterAnEdit();
    const std::vector<int32_t> edited{DigitsToSingle("11111111111"), 0};
    rec.answers = {true};
    w->StartUp({other});
    ASSERT_EQ(rec.Messages().size(), 1u);  // the recovery question only, no save question
    EXPECT_EQ(Singles(), edited);
    EXPECT_EQ(w->Document().CurrentFile(), (users / "KMATE-812.csv").string());
    EXPECT_EQ(w->windowTitle(), Plain + " - [KMATE-812.csv]*");
    EXPECT_EQ(w->StatusText(), "復元したシングルリストを表示しています（other.csv は開いていません）");
    EXPECT_TRUE(fs::exists(w->Recovery().Path().toStdString()));

    killAfterAnEdit();
    rec.answers = {false};
    w->StartUp({other});
    EXPECT_EQ(Singles().size(), 2u);
    EXPECT_EQ(w->windowTitle(), Plain + " - [other.csv]");
}

TEST_F(DocumentGuiTest, RecentFilesTheCommandLineAndADroppedFile) {
    WriteBytes(users / "a.csv", "1,1,1,1,1,1,1,1,1,1,1\r\n");
    WriteBytes(users / "b.csv", "2,2,2,2,2,2,2,2,2,2,2\r\n2,2,2,2,2,2,2,2,2,2,2\r\n");
    Open(users / "a.csv");
    Open(users / "b.csv");
    Open(users / "a.csv");
    const std::vector<std::string> both{(users / "a.csv").string(), (users / "b.csv").string()};
    EXPECT_EQ(w->Files().Recent().Paths(), both);
    QMenu* recent = w->Commands().Menu("mnuFile_Recent");
    ASSERT_EQ(recent->actions().size(), 2);
    EXPECT_TRUE(recent->actions()[1]->text().startsWith("&2 "));
    recent->actions()[1]->trigger();
    EXPECT_EQ(Singles().size(), 2u);
    EXPECT_EQ(w->Files().Recent().Paths().front(), both[1]);

    // A file that no longer opens goes from the list after its load message.
    fs::remove(users / "a.csv");
    rec.Clear();
    recent->actions()[1]->trigger();
    EXPECT_FALSE(rec.Messages().empty());
    EXPECT_EQ(w->Files().Recent().Paths(), (std::vector<std::string>{both[1]}));

    // Kept in a file of its own; a damaged one gives what can be used.
    WriteBytes(folder / "UserData/KUJIMATE/RecentFiles.txt", std::string("\0\0garbage\r\n\r\n", 13) + both[1] + "\r\n");
    RecentFiles r;
    r.Load();
    EXPECT_EQ(r.Paths(), (std::vector<std::string>{both[1]}));

    // The command line opens its file as File > Open would.
    WriteBytes(users / "KMATE-813.csv", "0,0,0,0,0,0,0,0,0,0,0\r\n");
    w->StartUp({QString::fromStdString((users / "KMATE-813.csv").string())});
    EXPECT_EQ(Singles().size(), 1u);
    EXPECT_EQ(w->Draw().Kaisaikai(), 813);

    // A dropped CSV file, with the save question first when the list is changed.
    Trigger("mnuEdit_SingleAdd");
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(both[1]))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    rec.Clear();
    rec.choices = {Answer::No};
    QApplication::sendEvent(w.get(), &drop);
    QTest::qWait(20);
    EXPECT_EQ(Questions(), 1);
    EXPECT_EQ(Singles().size(), 2u);
    QMimeData text;
    text.setUrls({QUrl::fromLocalFile(QString::fromStdString((users / "notes.txt").string()))});
    QDragEnterEvent other(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    other.ignore();
    QApplication::sendEvent(w.get(), &other);
    EXPECT_FALSE(other.isAccepted());
}

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <random>

#include "common/TestSupport.h"
#include "shell/gui/Startup.h"
#include "shell/gui/frmMain.h"

using namespace kujimate;
using namespace kujimate::test;

class ListCommandsTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        w = StartMain();
        ASSERT_NE(w, nullptr);
    }
    void TearDown() override {
        if (w) w->close();
    }
    void Import(const QString& text) {
        QApplication::clipboard()->setText(text);
        w->Commands().Trigger("mnuTool_ClipImport_Class", 0);
    }
    std::unique_ptr<frmMain> w;
};

TEST_F(ListCommandsTest, ImportDedupeSortAndCopyWorkOnTheWindowsList) {
    Import("10210210210\r\n11111111111\r\nnot a single\r\n10210210210\r\n");
    ASSERT_EQ(w->Document().Singles().size(), 3u);
    EXPECT_EQ(w->CurrentTab(), 2);
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(rec.Messages()[0].text, "3口取り込みしました");
    rec.Clear();

    w->Commands().Trigger("mnuView_Menu", 0);
    w->Commands().Trigger("mnuEdit_JSingleDel");
    EXPECT_EQ(w->Document().Singles().size(), 2u);
    EXPECT_EQ(w->CurrentTab(), 2);
    EXPECT_EQ(rec.Messages().size(), 1u);

    // Fewest home wins first when ascending.
    w->Commands().Trigger("mnuEdit_Sort_Mark", 0);  // ホーム勝ち
    EXPECT_EQ(w->Document().Singles()[0] % 3, 1);  // 10210210210: match 1 is a home win, four in all
    EXPECT_NE(w->Document().Singles()[1], w->Document().Singles()[0]);
    const int32_t first = w->Document().Singles()[0];
    w->Commands().Trigger("mnuEdit_Sort_Order");  // descending now
    EXPECT_FALSE(w->Commands().IsChecked("mnuEdit_Sort_Order"));
    w->Commands().Trigger("mnuEdit_Sort_Mark", 0);
    EXPECT_NE(w->Document().Singles()[0], first);

    rec.Clear();
    w->Commands().Trigger("mnuTool_Clipboard_Class", 3);
    EXPECT_FALSE(QApplication::clipboard()->text().isEmpty());
    ASSERT_EQ(rec.Messages().size(), 1u);
    EXPECT_EQ(rec.Messages()[0].text, "クリップボードへコピーしました");
}

// The clipboard's text as the platform gives it (Qt: LF line ends everywhere): every line the
// user sees is a line of the import, whatever ends it; garbage is judged by the import's rules.
TEST_F(ListCommandsTest, TheClipboardsLinesAreTheLinesTheUserSees) {
    struct Case {
        QString text;
        size_t singles;
    } cases[] = {
        {"10210210210\n11111111111\nnot a single\n22222222222\n", 3},
        {"10210210210\r\n11111111111\r\n", 2},
        {"10210210210\r11111111111\r", 2},
        {"07:10210210210\r\n\n1021 0210 210\r\r\nNo.3:22222222222", 3},
    };
    for (const Case& c : cases) {
        rec.Clear();
        w->Commands().Trigger("mnuView_Menu", 0);
        Import(c.text);
        EXPECT_EQ(w->Document().Singles().size(), c.singles) << c.text.toStdString();
        EXPECT_EQ(w->CurrentTab(), 2);
        ASSERT_EQ(rec.Messages().size(), 1u);
        EXPECT_EQ(rec.Messages()[0].text, std::to_string(c.singles) + "口取り込みしました");
        // The busy pointer from the clipboard's read to the list taken.
        ASSERT_FALSE(rec.entries.empty());
        EXPECT_EQ(rec.entries.front().kind, RecordingReporter::Kind::BusyBegin);
    }
    // Binary garbage: no line of eleven digits, nothing taken, no word.
    QString garbage;
    std::mt19937 rng(30);
    for (int i = 0; i < 200000; ++i) garbage += QChar(static_cast<char16_t>(1 + rng() % 0xD7FF));
    rec.Clear();
    Import(garbage);
    EXPECT_EQ(w->Document().Singles().size(), 3u);  // the list before
    EXPECT_TRUE(rec.Messages().empty());
}

TEST_F(ListCommandsTest, PayoutAndPopularitySortsNeedAVoteRecord) {
    QMenu* edit = w->menuBar()->actions()[1]->menu();
    emit edit->aboutToShow();
    CommandTable& c = w->Commands();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(c.IsEnabled("mnuEdit_Sort_Money", i));
        EXPECT_FALSE(c.IsEnabled("mnuEdit_Sort_Ninki", i));
        EXPECT_TRUE(c.IsEnabled("mnuEdit_Sort_Mark", i));
    }
    EXPECT_FALSE(c.IsEnabled("mnuEdit_Sort_Result"));
    c.Trigger("mnuView_Menu", 2);
    emit edit->aboutToShow();
    EXPECT_TRUE(c.IsEnabled("mnuEdit_Sort_Result"));
    // Nothing to import: the list stays and the tab does not change.
    Import("nothing here");
    EXPECT_TRUE(w->Document().Singles().empty());
    EXPECT_TRUE(rec.Messages().empty());
}

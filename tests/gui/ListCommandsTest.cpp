#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>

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

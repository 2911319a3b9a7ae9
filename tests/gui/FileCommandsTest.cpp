/*
 * Drives the main window's File commands (Open, New, Save, Save As) through its command table,
 * with the file dialog swapped for a script that records each request and returns whatever the
 * answer field holds; an empty answer acts as a cancel. Each test writes CSV files under the user
 * folder, triggers commands, then checks the list, the draw number, the tab, the window title, the
 * messages and the bytes on disk. The fixture starts at draw 700, so dialog defaults and draw
 * changes taken from a file name can be told apart.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <filesystem>

#include "Screen.h"
#include "common/TestSupport.h"
#include "shell/gui/Startup.h"
#include "shell/gui/GuiServices.h"
#include "shell/gui/clsCommonDialog.h"
#include "shell/gui/frmMain.h"

using namespace kujimate;
using namespace kujimate::test;
namespace fs = std::filesystem;

class FileCommandsTest : public ServicesFixture<GuiServices> {
protected:
    void SetUp() override {
        // Written before StartMain so the window starts at draw 700; the default name
        // KMATE-700.csv and the unchanged draw after a failed open both rest on it.
        WriteSjisLines(folder / "SysData/KUJIMATE.ini", {"Kaisaikai = 700"});
        // Every request is kept so tests can check its title, filter, folder and default name; the
        // answer is read at call time, so a test sets it just before each trigger.
        services.InstallDialogScript([this](const clsCommonDialog::Request& r) {
            requests.push_back(r);
            return answer;
        });
        w = StartMain();
        ASSERT_NE(w, nullptr);
        users = folder / "UserData" / "KUJIMATE";
    }
    void TearDown() override {
        if (w) w->close();
    }
    void Trigger(const char* id) { w->Commands().Trigger(QString::fromUtf8(id)); }
    const std::vector<int32_t>& Singles() { return w->Document().Singles(); }
    QString CurrentFile() { return QString::fromStdString(w->Document().CurrentFile()); }
    std::unique_ptr<frmMain> w;
    std::vector<clsCommonDialog::Request> requests;
    QString answer;
    fs::path users;
};

TEST_F(FileCommandsTest, OpenTakesTheListAndTheDrawFromTheFile) {
    // Three rows of eleven marks, one row per single; the 812 in the name is the draw that Open
    // moves to.
    WriteBytes(users / "KMATE-812.csv", "1,0,2,1,0,2,1,0,2,1,0\r\n2,2,2,2,2,2,2,2,2,2,2\r\n0,0,0,0,0,0,0,0,0,0,0\r\n");
    answer.clear();
    Trigger("mnuFile_Open");  // cancelled: nothing changes
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title, "ファイルを開く");
    EXPECT_EQ(requests[0].filter, "CSVファイル(*.csv)");
    EXPECT_EQ(requests[0].dir, QString::fromStdString((users).string()));
    EXPECT_EQ(requests[0].defaultName, "KMATE-700.csv");
    EXPECT_EQ(w->CurrentTab(), 0);

    answer = QString::fromStdString((users / "KMATE-812").string());  // typed without extension
    Trigger("mnuFile_Open");
    EXPECT_EQ(Singles().size(), 3u);
    EXPECT_EQ(w->Draw().Kaisaikai(), 812);
    EXPECT_EQ(w->CurrentTab(), 1);
    EXPECT_EQ(w->windowTitle(), " Kasumiworks  KUJIMATE - [KMATE-812.csv]");
    EXPECT_TRUE(rec.Messages().empty());
    w->Commands().Trigger("mnuView_Menu", 0);
    EXPECT_EQ(Screen(w.get()).Get("開催回")->text(QAccessible::Value), "812");

    Trigger("mnuFile_New");
    EXPECT_TRUE(Singles().empty());
    EXPECT_EQ(w->CurrentTab(), 0);
    EXPECT_EQ(w->windowTitle(), " Kasumiworks  KUJIMATE");
    // New empties the list and the title but keeps the draw that the opened file set.
    EXPECT_EQ(w->Draw().Kaisaikai(), 812);
}

TEST_F(FileCommandsTest, AFailedOpenLeavesNoFileToSaveOver) {
    // The last field x cannot be read as a mark, so the open fails after the file reports it.
    WriteBytes(users / "list.csv", "1,0,2,1,0,2,1,0,2,1,x\r\n");
    answer = QString::fromStdString((users / "list.csv").string());
    Trigger("mnuFile_Open");
    EXPECT_FALSE(rec.Messages().empty());  // the file's own report
    EXPECT_TRUE(Singles().empty());
    EXPECT_EQ(w->CurrentTab(), 1);
    EXPECT_EQ(CurrentFile(), "");
    EXPECT_EQ(w->windowTitle(), " Kasumiworks  KUJIMATE");
    EXPECT_EQ(w->Draw().Kaisaikai(), 700);  // no draw in the name
    // Save now asks for a name instead of overwriting the unreadable file.
    answer.clear();
    requests.clear();
    Trigger("mnuFile_Save");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].save);
    EXPECT_EQ(ReadBytes(users / "list.csv"), "1,0,2,1,0,2,1,0,2,1,x\r\n");
}

TEST_F(FileCommandsTest, SaveWithoutAFileIsSaveAsAndExtensionsAreChecked) {
    WriteBytes(users / "KMATE-700.csv", "1,1,1,1,1,1,1,1,1,1,1\r\n");
    answer = QString::fromStdString((users / "KMATE-700.csv").string());
    Trigger("mnuFile_Open");
    ASSERT_EQ(Singles().size(), 1u);

    struct Case {
        const char* typed;
        const char* stored;
    };
    // Each case traces the extension rule: "mine" gains .csv, "UPPER.CSV" is kept because the
    // match ignores case, and "note.txt" becomes note.txt.csv because only .csv counts.
    for (auto c : {Case{"mine", "mine.csv"}, Case{"UPPER.CSV", "UPPER.CSV"}, Case{"note.txt", "note.txt.csv"}}) {
        requests.clear();
        answer = QString::fromStdString((users / c.typed).string());
        Trigger("mnuFile_SaveAs");
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].title, "名前を付けて保存");
        EXPECT_TRUE(fs::exists(users / c.stored)) << c.typed;
        EXPECT_EQ(ReadBytes(users / c.stored), "1,1,1,1,1,1,1,1,1,1,1\r\n");
        EXPECT_EQ(w->windowTitle(), QStringLiteral(" Kasumiworks  KUJIMATE - [%1]").arg(c.stored));
    }
    // Save writes into the current file without asking.
    requests.clear();
    // Removing the file first proves that Save writes it anew to the current name, not that an old
    // copy was left.
    fs::remove(users / "note.txt.csv");
    Trigger("mnuFile_Save");
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(fs::exists(users / "note.txt.csv"));
    EXPECT_TRUE(rec.Messages().empty());
}

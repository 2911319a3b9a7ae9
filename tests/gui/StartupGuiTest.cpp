/*
 * Drives the main window from start to close against a temporary program folder, using the
 * services from TestHooks and a RecordingReporter that records each message box in place of
 * showing it. Each window test builds these three in that order, edits the folder's files, then
 * calls StartMain, which returns null when the window may not open. The remaining tests check
 * three things: the Qt file dialog's translated texts and starting folder, the application icon,
 * and that ending a GuiServices scope takes its file dialog script away again.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <filesystem>

#include "Screen.h"
#include "common/TestSupport.h"
#include "shell/gui/GuiServices.h"
#include "shell/gui/Pictures.h"
#include "shell/gui/Startup.h"
#include "shell/gui/clsCommonDialog.h"
#include "shell/gui/frmMain.h"
#include "support/Encoding.h"
#include "support/FileAccess.h"
#include "support/Text.h"
#include "support/basStandard.h"

using namespace kujimate;
using namespace kujimate::test;
namespace fs = std::filesystem;

TEST(Startup, RefusesToStartWithoutItsDictionaries) {
    TempProgramFolder pf(true);
    const Services services{TestHooks(pf)};
    RecordingReporter rec;
    // Two dictionaries are removed, but only one message is expected, and it names TeamName1.dat,
    // so start stops at the first missing file it reports.
    fs::remove(pf / "SysData/TeamName1.dat");
    fs::remove(pf / "SysData/J1J2.dat");
    EXPECT_EQ(StartMain(), nullptr);
    auto m = rec.Messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].text, "データファイル(TeamName1.dat)が見つかりません");
    EXPECT_EQ(m[0].icon, MsgIcon::Error);
    EXPECT_EQ(m[0].caption, "KUJIMATE");
    // Nothing was written.
    EXPECT_FALSE(fs::exists(pf / "SysData/bigSettings.ini"));
    EXPECT_FALSE(fs::exists(pf / "UserData"));
}

TEST(Startup, OpensTheMainWindowAndWritesTheSettingsWhenItCloses) {
    TempProgramFolder pf(true);
    const Services services{TestHooks(pf)};
    RecordingReporter rec;
    // Kaisaikai = 0812 is read as the number 812, DownloadMessage = 0 unticks the download
    // question box, and the unknown key is not carried into the file written at close.
    WriteSjisLines(pf / "SysData/KUJIMATE.ini", {"Kaisaikai = 0812", "DownloadMessage = 0", "Unknown = dropped"});
    auto w = StartMain();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(rec.Messages().empty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Kasumiworks  KUJIMATE"));
    Screen screen(w.get());
    auto* entry = qobject_cast<QLineEdit*>(screen.Widget("開催回"));
    EXPECT_EQ(entry->text(), QStringLiteral("812"));
    // The draw entry comes up with all its text selected, so typing replaces it.
    EXPECT_EQ(entry->selectedText(), QStringLiteral("812"));
    EXPECT_FALSE(screen.Checked("ダウンロード時に確認"));
    EXPECT_TRUE(fs::is_directory(pf / "UserData/KUJIMATE"));
    // Start creates the user folder and writes bigSettings.ini, which reads as 23 CRLF lines once
    // decoded from code page 932.
    EXPECT_EQ(SplitCrLf(Cp932ToUtf8(ReadBytes(pf / "SysData/bigSettings.ini"))).size(), 23u);

    // The view menu's item 2 is triggered before the show-all box is pressed, and item 0 after it;
    // the pressed box is what is saved as ResultAll = 1.
    w->Commands().Trigger("mnuView_Menu", 2);
    screen.Press("常に全ての結果を表示する");
    w->Commands().Trigger("mnuView_Menu", 0);
    // An empty draw entry is saved as Kaisaikai = -1.
    entry->setText(QString());
    w->SetBusy(true);
    EXPECT_FALSE(w->close());  // refused while busy
    EXPECT_TRUE(w->isVisible());
    w->SetBusy(false);
    EXPECT_TRUE(w->close());
    // The file is rewritten whole in code page 932 with CRLF line ends: two comment lines ending
    // in the legal notice, a blank line, then the three known keys in this order.
    const std::string expected = ";Kasumiworks KUJIMATE Ini File (KUJIMATE.ini)\r\n;" + GetLegalNotice() +
                                 "\r\n\r\nKaisaikai = -1\r\nDownloadMessage = 0\r\nResultAll = 1\r\n";
    EXPECT_EQ(ReadBytes(pf / "SysData/KUJIMATE.ini"), Utf8ToCp932(expected));
}

TEST(Startup, ADrawNumberOutOfRangeIsClampedIntoTheEntry) {
    TempProgramFolder pf(true);
    const Services services{TestHooks(pf)};
    RecordingReporter rec;
    WriteSjisLines(pf / "SysData/KUJIMATE.ini", {"Kaisaikai = -1"});
    auto w = StartMain();
    ASSERT_NE(w, nullptr);
    // A stored -1 shows as 0 in the entry, read through its accessible value, and merely starting
    // creates no TeamName3.dat.
    EXPECT_EQ(Screen(w.get()).Get("開催回")->text(QAccessible::Value), QStringLiteral("0"));
    EXPECT_FALSE(fs::exists(pf / "SysData/TeamName3.dat"));
    w->close();
}

#ifndef _WIN32
// Fifos where the window reads its files at start, and one named on the command line: each is
// a missing file, and the window comes up at once.
TEST(Startup, AFifoInAFilesPlaceIsAMissingFileAndNeverWaitedOn) {
    TempProgramFolder pf(true);
    const Services services{TestHooks(pf)};
    RecordingReporter rec;
    // The ini is removed first so that a fifo stands in its place among the trapped paths.
    fs::remove(pf / "SysData/KUJIMATE.ini");
    const fs::path list = pf / "UserData/KUJIMATE/KMATE-1521.csv";
    // Opening a fifo for reading blocks until a writer comes, so if start or StartUp opened any of
    // these paths the two-second limit below would fail.
    FifoTrap trap({pf / "SysData/KUJIMATE.ini", pf / "SysData/bigSettings.ini", pf / "SysData/TeamName3.dat",
                   pf / "SysData/BIG1000_Schedule/big1000_schedule_001.xml", pf / "SysData/BIG1000_Vote/big1000_vote_001.xml",
                   pf / "SysData/BIG1000_Result/big1000_result_001.xml", pf / "UserData/KUJIMATE/Recovery.dat",
                   pf / "UserData/KUJIMATE/RecentFiles.txt", list});
    const auto start = std::chrono::steady_clock::now();
    auto w = StartMain();
    ASSERT_NE(w, nullptr);
    qobject_cast<QLineEdit*>(Screen(w.get()).Widget("開催回"))->setText("1");
    w->StartUp({QString::fromStdString(list.string())});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2000));
    EXPECT_FALSE(trap.Released());
    ASSERT_EQ(rec.Messages().size(), 1u);
    // The fifo named on the command line is reported once as a missing path, ending in ( 2 ), and
    // neither singles nor a current file are loaded.
    EXPECT_EQ(rec.Messages()[0].text, "パスが見つかりません。\r\n" + list.string() + " ( 2 )");
    EXPECT_TRUE(w->Document().Singles().empty());
    EXPECT_TRUE(w->Document().CurrentFile().empty());
    w->close();
}
#endif

TEST(QtTexts, TheOpenDialogSpeaksJapanese) {
    QFileDialog dialog(nullptr, QStringLiteral("ファイルを開く"));
    // Forcing Qt's own dialog makes its labels and buttons Qt widgets whose translated texts can
    // be collected.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QStringList labels;
    for (QLabel* l : dialog.findChildren<QLabel*>()) labels << l->text();
    for (QPushButton* b : dialog.findChildren<QPushButton*>()) labels << b->text();
    // On failure the output lists every collected text, so a missing translation shows what was
    // found in its place.
    EXPECT_TRUE(labels.contains(QStringLiteral("ファイル名(&N):"))) << labels.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(dialog.windowTitle(), "ファイルを開く");  // our own caption stays
}

// The open dialog starts in the folder given as the platform writes it (with "\" on Windows),
// the proposed name chosen.
TEST(QtTexts, TheOpenDialogStartsInItsFolderWithTheProposedName) {
    TempProgramFolder pf(false);
    std::filesystem::create_directories(pf / "UserData");
    const QString dir = QDir::toNativeSeparators(QString::fromStdString(PathText(pf / "UserData")));
    QString shownDir, shownName;
    // singleShot(0) fires inside the modal loop that OpenFile starts; the callback records the
    // shown folder and name and then rejects, so OpenFile returns an empty string.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        // Both sides pass through toNativeSeparators, so the comparison holds whichever separator
        // the platform uses.
        shownDir = QDir::toNativeSeparators(d->directory().absolutePath());
        // If no child named fileNameEdit is found, shownName stays empty and the name check below
        // fails.
        if (auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) shownName = name->text();
        d->reject();
    });
    EXPECT_TRUE(clsCommonDialog().OpenFile(nullptr, CsvFilter(), dir, QStringLiteral("KMATE-812.csv"),
                                           QStringLiteral("ファイルを開く"), false, 1)
                    .isEmpty());
    EXPECT_EQ(shownDir.toStdString(), dir.toStdString());
    EXPECT_EQ(shownName.toStdString(), "KMATE-812.csv");
}

TEST(AppIconTest, TheIconComesInEverySizeTheDesktopAsksFor) {
    const QIcon icon = AppIcon();
    // Each size must appear exactly among the icon's available sizes; the failure output names the
    // missing size.
    for (int s : {16, 32, 48, 256}) EXPECT_TRUE(icon.availableSizes().contains(QSize(s, s))) << s;
    // The application icon is set by SetUpApplication, which the test main runs before any test.
    EXPECT_FALSE(QApplication::windowIcon().isNull());
}

TEST(GuiServices, TheFileDialogScriptIsPutBackWithTheOtherHooks) {
    // A script must be absent before the scope, or the check after it would prove nothing.
    ASSERT_FALSE(clsCommonDialog::GetScript());
    {
        const GuiServices services({}, [](const clsCommonDialog::Request& r) {
            return r.save ? QStringLiteral("saved.csv") : QString();
        });
        EXPECT_EQ(clsCommonDialog().SaveFile(nullptr, CsvFilter(), {}, {}, {}), QStringLiteral("saved.csv"));
    }
    // Destroying services at the end of the block takes the script away together with the other
    // hooks it set.
    EXPECT_FALSE(clsCommonDialog::GetScript());
}

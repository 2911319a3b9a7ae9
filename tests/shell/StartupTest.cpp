/*
 * Checks the startup helpers against a temporary program folder: the startup check's message for
 * the first missing data piece, the text rule for protected Windows folders, the folder write
 * check, and how a command line is split into program and parameters and handed to the desktop
 * opener. Most tests install TestHooks for that folder through a Services object that lasts for
 * the test or for an inner scope.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <filesystem>

#include "common/TestSupport.h"
#include "shell/basMain.h"
#include "shell/clsShell.h"

using namespace kujimate;
using namespace kujimate::test;
namespace fs = std::filesystem;

TEST(StartupCheck, ReportsTheFirstMissingPieceOnly) {
    {
        // Built with false, the folder has no SysData, so the check stops at its first step.
        TempProgramFolder pf(false);
        const Services services{TestHooks(pf)};
        EXPECT_EQ(StartupCheckMessage(), "システムデータフォルダ(SysData)が見つかりません");
        // A plain file named SysData satisfies the folder step, so the check moves on to the first
        // data file.
        WriteBytes(pf / "SysData", "a plain file");
        EXPECT_EQ(StartupCheckMessage(), "データファイル(TeamName.dat)が見つかりません");
    }
    // Built with true, every required file exists and the message is empty.
    TempProgramFolder pf(true);
    const Services services{TestHooks(pf)};
    EXPECT_EQ(StartupCheckMessage(), "");
    // Two files go missing, but only TeamName1.dat is reported, the earlier one in the check's
    // order.
    fs::remove(pf / "SysData/TeamName1.dat");
    fs::remove(pf / "SysData/J1J2.dat");
    EXPECT_EQ(StartupCheckMessage(), "データファイル(TeamName1.dat)が見つかりません");
    // An empty file counts as present, so the report moves on to J1J2.dat.
    WriteBytes(pf / "SysData/TeamName1.dat", "");
    EXPECT_EQ(StartupCheckMessage(), "データファイル(J1J2.dat)が見つかりません");
    // With J1J2.dat still missing, TeamName2.dat is reported instead, so TeamName2.dat is checked
    // before J1J2.dat.
    fs::remove(pf / "SysData/TeamName2.dat");
    EXPECT_EQ(StartupCheckMessage(), "データファイル(TeamName2.dat)が見つかりません");
}

TEST(ProtectedFolders, ArePlainTextPrefixesInAnyLetterCase) {
    struct Case {
        const char* path;
        bool isProtected;
    };
    // Matching is by prefix on the text alone: C:\Windows2 counts because it starts with
    // C:\Windows, while the D: and POSIX cases do not.
    for (auto c : {Case{"C:\\Program Files\\KUJIMATE", true}, Case{"c:\\PROGRAM FILES (X86)\\k", true},
                   Case{"C:\\ProgramData\\k", true}, Case{"C:\\Windows2\\Tools", true},
                   Case{"D:\\Program Files\\KUJIMATE", false}, Case{"D:\\Windows", false},
                   Case{"C:\\Users\\me\\KUJIMATE", false}, Case{"/opt/kujimate", false}})
        EXPECT_EQ(clsShell::IsProtectedWindowsPath(c.path), c.isProtected) << c.path;
}

TEST(ProtectedFolders, AWritableFolderPassesWithoutAMessage) {
    TempProgramFolder pf(false);
    const Services services{TestHooks(pf)};
    RecordingReporter rec;
    clsShell sh;
    EXPECT_FALSE(sh.IsVirtualstore());
    // A writable folder returns true and leaves no message on the recorder.
    EXPECT_TRUE(sh.CheckVirtualstoreAdmin());
    EXPECT_TRUE(rec.Messages().empty());
#ifndef _WIN32
    EXPECT_EQ(sh.IsUserAdmin(), ::geteuid() == 0);
#endif
}

TEST(ShellCommandLine, ProgramIsTheFirstPartNamingAnExistingFile) {
    TempProgramFolder pf(false);
    const Services services{TestHooks(pf)};
    // The tool's name contains a space, so splitting at the first space would not find the file;
    // the program part must end where an existing file is named.
    WriteBytes(pf / "my tool", "#!/bin/sh\n");
    const std::string tool = (pf / "my tool").string();
    auto r = clsShell::SplitCommandLine(tool + " C:\\My Documents\\list.csv");
    EXPECT_EQ(r.program, tool);
    EXPECT_EQ(r.parameters, "C:\\My Documents\\list.csv");
    // An address names no file, yet the whole line becomes the program with no parameters; the
    // same holds below for a line whose parts name no existing file.
    auto url = clsShell::SplitCommandLine("https://example.invalid/manual/kujimate.html");
    EXPECT_EQ(url.program, "https://example.invalid/manual/kujimate.html");
    EXPECT_EQ(url.parameters, "");
    auto none = clsShell::SplitCommandLine("/no/such/prog arg");
    EXPECT_EQ(none.program, "/no/such/prog arg");
    EXPECT_EQ(none.parameters, "");
}

TEST(ShellCommandLine, ShellXHandsTheSplitLineToTheDesktop) {
    ShellRequest seen;
    clsShell sh;
    {
        const Services services({.opener = [&](const ShellRequest& r, const bool&) {
            seen = r;
            return true;
        }});
        // The window style 3 given to ShellX arrives unchanged in the request the opener sees.
        EXPECT_TRUE(sh.ShellX("https://example.invalid/", 3, false));
        EXPECT_EQ(seen.program, "https://example.invalid/");
        EXPECT_EQ(seen.windowStyle, 3);
    }
    // Without a desktop opener nothing opens.
    EXPECT_FALSE(sh.ShellX("https://example.invalid/"));
}

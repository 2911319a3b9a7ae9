/*
 * Runs the built command-line program as a child process and checks the help text, the version
 * line, an unknown command, a run with no arguments, and how a program folder that is missing or
 * is a plain file gets refused. RunCommand returns the exit status and the captured stdout and
 * stderr.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/TestSupport.h"
#include "support/basStandard.h"

using namespace kujimate;
using namespace kujimate::test;

TEST(CliBasics, HelpVersionAndBadUsage) {
    const std::string exe = ShellQuote(KUJIMATE_CLI_EXE);
    auto help = RunCommand(exe + " --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: kujimate-cli"), std::string::npos);
    // The version is printed even when the given program folder does not exist.
    auto version = RunCommand(exe + " --program-folder /nonexistent --version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "KUJIMATE " + GetVersionString() + "\n");
    auto bad = RunCommand(exe + " frobnicate");
    EXPECT_NE(bad.status, 0);
    // An unknown command writes only to stderr.
    EXPECT_TRUE(bad.out.empty());
    EXPECT_NE(bad.err.find("unknown command: frobnicate"), std::string::npos);
    auto none = RunCommand(exe);
    EXPECT_NE(none.status, 0);
}

// A program folder that is not there is refused, not made.
TEST(CliBasics, AMissingProgramFolderIsRefused) {
    TempProgramFolder pf;
    const std::string exe = ShellQuote(KUJIMATE_CLI_EXE);
    const std::filesystem::path missing = pf / "no such folder";
    WriteBytes(pf / "a.csv", "1,0,2,1,0,2,1,0,2,1,0\r\n");
    for (const std::string& command : {std::string("fetch schedule 1521"), std::string("ledger"),
                                       "dedupe " + ShellQuote(pf / "a.csv")}) {
        // Both a missing path and the path of a plain file get status 2, nothing on stdout and one
        // stderr line.
        for (const std::filesystem::path& folder : {missing, pf / "a.csv"}) {
            auto r = RunCommand(exe + " --program-folder " + ShellQuote(folder) + " " + command);
            EXPECT_EQ(r.status, 2) << command;
            EXPECT_EQ(r.out, "") << command;
            EXPECT_EQ(r.err, "kujimate-cli: --program-folder " + folder.string() + ": no such folder\n") << command;
        }
    }
    // The missing folder is not created.
    EXPECT_FALSE(std::filesystem::exists(missing));
    // The same dedupe works once the folder exists.
    EXPECT_EQ(RunCommand(exe + " --program-folder " + ShellQuote(pf.Path()) + " dedupe " + ShellQuote(pf / "a.csv")).status, 0);
}

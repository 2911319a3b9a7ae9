/*
 * Covers the file layer: Windows-style path texts and wildcard matching, paths resolved below the
 * program folder, existence checks and listings, InputFile reads and errno codes, and
 * clsFileStream saves and loads. Every fixture installs a temporary program folder through
 * Services, so relative backslash paths land below it. clsFileStream turns UTF-8 text into CP932
 * bytes on save and back on load, replaces the target whole, and reports failures through the
 * recording reporter. Several cases split by platform where read-only folders, letter case, links
 * or devices behave differently.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cerrno>
#include <filesystem>

#include "common/TestSupport.h"
#include "support/Encoding.h"
#include "support/FileAccess.h"
#include "support/clsFileStream.h"
#include "support/clsFileSystemObject.h"
#ifdef _WIN32
#include <windows.h>

#include "support/WindowsText.h"
#endif

using namespace kujimate;
using namespace kujimate::test;
namespace fs = std::filesystem;

TEST(PathTexts, SplitAndJoinWindowsStylePaths) {
    clsFileSystemObject f;
    // A drive-only folder such as "C:" is joined without a separator, and a folder already ending
    // in a backslash gets no second one.
    EXPECT_EQ(f.BuildPath("C:", "a.txt"), "C:a.txt");
    EXPECT_EQ(f.BuildPath("dir\\", "a.txt"), "dir\\a.txt");
    EXPECT_EQ(f.BuildPath("dir", "a.txt"), std::string("dir") + PathSep + "a.txt");
    EXPECT_EQ(f.BuildPath("", "a.txt"), std::string(1, PathSep) + "a.txt");
    EXPECT_EQ(f.GetFileName("SysData\\TeamName.dat"), "TeamName.dat");
    // The name starts after the last backslash or colon, so a path ending in a backslash has an
    // empty name.
    EXPECT_EQ(f.GetFileName("C:name"), "name");
    EXPECT_EQ(f.GetFileName("dir\\"), "");
    EXPECT_EQ(f.GetFileName("plain"), "plain");
    EXPECT_EQ(f.GetExtensionName("a\\b.tar.gz"), "gz");
    EXPECT_EQ(f.GetExtensionName("a.dir\\noext"), "");
    // A trailing backslash is dropped before the parent is taken. A drive-relative name such as
    // "C:x.txt" has no parent, while "/x.txt" keeps "/" as its parent.
    EXPECT_EQ(f.GetParentFolderName("a\\b\\c\\"), "a\\b");
    EXPECT_EQ(f.GetParentFolderName("C:\\x.txt"), "C:");
    EXPECT_EQ(f.GetParentFolderName("C:x.txt"), "");
    EXPECT_EQ(f.GetParentFolderName("/x.txt"), "/");
    // The extension is compared without regard to case, and a different extension is kept and the
    // new one appended after it.
    EXPECT_EQ(f.ExtensionCheck("list.CSV", "csv"), "list.CSV");
    EXPECT_EQ(f.ExtensionCheck("list.txt", "csv"), "list.txt.csv");
    EXPECT_EQ(f.ExtensionCheck("list", "csv"), "list.csv");
}

TEST(PathTexts, RelativePathsLieBelowTheProgramFolder) {
    TempProgramFolder pf(false);
    const Services services{TestHooks(pf)};
    clsFileSystemObject f;
    // Relative paths are joined to the program folder, and absolute and UNC paths only get their
    // separators turned into the platform's own.
    EXPECT_EQ(f.GetFullPath("SysData\\TeamName.dat"), (pf.Path() / "SysData" / "TeamName.dat").string());
#ifdef _WIN32
    EXPECT_EQ(f.GetFullPath("//server/share"), "\\\\server\\share");
    EXPECT_EQ(f.GetFullPath("/abs/file"), "\\abs\\file");
#else
    EXPECT_EQ(f.GetFullPath("\\\\server\\share"), "//server/share");
    EXPECT_EQ(f.GetFullPath("/abs/file"), "/abs/file");
#endif
}

// A relative folder given on a command line is taken against the working directory once.
TEST(PathTexts, ARelativeProgramFolderIsMadeAbsoluteOnce) {
    TempProgramFolder pf(false);
    Services services{TestHooks(pf)};
    const fs::path cwd = fs::current_path();
    // The working directory is switched only while the relative folder is installed and used, and
    // is restored before any assertion can end the test early.
    fs::current_path(pf.Path());
    services.Install({.programFolder = "pf/./"});
    const std::string full = clsFileSystemObject().GetFullPath("SysData\\x.xml");
    fs::current_path(cwd);
    EXPECT_EQ(full, (pf.Path() / "pf" / "SysData" / "x.xml").string());
    // An absolute path comes back from GetFullPath unchanged.
    EXPECT_EQ(clsFileSystemObject().GetFullPath(full), full);
}

TEST(FileSearch, FilesFoldersAndPatterns) {
    TempProgramFolder pf(false);
    const Services services{TestHooks(pf)};
    clsFileSystemObject f;
    WriteBytes(pf / "SysData", "not a folder");
    // A plain file named SysData passes both the folder test and the file test.
    EXPECT_TRUE(f.FolderExists(f.GetFullPath("SysData")));  // any entry counts
    EXPECT_TRUE(f.FileExists(f.GetFullPath("SysData")));
    fs::create_directories(pf / "d" / "sub.xml");
    WriteBytes(pf / "d" / "b.xml", "");
    WriteBytes(pf / "d" / "A.xml", "");
    WriteBytes(pf / "d" / ".hidden.xml", "");
    WriteBytes(pf / "d" / "c.txt", "");
    EXPECT_TRUE(f.FileExists(f.GetFullPath("d\\*.xml")));
    EXPECT_FALSE(f.FileExists(f.GetFullPath("d\\sub.xml")));
    EXPECT_TRUE(f.FolderExists(f.GetFullPath("d\\sub.xml")));
    EXPECT_FALSE(f.FileExists(f.GetFullPath("nowhere\\*.xml")));
    std::vector<std::string> list;
    // The dot file, the folder named sub.xml and the .txt file are all left out, so only the two
    // regular .xml files are listed.
    EXPECT_EQ(f.GetFileList("d\\*.xml", list, true), 2);
    EXPECT_EQ(list, (std::vector<std::string>{"A.xml", "b.xml"}));
    // A search with no match empties the list it is given, even though the list held two names
    // before.
    EXPECT_EQ(f.GetFileList("d\\*.csv", list, true), 0);
    EXPECT_TRUE(list.empty());
}

TEST(FileSearch, FolderCheckCreatesEveryMissingLevel) {
    TempProgramFolder pf(false);
    const Services services{TestHooks(pf)};
    clsFileSystemObject f;
    fs::create_directories(pf / "one");
    // Only "one" exists beforehand, so "two" and "three" are both created. A trailing backslash on
    // a folder that now exists still succeeds.
    EXPECT_TRUE(f.FolderCheck("one\\two\\three"));
    EXPECT_TRUE(fs::is_directory(pf / "one" / "two" / "three"));
    EXPECT_TRUE(f.FolderCheck("one\\two\\three\\"));
}

TEST(InputFile, ReadsInPiecesAndTellsErrorsByNumber) {
    TempProgramFolder pf(false);
    const Services services{TestHooks(pf)};
    const fs::path folder = pf / "日本語 の フォルダ";
    fs::create_directories(folder);
    const std::string path = PathText(folder / "リスト.csv");
    WriteBytes(FsPath(path), std::string(10000, 'x') + "end");
    InputFile in;
    // Open returns 0 on success and an errno value on failure.
    ASSERT_EQ(in.Open(path), 0);
    EXPECT_EQ(in.Size(), 10003);
    std::string all;
    char buf[4096];
    // The 10003 bytes arrive as 4096, 4096 and 1811, and a read of 0 ends the loop.
    for (size_t got = 1; got != 0;) {
        ASSERT_EQ(in.Read(buf, sizeof buf, got), 0);
        all.append(buf, got);
    }
    EXPECT_EQ(all.size(), 10003u);
    EXPECT_EQ(all.substr(9998), "xxend");
    EXPECT_EQ(in.Open(PathText(folder / "missing.csv")), ENOENT);
    EXPECT_FALSE(in.IsOpen());
    EXPECT_EQ(KindOfPath(PathText(folder)), FileKind::Folder);
    EXPECT_EQ(KindOfPath(path), FileKind::File);
    // Removing a file that is already gone returns ENOENT rather than 0.
    EXPECT_EQ(RemoveFile(path), 0);
    EXPECT_EQ(KindOfPath(path), FileKind::None);
    EXPECT_EQ(RemoveFile(path), ENOENT);
}

#ifdef _WIN32
// Devices and named pipes are no files: refused as missing ones, without a read.
TEST(InputFile, DevicesAndNamedPipesAreNoFiles) {
    // The pipe is created so that its name exists. It must still be refused like the reserved
    // device names, even one given with a folder and extension.
    const std::string pipeName = "\\\\.\\pipe\\kujimate-test-" + std::to_string(::GetCurrentProcessId());
    HANDLE pipe = ::CreateNamedPipeW(WideFromUtf8(pipeName).c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 4096,
                                     4096, 0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    for (const std::string& path : {pipeName, std::string("NUL"), std::string("CON"), std::string("C:\\nul.txt")}) {
        EXPECT_EQ(KindOfPath(path), FileKind::Other) << path;
        InputFile in;
        EXPECT_EQ(in.Open(path), ENOENT) << path;
        EXPECT_FALSE(clsFileSystemObject().FileExists(path)) << path;
    }
    ::CloseHandle(pipe);
}
#endif

TEST(FileSearch, WildcardsMatchEitherCaseAndKeepALeadingDot) {
    struct Case { const char* pattern; const char* name; bool match; };
    // Matching ignores case. "?" takes exactly one character, "*" can match nothing, and a leading
    // dot in a name is matched only by a pattern that also starts with a dot.
    for (const Case& c : {Case{"*.xml", "A.XML", true}, Case{"S?.csv", "s1.CSV", true}, Case{"s?.csv", "s12.csv", false},
                          Case{"*.xml", ".hidden.xml", false}, Case{".*", ".hidden", true}, Case{"*", "名前.dat", true},
                          Case{"*.dat", "名前.dat", true}, Case{"a*b", "ab", true}, Case{"a*b", "abc", false}})
        EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

class FileStreamTest : public ::testing::Test {
protected:
    TempProgramFolder pf{false};
    const Services services{TestHooks(pf)};
    RecordingReporter rec;
    clsFileStream fs_;
};

TEST_F(FileStreamTest, SavesShiftJisAndReplacesTheWholeFile) {
    // Folders missing on the way to the target are created. The second, shorter save leaves none
    // of the longer text behind.
    ASSERT_TRUE(fs_.SaveToFile("new\\folder\\a.txt", "開催回\r\n長い長い長い内容"));
    EXPECT_EQ(ReadBytes(pf / "new" / "folder" / "a.txt"), Utf8ToCp932("開催回\r\n長い長い長い内容"));
    ASSERT_TRUE(fs_.SaveToFile("new\\folder\\a.txt", "短"));
    EXPECT_EQ(ReadBytes(pf / "new" / "folder" / "a.txt"), Utf8ToCp932("短"));
    std::string back;
    ASSERT_TRUE(fs_.LoadFromFile("new\\folder\\a.txt", back));
    EXPECT_EQ(back, "短");
    EXPECT_TRUE(rec.Messages().empty());
    // Nothing but the target is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(pf / "new" / "folder"), fs::directory_iterator()), 1);
}

TEST_F(FileStreamTest, CharactersOutsideTheCodePageDoNotSurvive) {
    ASSERT_TRUE(fs_.SaveToFile("x.txt", "Müller"));
    std::string back;
    ASSERT_TRUE(fs_.LoadFromFile("x.txt", back));
    // "ü" cannot be written in CP932, so it is stored as "?" and loads back as "?".
    EXPECT_EQ(back, "M?ller");
}

TEST_F(FileStreamTest, MissingFileIsReportedOnlyWhenAsked) {
    std::string data = "unchanged";
    // With ErrMessage(false) a missing file fails quietly. With true it raises a warning naming
    // the full path. Either way the output string is left as it was.
    fs_.ErrMessage(false);
    EXPECT_FALSE(fs_.LoadFromFile("none.txt", data));
    EXPECT_TRUE(rec.Messages().empty());
    fs_.ErrMessage(true);
    EXPECT_FALSE(fs_.LoadFromFile("none.txt", data));
    ASSERT_EQ(rec.Messages().size(), 1u);
    const auto m = rec.Messages()[0];
    EXPECT_EQ(m.text, "ファイルが存在しません。\r\n" + (pf / "none.txt").string());
    EXPECT_EQ(m.caption, "KUJIMATE / clsFileStream / LoadFromFile");
    EXPECT_EQ(m.icon, MsgIcon::Warning);
    EXPECT_EQ(data, "unchanged");
}

TEST_F(FileStreamTest, TextEndsAtTheFirstZeroByte) {
    // The load stops at the zero byte, so "def" is dropped.
    WriteBytes(pf / "z.txt", std::string("abc\0def", 7));
    std::string data;
    ASSERT_TRUE(fs_.LoadFromFile("z.txt", data));
    EXPECT_EQ(data, "abc");
}

TEST_F(FileStreamTest, FailedSaveKeepsTheOldFileByteForByte) {
    const std::string old = Utf8ToCp932("古い内容\r\n");
    WriteBytes(pf / "ro" / "f.txt", old);
    fs::create_directories(pf / "target_is_folder.txt");
    // The write bits are removed from the file, and a folder sits where the second target would
    // go, so both saves must fail.
    fs::permissions(pf / "ro" / "f.txt", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_FALSE(fs_.SaveToFile("ro\\f.txt", "新しい"));
    EXPECT_FALSE(fs_.SaveToFile("target_is_folder.txt", "new"));
    EXPECT_EQ(ReadBytes(pf / "ro" / "f.txt"), old);
    EXPECT_TRUE(fs::is_directory(pf / "target_is_folder.txt"));
    EXPECT_EQ(std::distance(fs::directory_iterator(pf / "ro"), fs::directory_iterator()), 1);
    std::vector<std::string> operations = {"SaveToFile", "SaveToFile"};
#ifndef _WIN32
    // A folder's read-only mark keeps new files out on POSIX only; Windows lets them in.
    WriteBytes(pf / "rofolder" / "g.txt", old);
    ::chmod((pf / "rofolder").c_str(), 0555);
    // The read-only folder stops even the rewrite of the existing g.txt, not just the creation of
    // h.txt, and no other entry appears.
    EXPECT_FALSE(fs_.SaveToBinaryFile("rofolder\\g.txt", "new"));
    EXPECT_FALSE(fs_.SaveToFile("rofolder\\h.txt", "new"));
    EXPECT_EQ(ReadBytes(pf / "rofolder" / "g.txt"), old);
    EXPECT_FALSE(fs::exists(pf / "rofolder" / "h.txt"));
    EXPECT_EQ(std::distance(fs::directory_iterator(pf / "rofolder"), fs::directory_iterator()), 1);
    operations.insert(operations.end(), {"SaveToBinaryFile", "SaveToFile"});
#endif

    auto msgs = rec.Messages();
    ASSERT_EQ(msgs.size(), operations.size());
    for (size_t i = 0; i < msgs.size(); ++i) EXPECT_EQ(msgs[i].caption, "KUJIMATE / clsFileStream / " + operations[i]);
    EXPECT_EQ(msgs[0].icon, MsgIcon::Error);
    EXPECT_NE(msgs[0].text.find((pf / "ro" / "f.txt").string()), std::string::npos);
    EXPECT_NE(msgs[0].text.find(" ( 13 )"), std::string::npos);
}

// Temporaries of a save that was killed are cleared by the next save of the same target,
// and nothing else is.
#ifdef _WIN32
// A list the user hid stays hidden after a save, and its text is the new one.
TEST_F(FileStreamTest, AHiddenFileStaysHiddenAfterASave) {
    // The file is saved once first so that it exists when the hidden attribute is set on it.
    ASSERT_TRUE(fs_.SaveToFile("KMATE-1521.csv", "1,0,2\r\n"));
    const std::wstring w = WideFromUtf8(PathText(pf / "KMATE-1521.csv"));
    ASSERT_TRUE(::SetFileAttributesW(w.c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_TRUE(fs_.SaveToFile("KMATE-1521.csv", "2,2,2\r\n"));
    EXPECT_NE(::GetFileAttributesW(w.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
    std::string back;
    ASSERT_TRUE(fs_.LoadFromFile("KMATE-1521.csv", back));
    EXPECT_EQ(back, "2,2,2\r\n");
}
#endif

TEST_F(FileStreamTest, ASaveRemovesLeftoverTemporariesOfItsOwnTarget) {
    const fs::path dir = pf / "d";
    // Only names made of the target's name, ".tmp." and six letters or digits count as leftovers.
    // Five or seven characters, a dash, another target's name or an added suffix keep a file.
    const std::vector<std::string> leftovers = {"t.xml.tmp.AbC123", "t.xml.tmp.zzzzzz", "t.xml.tmp.000000"};
    std::vector<std::string> others = {
        "t.xml.tmp.AbC12",  "t.xml.tmp.AbC1234", "t.xml.tmp.Ab-123", "u.xml.tmp.AbC123", "xt.xml.tmp.AbC123",
        "t.xml.tmp.AbC123.bak", "t.xml.bak"};
#ifndef _WIN32
    // Names that differ in case only are one file on Windows.
    others.push_back("T.XML.tmp.AbC123");
#endif
    for (const auto& n : leftovers) WriteBytes(dir / n, std::string(1000, 'x'));
    for (const auto& n : others) WriteBytes(dir / n, "keep");
    // A folder with a leftover-shaped name, and on POSIX a link with one, are kept too, so only
    // regular files are removed.
    fs::create_directories(dir / "t.xml.tmp.Folder");
#ifndef _WIN32
    // Windows lets only privileged users make links.
    fs::create_symlink(dir / "t.xml.bak", dir / "t.xml.tmp.Linked");
#endif

    ASSERT_TRUE(fs_.SaveToFile("d\\t.xml", "new"));
    EXPECT_EQ(ReadBytes(dir / "t.xml"), "new");
    for (const auto& n : leftovers) EXPECT_FALSE(fs::exists(dir / n)) << n;
    for (const auto& n : others) EXPECT_EQ(ReadBytes(dir / n), "keep") << n;
    EXPECT_TRUE(fs::is_directory(dir / "t.xml.tmp.Folder"));
#ifndef _WIN32
    EXPECT_TRUE(fs::is_symlink(dir / "t.xml.tmp.Linked"));
#endif
    EXPECT_TRUE(rec.Messages().empty());
}

TEST_F(FileStreamTest, HugeAndBinaryFilesLoad) {
    std::string big(30 * 1024 * 1024, 'a');
    // Every 997th byte is set to a value from 0x81 upward, giving about 31,550 altered spots
    // across the 30 MiB.
    for (size_t i = 0; i < big.size(); i += 997) big[i] = static_cast<char>(0x81 + (i % 100));
    big[5] = '\0';
    WriteBytes(pf / "big.bin", big);
    std::string data;
    ASSERT_TRUE(fs_.LoadFromFile("big.bin", data));
    // The zero byte at index 5 cuts the text to the first five bytes, decoded from CP932.
    EXPECT_EQ(data, Cp932ToUtf8(big.substr(0, 5)));
    big[5] = 'a';
    WriteBytes(pf / "big.bin", big);
    ASSERT_TRUE(fs_.LoadFromFile("big.bin", data));
    // Decoding changes the length at the altered spots, so only a loose lower bound on the size is
    // checked. The binary load below must return every byte unchanged.
    EXPECT_GT(data.size(), big.size() - 100000);
    std::string bytes;
    ASSERT_TRUE(fs_.LoadFromBinaryFile("big.bin", bytes));
    EXPECT_EQ(bytes, big);
}

// Every file the program reads, with something in its place that is no regular file: it is
// a missing file, found out at once, and never waited on.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <chrono>
#include <filesystem>
#include <functional>

#include "check/clsTResult.h"
#include "common/TestSupport.h"
#include "drawdata/clsXmlSchedule.h"
#include "ledger/clsTLedger.h"
#include "refdata/clsTotoData.h"
#include "shell/AppSettings.h"
#include "shell/RecentFiles.h"
#include "shell/basMain.h"
#include "shell/clsTDocument.h"
#include "singles/clsTFileCSV.h"
#include "site/basBigSettings.h"
#include "support/FileAccess.h"
#include "support/clsFileStream.h"
#include "support/clsFileSystemObject.h"
#include "support/clsIniFile.h"

using namespace kujimate;
using namespace kujimate::test;
using namespace std::chrono;
namespace fs = std::filesystem;

#ifndef _WIN32

namespace {
// Readers whose call ignores the path reach the file through the program folder that services
// points at.
struct Reader {
    const char* file;                       // below the program folder
    std::function<void(const std::string&)> read;  // given the full path
};
}  // namespace

// Each file is swapped for a fifo in turn. Its reader must return within 1500 ms, must leave the
// trap unreleased, and must report no I/O error message.
TEST(ReadPaths, AFifoWhereAFileIsReadIsAMissingFile) {
    TempProgramFolder pf;
    Services services{TestHooks(pf)};
    const Reader readers[] = {
        {"SysData/KUJIMATE.ini", [](const std::string&) { EXPECT_EQ(LoadAppSettings().Kaisaikai, AppSettings{}.Kaisaikai); }},
        {"SysData/bigSettings.ini", [](const std::string&) { LoadBigSettings(); }},
        {"SysData/TeamName1.dat",
         [](const std::string&) { EXPECT_EQ(StartupCheckMessage().find("TeamName1.dat") != std::string::npos, true); }},
        {"SysData/J1J2.dat", [](const std::string&) { clsTotoData data; }},
        {"SysData/BIG1000_Schedule/big1000_schedule_1521.xml",
         [](const std::string& p) { EXPECT_FALSE(clsXmlSchedule().XmlLoad(p)); }},
        {"SysData/Temp/BIG1000_Result_1521.dat",
         [](const std::string&) {
             const ResultRecord none;
             clsTResult r;
             r.Initialize();
             r.SetResultData(1521, "", none, false);
         }},
        {"UserData/KUJIMATE/Recovery.dat", [](const std::string& p) { EXPECT_FALSE(ReadRecoveryCopy(p)); }},
        {"UserData/KUJIMATE/RecentFiles.txt",
         [](const std::string&) {
             RecentFiles r;
             r.Load();
             EXPECT_TRUE(r.Paths().empty());
         }},
        {"UserData/KUJIMATE/Ledger.ini", [](const std::string&) { EXPECT_EQ(clsTLedger::LoadPrice(), 200); }},
        {"UserData/KUJIMATE/KMATE-1521.csv",
         [](const std::string& p) {
             int32_t n = 0;
             std::vector<int32_t> l;
             EXPECT_FALSE(clsTFileCSV().CsvLoad(p, n, l));
         }},
    };
    for (const Reader& r : readers) {
        const fs::path path = pf / r.file;
        // The path has to be free before the trap puts its fifo there.
        fs::remove(path);
        const std::string full = PathText(path);
        FifoTrap trap({path});
        RecordingReporter rec;
        const auto start = steady_clock::now();
        r.read(full);
        const auto ms = duration_cast<milliseconds>(steady_clock::now() - start).count();
        EXPECT_LT(ms, 1500) << r.file;
        // A released trap means some reader opened the fifo instead of treating it as missing.
        EXPECT_FALSE(trap.Released()) << r.file;
        for (const auto& m : rec.Messages())
            EXPECT_EQ(m.text.find("ファイルの入出力"), std::string::npos) << r.file << ": " << m.text;
    }
}

// The file layer itself: a fifo, a socket, a device and a folder are no file; each gets the
// missing file's message, and an open of one (a look at the path notwithstanding) does not wait.
TEST(ReadPaths, OnlyARegularFileIsOpened) {
    TempProgramFolder pf(false);
    Services services{TestHooks(pf)};
    FifoTrap trap({pf / "fifo.txt"});
    const fs::path socketPath = pf / "socket.txt";
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // sun_path has a fixed size; a longer path would be cut short by snprintf and bound somewhere
    // else.
    ASSERT_LT(socketPath.string().size(), sizeof addr.sun_path);
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", socketPath.c_str());
    // bind creates the socket's entry on disk, which gives the case a real non-file at that path.
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    fs::create_directories(pf / "folder.txt");
    struct Case {
        std::string path;
        FileKind kind;
    };
    const Case cases[] = {{PathText(pf / "fifo.txt"), FileKind::Other},
                          {PathText(socketPath), FileKind::Other},
                          {"/dev/null", FileKind::Other},
                          {PathText(pf / "folder.txt"), FileKind::Folder}};
    // Each layer must treat every case as a missing file: the existence check is false, Open and
    // ReadFileBytes give ENOENT, and LoadFromFile leaves text as it was and gives exactly one
    // missing-file warning with the path.
    for (const Case& c : cases) {
        EXPECT_EQ(KindOfPath(c.path), c.kind) << c.path;
        EXPECT_FALSE(clsFileSystemObject().FileExists(c.path)) << c.path;
        InputFile in;
        EXPECT_EQ(in.Open(c.path), ENOENT) << c.path;
        EXPECT_FALSE(in.IsOpen());
        std::string bytes;
        EXPECT_EQ(ReadFileBytes(c.path, bytes), ENOENT) << c.path;
        RecordingReporter rec;
        clsFileStream stream;
        std::string text = "kept";
        EXPECT_FALSE(stream.LoadFromFile(c.path, text)) << c.path;
        EXPECT_EQ(text, "kept");
        ASSERT_EQ(rec.Messages().size(), 1u) << c.path;
        EXPECT_EQ(rec.Messages()[0].text, "ファイルが存在しません。\r\n" + c.path);
        EXPECT_EQ(rec.Messages()[0].icon, MsgIcon::Warning);
    }
    ::close(sock);
    EXPECT_FALSE(trap.Released());
}

#endif

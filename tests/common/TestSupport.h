#pragma once
// A temporary program folder per test, so no test touches the build's own SysData, and the
// services that install it.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "shell/Services.h"
#include "support/Report.h"

namespace kujimate::test {

// A folder of its own, removed with everything in it; the services of TestHooks make it the
// program folder.
class TempProgramFolder {
public:
    // withSysData: copy the installation dictionaries into SysData.
    explicit TempProgramFolder(bool withSysData = true);
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder&) = delete;
    TempProgramFolder& operator=(const TempProgramFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& rel) const { return path_ / rel; }

private:
    std::filesystem::path path_;
};

// The hooks start-up installs, for a test: folder as the program folder and the operator's
// page parsers. The rest stays as the test program's main set it.
ServiceHooks TestHooks(const TempProgramFolder& folder);

// Fixture: a fresh program folder with the dictionaries, a recorder for every message and the
// services (S: GuiServices where a test scripts the file dialogs). A test installs what else it
// needs through services.Install; all of it is put back when the test ends.
template <class S>
class ServicesFixture : public ::testing::Test {
protected:
    TempProgramFolder folder{true};
    RecordingReporter rec;
    S services{TestHooks(folder)};
};
using ProgramFolderTest = ServicesFixture<Services>;

std::string ReadBytes(const std::filesystem::path& p);
void WriteBytes(const std::filesystem::path& p, const std::string& bytes);
// Writes UTF-8 text as code page 932 with the lines joined by CR LF.
void WriteSjisLines(const std::filesystem::path& p, const std::vector<std::string>& lines);
std::string Fixture(const std::string& rel);
// Puts draw 812's stored file of one kind ("Schedule", "Vote" or "Result") into the program
// folder, where a download would have left it.
void StoreDraw812(const std::filesystem::path& folder, const std::string& kind);

// Runs a command line, capturing stdout and stderr and the exit status.
struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};
RunResult RunCommand(const std::string& commandLine, const std::string& stdinText = {});
std::string ShellQuote(const std::string& s);
// A command line run with dir as the working directory.
std::string InFolder(const std::filesystem::path& dir, const std::string& commandLine);

// Saving the file fails while this lives: on POSIX its folder is made read-only; Windows
// lets anyone add to a read-only folder, so there a folder takes the file's name.
class BlockedSave {
public:
    explicit BlockedSave(std::filesystem::path file);
    ~BlockedSave();
    BlockedSave(const BlockedSave&) = delete;
    BlockedSave& operator=(const BlockedSave&) = delete;

private:
    std::filesystem::path file_;
};

#ifndef _WIN32
// Fifos at the given paths (parents created), each where a file is read, removed again
// at the end. A reader left
// waiting on one is let go after releaseMs (it reads an empty file then), so a test that
// meets a wait fails on its time instead of hanging.
class FifoTrap {
public:
    explicit FifoTrap(std::vector<std::filesystem::path> paths, int releaseMs = 3000);
    ~FifoTrap();
    FifoTrap(const FifoTrap&) = delete;
    FifoTrap& operator=(const FifoTrap&) = delete;
    // Whether the trap had to let a reader go.
    bool Released() const { return released_; }

private:
    std::vector<std::filesystem::path> paths_;
    std::atomic<bool> stop_{false}, released_{false};
    std::thread thread_;
};
#endif

// Sets (value) or removes (nullptr) a variable of this process's environment.
void SetEnvironment(const char* name, const char* value);
inline std::string ShellQuote(const char* s) { return ShellQuote(std::string(s)); }
inline std::string ShellQuote(const std::filesystem::path& p) {
    const std::u8string s = p.u8string();
    return ShellQuote(std::string(s.begin(), s.end()));
}

}  // namespace kujimate::test

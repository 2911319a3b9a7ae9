/*
 * Provides the helpers behind the test fixtures: TempProgramFolder creates a uniquely named
 * temporary folder, optionally filled from the dictionary source, and removes it with everything
 * inside, and TestHooks points the services at it. File helpers read and write bytes, CP932 text
 * and fixture copies. RunCommand runs a shell line with stdin, stdout and stderr redirected
 * through temporary files, built with ShellQuote and InFolder. BlockedSave and FifoTrap set up a
 * failing save and a reader that would block, and undo both when destroyed.
 */
#include "common/TestSupport.h"

#ifdef _WIN32
#include <windows.h>
#include <process.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <random>
#include <fstream>
#include <sstream>

#include "site/OfficialPageParsers.h"
#include "support/Encoding.h"
#include "support/FileAccess.h"
#include "support/Text.h"
#include "support/clsFileSystemObject.h"

namespace fs = std::filesystem;

namespace kujimate::test {

TempProgramFolder::TempProgramFolder(bool withSysData) {
#ifdef _WIN32
    // Static, so the folders of one process draw from one sequence; mixing in the process id keeps
    // parallel test processes apart.
    static std::mt19937 rng(std::random_device{}() ^ ::GetCurrentProcessId());
    for (int attempt = 0;; ++attempt) {
        path_ = fs::temp_directory_path() / ("kujimate-test-" + std::to_string(rng()));
        // create_directory returns false for a name that exists, so a taken name just draws
        // another; after more than 100 misses it throws.
        if (fs::create_directory(path_)) break;
        if (attempt > 100) throw std::runtime_error("no temporary folder");
    }
#else
    std::string tmpl = (fs::temp_directory_path() / "kujimate-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place and creates the folder under that unique name.
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
#endif
    if (withSysData) {
        fs::create_directories(path_ / "SysData");
        for (const auto& e : fs::directory_iterator(KUJIMATE_SYSDATA_SOURCE))
            fs::copy_file(e.path(), path_ / "SysData" / e.path().filename());
    }
}

TempProgramFolder::~TempProgramFolder() {
    // error_code overloads throughout, so the destructor does not throw on a tree that is partly
    // gone.
    std::error_code ec;
    // Undo read-only marks a test may have left, then remove everything.
    for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

ServiceHooks TestHooks(const TempProgramFolder& folder) {
    ServiceHooks h;
    h.programFolder = PathText(folder.Path());
    // The draw sources download through the operator's page parsers, as in the program.
    h.pageParsers = OfficialPageParsers();
    return h;
}

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

void WriteSjisLines(const fs::path& p, const std::vector<std::string>& lines) {
    WriteBytes(p, Utf8ToCp932(JoinCrLf(lines)));
}

std::string Fixture(const std::string& rel) { return (fs::path(KUJIMATE_FIXTURES) / rel).string(); }

void StoreDraw812(const fs::path& folder, const std::string& kind) {
    std::string lower = kind;
    // Only the first letter is lowered: "Schedule" gives folder BIG1000_Schedule and file
    // big1000_schedule_812.xml.
    lower[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
    const fs::path dir = folder / ("SysData/BIG1000_" + kind);
    fs::create_directories(dir);
    // copy_file with default options fails on an existing target, so a second call for the same
    // kind throws.
    fs::copy_file(Fixture("drawdata/big1000_" + lower + "_812.xml"), dir / ("big1000_" + lower + "_812.xml"));
}

#ifdef _WIN32
// cmd.exe: the whole text in double quotes (no test path holds one).
std::string ShellQuote(const std::string& s) { return "\"" + s + "\""; }
#else
std::string ShellQuote(const std::string& s) {
    std::string out = "'";
    // Each quote closes the quoted text, adds an escaped quote and reopens: it's becomes
    // 'it'\''s'.
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}
#endif

#ifdef _WIN32
std::string InFolder(const fs::path& dir, const std::string& commandLine) {
    // /d also switches drive when dir is on another drive.
    return "cd /d " + ShellQuote(dir) + " && " + commandLine;
}
#else
std::string InFolder(const fs::path& dir, const std::string& commandLine) {
    return "cd " + ShellQuote(dir) + " && " + commandLine;
}
#endif

BlockedSave::BlockedSave(fs::path file) : file_(std::move(file)) {
    fs::create_directories(file_.parent_path());
#ifdef _WIN32
    // A folder in the file's place makes opening it for writing fail.
    fs::create_directory(file_);
#else
    // Read and search only: existing files stay readable but no entry can be created in the
    // folder.
    fs::permissions(file_.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
#endif
}

BlockedSave::~BlockedSave() {
    std::error_code ec;
#ifdef _WIN32
    fs::remove_all(file_, ec);
#else
    // The default perm option replaces the mode with owner_all rather than restoring the one
    // before.
    fs::permissions(file_.parent_path(), fs::perms::owner_all, ec);
#endif
}

#ifndef _WIN32
FifoTrap::FifoTrap(std::vector<fs::path> paths, int releaseMs) : paths_(std::move(paths)) {
    for (const fs::path& p : paths_) {
        fs::create_directories(p.parent_path());
        if (::mkfifo(p.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed: " + p.string());
    }
    thread_ = std::thread([this, releaseMs] {
        const auto start = std::chrono::steady_clock::now();
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // Before releaseMs the fifos are left alone, so a reader blocks as it would on a real
            // wait.
            if (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(releaseMs)) continue;
            // A writer that comes and goes: a waiting reader gets its partner, then the end.
            for (const fs::path& p : paths_) {
                // A nonblocking write-only open of a fifo succeeds only when a reader has it open,
                // so released_ is set only if someone waited; the close then gives that reader end
                // of file.
                const int fd = ::open(p.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    released_ = true;
                    ::close(fd);
                }
            }
        }
    });
}

FifoTrap::~FifoTrap() {
    stop_ = true;
    // The thread checks stop_ every 20 ms, and the fifos are removed only after it has ended.
    thread_.join();
    std::error_code ec;
    for (const fs::path& p : paths_) fs::remove(p, ec);
}
#endif

void SetEnvironment(const char* name, const char* value) {
#ifdef _WIN32
    ::_putenv_s(name, value ? value : "");
#else
    // On Windows a nullptr becomes "", which _putenv_s treats as removal.
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
#endif
}

RunResult RunCommand(const std::string& commandLine, const std::string& stdinText) {
    RunResult r;
    fs::path dir = fs::temp_directory_path();
#ifdef _WIN32
    const auto pid = ::GetCurrentProcessId();
#else
    const auto pid = ::getpid();
#endif
    // The process id plus rand() names the three redirect files, so concurrent test processes do
    // not share them.
    std::string base = PathText(dir / ("kujimate-run-" + std::to_string(pid) + "-" + std::to_string(std::rand())));
    WriteBytes(FsPath(base + ".in"), stdinText);
    std::string cmd = commandLine + " <" + ShellQuote(base + ".in") + " >" + ShellQuote(base + ".out") + " 2>" +
                      ShellQuote(base + ".err");
#ifdef _WIN32
    // cmd.exe takes the line whole when it is quoted once more.
    r.status = ::_wsystem(FsPath("\"" + cmd + "\"").c_str());
#else
    int st = std::system(cmd.c_str());
    // A command ended by a signal has no exit code and reports -1.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
#endif
    r.out = ReadBytes(FsPath(base + ".out"));
    r.err = ReadBytes(FsPath(base + ".err"));
    for (const char* ext : {".in", ".out", ".err"}) fs::remove(FsPath(base + ext));
    return r;
}

}  // namespace kujimate::test
